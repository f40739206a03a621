#pragma once

#include "tests/support/TempDir.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// A machine without sound while it lives: every sound output libmpv tries by itself (PipeWire,
// PulseAudio, ALSA, JACK, SDL) is pointed nowhere, whatever sound card or server this machine has;
// the variables are put back after. libmpv reads them each time it opens a sound output, so make it
// before the player loads a file, and end the player before it.
class NoSoundOutput {
public:
    NoSoundOutput();
    ~NoSoundOutput();
    NoSoundOutput(const NoSoundOutput&) = delete;
    NoSoundOutput& operator=(const NoSoundOutput&) = delete;

private:
    void point(const char* name, const std::string& value);

    TempDir folder_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

} // namespace TestSupport
