#pragma once

#include "FramewrightCore/FfmpegOwners.h"
#include "FramewrightCore/LoopRegion.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Shotmark {

// Pictures kept as a decoder gives them out, each with its time, so that a copy made after the decoding
// needs no second one: those from the last picture shown at a loop's start (the first picture, before any
// shows there) to the first one shown at or after its end, every one without a loop. Only as many as fit
// in `budget` bytes are kept; beyond it, none.
class KeptPictures {
public:
    struct Picture {
        FramewrightCore::FramePointer frame;
        double time = 0;
    };

    // What a loop's pictures may take, at most: half a minute of PAL DVD.
    static constexpr std::size_t defaultBudget = std::size_t{512} << 20;

    KeptPictures() = default;
    explicit KeptPictures(std::optional<FramewrightCore::LoopRegion> loop, std::size_t budget = defaultBudget)
        : loop_(loop), budget_(budget) {}

    // Keeps a new reference to `picture`, shown at `time`, where it belongs among the kept. False only where
    // it cannot be referenced.
    bool offer(const AVFrame& picture, double time);

    // Whether every picture shown from `first` to `last` (each to `slack`) was kept.
    bool hold(double first, double last, double slack) const;

    const std::vector<Picture>& pictures() const { return pictures_; }
    std::vector<Picture>& pictures() { return pictures_; }

private:
    std::optional<FramewrightCore::LoopRegion> loop_;
    std::size_t budget_ = defaultBudget;
    std::vector<Picture> pictures_;
    std::size_t bytes_ = 0;
    // Past the loop's end, or past the budget: nothing more is kept.
    bool closed_ = false;
    bool overflowed_ = false;
};

} // namespace Shotmark
