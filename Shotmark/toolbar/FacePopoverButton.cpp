/*
 * Stores the callback that fills the popover; Tab gives it focus, a click does not.
 */
#include "Shotmark/toolbar/FacePopoverButton.h"

namespace Shotmark {

FacePopoverButton::FacePopoverButton(Fill fill, QWidget* parent)
    : FacePainted<PopoverButton>(parent), fill_(std::move(fill)) {
    setFocusPolicy(Qt::TabFocus);
}

} // namespace Shotmark
