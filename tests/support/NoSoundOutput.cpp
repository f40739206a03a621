/*
 * Points the sound outputs' environment variables at places that do not exist, and keeps what each
 * held before so that the destructor can put it back.
 */
#include "tests/support/NoSoundOutput.h"

#include <cstdlib>

namespace TestSupport {

NoSoundOutput::NoSoundOutput() {
    point("PULSE_SERVER", "unix:/nonexistent/pulse");
    point("PIPEWIRE_REMOTE", "/nonexistent/pipewire");
    // An ALSA configuration that defines no device, not even "default", hides every sound card.
    point("ALSA_CONFIG_PATH", folder_.write("alsa.conf", "").string());
    point("JACK_NO_START_SERVER", "1");
    point("JACK_DEFAULT_SERVER", "nonexistent");
    point("SDL_AUDIODRIVER", "nonexistent");
}

NoSoundOutput::~NoSoundOutput() {
    for (const auto& [name, value] : saved_) {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
}

void NoSoundOutput::point(const char* name, const std::string& value) {
    const char* before = std::getenv(name);
    // An unset variable is saved as nullopt, distinct from one set to an empty string, so the
    // destructor unsets it again.
    saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
    setenv(name, value.c_str(), 1);
}

} // namespace TestSupport
