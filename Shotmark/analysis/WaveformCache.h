#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

// The on-disk store of final waveform levels: one file of raw little-endian 32-bit floats per media
// file name, size, modification time and bucket count, in "$XDG_CACHE_HOME/ShotmarkWaveforms".
class WaveformCache {
public:
    static constexpr const char* folderName = "ShotmarkWaveforms";
    static constexpr const char* versionMark = "_v7";
    // Longest file name kept whole; room is left for the atomic writer's temporary sibling.
    static constexpr std::size_t longestFileName = 240;

    // "$XDG_CACHE_HOME" when set to an absolute path, else "~/.cache"; none without either.
    static std::optional<std::filesystem::path> folder();
    // Creates the folder (a failure is ignored) and names the file; none without a cache folder.
    static std::optional<std::filesystem::path> location(const std::filesystem::path& media,
                                                         std::int64_t buckets);
    // The name alone. Unreadable size or modification time count as 0; a name too long for the file
    // system is shortened and made unique with a hash of the whole name.
    static std::string fileName(const std::filesystem::path& media, std::int64_t buckets);

    // The floats of a file of at least 4 bytes (trailing bytes ignored); none otherwise.
    static std::optional<std::vector<float>> read(const std::filesystem::path& file);
    // Atomic: a failed write leaves any earlier file as it was.
    static bool write(const std::vector<float>& levels, const std::filesystem::path& file);
};

} // namespace Shotmark
