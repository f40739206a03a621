#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <vector>

namespace Bench {

constexpr int subtitleCount = 100'000;

// Two-line French subtitles, every seventh italic and every eleventh placed at the top.
const std::vector<Shotmark::SubtitleEntry>& manySubtitles();

} // namespace Bench
