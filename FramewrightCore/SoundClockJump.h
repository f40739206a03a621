#pragma once

#include <filesystem>
#include <memory>

namespace FramewrightCore {

class MediaFile;

// Where the clock of a file's sound jumps forward, read from the packets of its first sound stream: a
// recording spliced from two broadcasts (transport streams joined end to end) holds no sound over the jump,
// and a decoder that meets it may take it for the stream starting over.
class SoundClockJump {
public:
    explicit SoundClockJump(std::filesystem::path file);
    ~SoundClockJump();
    SoundClockJump(const SoundClockJump&) = delete;
    SoundClockJump& operator=(const SoundClockJump&) = delete;

    // On the file's own clock: whether the sound decoded from its last packet at or before `from` through
    // `until` meets two packets one after the other `jump` seconds or more apart. False without sound, or
    // where it cannot be read.
    bool between(double from, double until, double jump);

private:
    bool open();

    std::filesystem::path file_;
    std::unique_ptr<MediaFile> media_;
    bool unreadable_ = false;
    int soundIndex_ = -1;
};

} // namespace FramewrightCore
