#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <string>
#include <vector>

namespace Shotmark {

// The pictures of a TIFF overlay export: which subtitles each one shows and the file it goes to.
struct TIFFOverlayPicture {
    std::vector<SubtitleEntry> entries; // drawn in this order
    std::string fileName;
};

// One picture per subtitle with text, in the given order; or, when `composite`, one per group of
// subtitles that are on screen at the same time, in time order.
std::vector<TIFFOverlayPicture> planTIFFOverlays(const std::vector<SubtitleEntry>& entries, bool composite);

// "Overlay_%03d_<start>_<end>.tiff", the times written as file-name timestamps.
std::string tiffOverlayFileName(std::int64_t position, double start, double end);

} // namespace Shotmark
