#pragma once

#include "Shotmark/export/ExportPreset.h"
#include "Shotmark/export/WatermarkSettings.h"

#include <optional>

namespace Shotmark {

// What the burn-in configuration sheet hands on: the movie format, whether only the loop is
// exported, and the watermark as the sheet left it.
struct BurnInChoice {
    ExportPreset preset = ExportPreset::h264High;
    bool useLoop = false;
    WatermarkSettings watermark;
};

// The burn-in configuration sheet, modal over the window; none when cancelled. The scope row shows
// only when the project has a usable loop.
class BurnInConfigPort {
public:
    virtual ~BurnInConfigPort() = default;
    virtual std::optional<BurnInChoice> ask(bool hasLoop) = 0;
};

} // namespace Shotmark
