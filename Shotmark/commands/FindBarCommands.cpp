/*
 * Turns the find bar's menu commands into changes of the shared FindReplaceState, which holds both
 * visibility flags.
 */
#include "Shotmark/commands/FindBarCommands.h"

#include "Shotmark/list/FindReplaceState.h"

namespace Shotmark {

void FindBarCommands::toggleFindBar() {
    findReplace_.setIsVisible(!findReplace_.isVisible());
}

void FindBarCommands::showFindReplace() {
    findReplace_.setIsVisible(true);
    findReplace_.setShowReplace(true);
}

} // namespace Shotmark
