#pragma once

#include "FramewrightCore/LoopRegion.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace Shotmark {

// The stages of a burned-in copy, in order, as its progress counts them: the source's packets read, its
// pictures decoded from its start where the packets do not time them all, the movie written.
enum class CopyStage : std::size_t { readingPackets, decodingFromTheStart, writing };

// What each stage costs, in the stages' order, for a copy of `loop` (the whole without one) from a source
// of `sourceSeconds`.
std::vector<double> copyStageWeights(double sourceSeconds,
                                     const std::optional<FramewrightCore::LoopRegion>& loop);

} // namespace Shotmark
