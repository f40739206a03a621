#pragma once

#include "Shotmark/export/BgraPicture.h"
#include "Shotmark/export/WatermarkSettings.h"

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/document/SubtitleMarginRule.h"
#include "Shotmark/document/SubtitleStyleProfile.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

// What a movie export draws over its frames: subtitles at their times and, for a burned-in movie, a
// watermark on every frame.
struct OverlayScene {
    enum class Selection {
        everyShowing, // every subtitle on screen at a time, in list order
        bottomAndTop, // the first subtitle showing at the bottom, then the first at the top
    };

    std::vector<SubtitleEntry> entries{}; // sorted by start; times on the clock the frames are asked at
    SubtitleStyleProfile style{};
    SubtitleMarginRule margins{};
    int width = 0;
    int height = 0;
    Selection selection = Selection::everyShowing;
    std::optional<std::string> watermarkText{}; // expanded; none draws no watermark
    WatermarkSettings watermark{};
};

// Draws a scene frame after frame. Frames are asked in time order, never backwards.
class FrameOverlay {
public:
    struct Rows {
        int top = 0;
        int bottom = 0;
        bool empty() const { return bottom <= top; }
    };

    virtual ~FrameOverlay() = default;

    // Moves to the frame at `time`; false when a picture it needs cannot be made.
    virtual bool moveTo(double time) = 0;
    // The rows of the frame that the current picture paints on; empty when nothing shows.
    virtual Rows rows() const = 0;
    // Whether the current picture differs from the one before the last move.
    virtual bool changed() const = 0;
    // Lays the current picture over these rows of the frame.
    virtual void paint(BgraPicture& rows) const = 0;
};

using OverlayFactory = std::function<std::unique_ptr<FrameOverlay>(const OverlayScene&)>;

} // namespace Shotmark
