#pragma once

#include <optional>

namespace Shotmark {

// Where each frame of a sound lies, frame after frame, by the rule the player plays it by: a frame whose
// own time falls within a millisecond of where the frame before it ended follows on from there (a
// container's rounded times, Matroska's milliseconds, move nothing); any other frame lies at its own
// time, so that a sound whose clock runs apart from its sample count is heard where its times put it, and
// a hole in it is a hole. A frame without a time follows on. Every reader of sound (the waveform, the copy)
// places frames by this one rule; the join tells each how to reach the place.
class SoundPlacement {
public:
    // How a frame meets the one before it.
    enum class Join {
        starts,  // the first frame, or the first after a seek
        follows, // where the one before ended
        moves,   // a little off (drift, jitter, a few samples lost): taken up without a break
        jumps,   // a hole or an overlap
    };
    struct Place {
        double seconds = 0;
        Join join = Join::starts;
    };

    // Less than this off, a frame follows on: the player's own tolerance for rounded times.
    static constexpr double followingSeconds = 0.001;
    // More than this later than where the frame before ended, and more than its own length (a frame that
    // carries the time of the one after it, as AC-3 in a program stream may, is no hole), a frame jumps over
    // a hole: taken up by stretching, the sound after it would be heard early, ahead of its pictures, by more
    // than the 40 ms broadcasters let sound lead the picture.
    static constexpr double holeSeconds = 0.04;
    // More than this earlier, a frame jumps back: where the player warns of a jump in the sound's times and
    // where libswresample stops squeezing and trims (its own `min_hard_comp`).
    static constexpr double jumpingSeconds = 0.1;

    // Where the frame with this own time (none when it carries none) and length lies, on the clock of its
    // own time; none while no frame has had a time.
    std::optional<Place> place(std::optional<double> ownSeconds, double lengthSeconds);
    // How far before the first sample it wants a reader starts decoding after a seek: enough for any
    // codec's overlap, bit reservoir or pre-roll, for the resampler's filter and for the sound's times to
    // settle (AC-3 in a program stream gives its first frames the time of the one after until a packet's
    // own time comes again, at most a packet of 2 KB later).
    static constexpr double settlingSeconds = 0.25;

    // Decoding starts again elsewhere (after a seek): the next frame lies at its own time.
    void restart() { next_.reset(); }

private:
    // Where the frame before ended.
    std::optional<double> next_;
};

} // namespace Shotmark
