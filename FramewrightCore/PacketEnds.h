#pragma once

#include <filesystem>
#include <optional>

namespace FramewrightCore {

// Where a file's first video stream (not a cover) and first sound stream end, on the file's own clock, as
// their own last packets say: each stream's latest packet time plus its length (a packet of no stated
// length lasts as long as the gap before it), of the packets whose bytes the file holds. A header may claim
// more than the file holds (a file cut short, a length written wrong) or less (an AVI written without
// interleaving states its one picture's 0.04 s under a minute of sound); the packets are what the player
// plays.
struct PacketEnds {
    std::optional<double> pictures;
    std::optional<double> sound;

    // The later of the two; none where neither stream has a timed packet.
    std::optional<double> latest() const;

    // Reads the packets near the file's end: from where the header claims it ends (`claimedEnd`, on the
    // file's clock) or the last entry of an index that runs further, back to the key frame or index
    // entry at or before it. Where the index lists packets past the file's bytes (a download cut off),
    // from just before the first of them, where reading stops. A claim too long costs nothing; one too
    // short, a read of the whole file.
    static PacketEnds read(const std::filesystem::path& file, double claimedEnd);
};

} // namespace FramewrightCore
