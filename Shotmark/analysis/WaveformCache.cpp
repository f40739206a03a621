/*
 * Maps a media file and a bucket count to a cache file, and moves level arrays between memory and
 * that file as raw floats. The file name carries the media's name, size, modification time, bucket
 * count and a version mark, so a change in one of them leads to another name and nothing has to be
 * compared on reading. Callers get the path from location() first, then hand it to read() or
 * write().
 */
#include "Shotmark/analysis/WaveformCache.h"

#include "Shotmark/analysis/WaveformAccumulator.h"

#include "Platform/AtomicFile.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace Shotmark {

static_assert(std::endian::native == std::endian::little, "the cache file holds little-endian floats");

namespace {

struct MediaAttributes {
    std::uintmax_t size = 0;
    std::int64_t modified = 0;
};

MediaAttributes attributesOf(const std::filesystem::path& media) {
    struct stat status {};
    if (::stat(media.c_str(), &status) != 0) return {};
    // Whole seconds truncated toward zero, also before 1970.
    std::int64_t seconds = status.st_mtim.tv_sec;
    // tv_sec is rounded down and tv_nsec counts up from it: 1.5 seconds before 1970 is stored as
    // -2 s and 500000000 ns, and this step gives -1.
    if (seconds < 0 && status.st_mtim.tv_nsec > 0) ++seconds;
    return {static_cast<std::uintmax_t>(status.st_size), seconds};
}

std::string fnv1a64Hex(const std::string& text) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const unsigned char byte : text) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex(16, '0');
    // Fills from the last digit with the lowest four bits each time, so leading zeros stay and the
    // result is 16 characters for any hash.
    for (int i = 15; i >= 0; --i, hash >>= 4)
        hex[static_cast<std::size_t>(i)] = digits[hash & 0xf];
    return hex;
}

// Cuts UTF-8 text to at most `bytes` without splitting a character.
std::string utf8Prefix(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    std::size_t end = bytes;
    // text[end] is the first byte cut off; while it is a continuation byte, the cut moves back.
    // "aé" has 3 bytes: a cut at 2 would split the é, so only "a" is kept.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

void replaceSpaces(std::string& text) {
    for (char& c : text)
        if (c == ' ') c = '_';
}

} // namespace

std::optional<std::filesystem::path> WaveformCache::folder() {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    if (cacheHome && cacheHome[0] == '/') return std::filesystem::path(cacheHome) / folderName;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::filesystem::path(home) / ".cache" / folderName;
    return std::nullopt;
}

std::string WaveformCache::fileName(const std::filesystem::path& media, std::int64_t buckets) {
    const MediaAttributes attributes = attributesOf(media);
    std::string name = media.filename().string();
    std::string tail = "_" + std::to_string(attributes.size) + "_" + std::to_string(attributes.modified) +
                       "_" + std::to_string(buckets) + versionMark;
    replaceSpaces(name);
    const std::string extension = ".wave";
    if (name.size() + tail.size() + extension.size() <= longestFileName) return name + tail + extension;
    const std::string hash = "_" + fnv1a64Hex(name + tail);
    // With a tail of 27 bytes, 240 - 27 - 5 - 17 = 191 bytes are left for the name. The hash is
    // taken before the cut, so long names that differ only at their end still get different
    // hashes.
    const std::size_t room = longestFileName - tail.size() - extension.size() - hash.size();
    return utf8Prefix(name, room) + hash + tail + extension;
}

std::optional<std::filesystem::path> WaveformCache::location(const std::filesystem::path& media,
                                                             std::int64_t buckets) {
    auto directory = folder();
    if (!directory) return std::nullopt;
    std::error_code ignored;
    std::filesystem::create_directories(*directory, ignored);
    return *directory / fileName(media, buckets);
}

std::optional<std::vector<float>> WaveformCache::read(const std::filesystem::path& file) {
    // No run writes more than the largest bucket count; anything bigger is not ours.
    const auto bytes = Platform::AtomicFile::read(file, WaveformAccumulator::maximumBuckets * sizeof(float));
    if (!bytes || bytes->size() < sizeof(float)) return std::nullopt;
    // The division drops an incomplete last float: 10 bytes give 2 levels.
    std::vector<float> levels(bytes->size() / sizeof(float));
    std::memcpy(levels.data(), bytes->data(), levels.size() * sizeof(float));
    return levels;
}

bool WaveformCache::write(const std::vector<float>& levels, const std::filesystem::path& file) {
    const std::string_view bytes(reinterpret_cast<const char*>(levels.data()), levels.size() * sizeof(float));
    return Platform::AtomicFile::write(file, bytes).ok();
}

} // namespace Shotmark
