#pragma once

#include "Platform/Signal.h"

namespace Shotmark {

class SubtitleProject;
class WindowState;

// Free burn and the norms exclude each other: when the project enters free-burn mode the window's
// norms switch turns off. Leaving free burn leaves the switch as it is.
class FreeBurnNormsLink {
public:
    FreeBurnNormsLink(SubtitleProject& project, WindowState& state);

private:
    Platform::Connection connection_;
};

} // namespace Shotmark
