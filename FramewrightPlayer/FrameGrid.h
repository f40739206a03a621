#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace FramewrightPlayer {

// The whole frames of the loaded media: one frame lasts frameDurationTicks / timescale seconds from
// the first frame on, or, on variable frame rate, the frames are the file's own. Every time handed to
// the player (except the passing seeks of a scrub drag) lands on it.
struct FrameGrid {
    std::int32_t timescale = 600;
    std::int64_t frameDurationTicks = 24;
    // The file's frames where their spacing varies, rising; past the last one (where sound runs on)
    // whole frames of the average rate follow it.
    std::vector<double> frameTimes{};
    // Where evenly spaced frames start: captured and broadcast files often show their first frame
    // later than zero, and their frames lie between the ticks counted from zero.
    double firstFrameTime = 0;
    // Where the pictures stand still while the sound goes on (no rate to time on), the file's pictures,
    // rising: a step goes to them, while every time lies on the grid of a file without a rate.
    std::vector<double> stillPictures{};

    // 25 frames per second when the media has no rate; the track's own time scale when a frame lasts a
    // whole number of its ticks, else N × 1000 ticks of 1001 a frame for N × 1000/1001 frames a second
    // (29.97 is never 1/30 s), else the rate × 1000.
    static FrameGrid forMedia(std::optional<double> fps, std::optional<std::int32_t> videoTimescale,
                              std::vector<double> frameTimes = {}, double firstFrameTime = 0);

    // The grid of a file without a rate from zero, its steps going to the file's still pictures.
    static FrameGrid forStillPictures(std::vector<double> pictures);

    // The tick (of `timescale`, counted from the first frame) of the frame nearest to `seconds`,
    // halves away from the first frame.
    std::int64_t alignedTicks(double seconds) const;
    // The time of the frame nearest to `seconds`; before the first frame, the first frame: there is
    // no picture before it to stand on.
    double alignedSeconds(double seconds) const;
    // The frame `frames` frames after (or, negative, before) the one shown at `seconds`. Inside a pause (a
    // picture shown as long as a still, before the next or past the last of pictures that stand still), a
    // frame of the grid counted from pauseFramesStart, up to the next picture's time and back to the paused
    // picture's. Unclamped.
    double steppedSeconds(double seconds, int frames) const;
    // The last frame that starts before `end`: the file's own where it lists its frames, else the frame
    // a frame before `end` on the grid.
    double lastFrameBefore(double end) const;
    bool holdsStillPictures() const { return !stillPictures.empty(); }
    // Whether a picture is shown as long as a still: where pictures stand still, or pause between the
    // file's own moving stretches. The player shows it there on every frame of the grid.
    bool holdsPauses() const;
    // The average length of a frame.
    double frameDuration() const;
    // Where the frames a paused picture is shown on are counted from: the file's first picture where it
    // lists its own, so that its moving pictures lie on them (a WebM's may start a few milliseconds after
    // zero); else where the grid starts (zero for stills).
    double pauseFramesStart() const;

    bool operator==(const FrameGrid&) const = default;

private:
    const std::vector<double>& ownPictures() const {
        return holdsStillPictures() ? stillPictures : frameTimes;
    }
    bool pausesBefore(const std::vector<double>& pictures, std::vector<double>::const_iterator picture) const;
    double pictureAfter(double at) const;
    double pictureBefore(double at) const;
    // The grid's frames counted from pauseFramesStart, as the player repeats a paused picture on them.
    double pauseFramesAt(double seconds) const;
    double timeOfPauseFrame(double frames) const;
    double frameAfter(double at) const;
    double frameBefore(double at) const;
    double nearestFrame(double seconds) const;
};

} // namespace FramewrightPlayer
