#pragma once

#include <filesystem>
#include <optional>

namespace FramewrightCore {

// The time of a Matroska or WebM file's first cluster, in seconds on the file's own clock: where the
// player puts its zero. It is neither the earliest packet nor the earliest stream start: a cluster may
// hold blocks placed before its own time (sound primed ahead of the first picture).
struct MatroskaClusterStart {
    // None when the file is no Matroska or holds no cluster with a time.
    static std::optional<double> read(const std::filesystem::path& file);
};

} // namespace FramewrightCore
