#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <cstddef>
#include <vector>

namespace NormsBenchmark {

// A French project of ordinary dialogue: one and two-line subtitles of varied lengths and gaps, a
// share of them with the usual faults (reading speed, short gaps, overlaps, typography).
std::vector<Shotmark::SubtitleEntry> sampleSubtitles(std::size_t count);
// Shot changes spread over the same time span, unsorted as a project keeps them.
std::vector<double> sampleCutPoints(std::size_t count, double span);

} // namespace NormsBenchmark
