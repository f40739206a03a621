#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <cstddef>
#include <vector>

namespace Shotmark {

// Which subtitles of a movie its frames show, told frame by frame as they are written: a subtitle at least
// a frame long that no frame shows was left out of the movie. A shorter one may fall between two frames,
// as it does in the player.
class SubtitlesOnFrames {
public:
    // `entries` in any order, timed on the frames' clock; `frameSeconds` the length of one frame.
    SubtitlesOnFrames(const std::vector<SubtitleEntry>& entries, double frameSeconds);

    // A frame at `time` shows the subtitles of that moment; frames are told in time order.
    void frameAt(double time);
    // The subtitles at least a frame long, and how many of them no frame has shown.
    std::size_t counted() const { return spans_.size(); }
    std::size_t leftOut() const { return missed_ + spans_.size() - reached_; }

private:
    struct Span {
        double start = 0;
        double end = 0;
    };
    std::vector<Span> spans_; // by start
    // The spans that a frame at or after their start has come to, of which `missed_` came after their end.
    std::size_t reached_ = 0;
    std::size_t missed_ = 0;
};

} // namespace Shotmark
