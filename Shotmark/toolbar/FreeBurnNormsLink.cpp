/*
 * Turns the norms lock off when a notice finds free burn on; the callback holds both objects by
 * reference, so they must outlive the connection.
 */
#include "Shotmark/toolbar/FreeBurnNormsLink.h"

#include "Shotmark/commands/WindowState.h"
#include "Shotmark/document/SubtitleProject.h"

namespace Shotmark {

FreeBurnNormsLink::FreeBurnNormsLink(SubtitleProject& project, WindowState& state)
    : connection_(project.observe(SubtitleProject::Field::isFreeBurnMode, [&project, &state] {
          if (project.isFreeBurnMode()) state.setAtaaLock(false);
      })) {}

} // namespace Shotmark
