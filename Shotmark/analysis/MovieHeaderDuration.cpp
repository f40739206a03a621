#include "Shotmark/analysis/MovieHeaderDuration.h"

#include "Platform/ReadableFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <unistd.h>

namespace Shotmark {

namespace {

struct Box {
    std::uint64_t payload = 0; // where the box's content starts
    std::uint64_t end = 0;
    std::array<char, 4> type{};
};

std::uint64_t bigEndian(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

bool readAt(int fd, std::uint64_t offset, unsigned char* into, std::size_t count) {
    return ::pread(fd, into, count, static_cast<off_t>(offset)) == static_cast<ssize_t>(count);
}

// The box that starts at `offset`, within a parent ending at `limit`.
std::optional<Box> boxAt(int fd, std::uint64_t offset, std::uint64_t limit) {
    unsigned char header[16];
    if (offset + 8 > limit || !readAt(fd, offset, header, 8)) return std::nullopt;
    Box box;
    std::copy(header + 4, header + 8, box.type.begin());
    std::uint64_t size = bigEndian(header, 4);
    box.payload = offset + 8;
    if (size == 1) { // a 64-bit size follows the type
        if (!readAt(fd, offset + 8, header + 8, 8)) return std::nullopt;
        size = bigEndian(header + 8, 8);
        box.payload += 8;
    } else if (size == 0) { // up to the end of the parent
        size = limit - offset;
    }
    box.end = offset + size;
    if (size < box.payload - offset || box.end > limit) return std::nullopt;
    return box;
}

std::optional<Box> findChild(int fd, std::uint64_t from, std::uint64_t limit, std::string_view type) {
    // Real files hold a handful of top-level boxes; a bound keeps a hostile one from looping long.
    constexpr int mostBoxes = 4096;
    for (int i = 0; i < mostBoxes && from < limit; ++i) {
        const auto box = boxAt(fd, from, limit);
        if (!box) return std::nullopt;
        if (std::string_view(box->type.data(), 4) == type) return box;
        from = box->end;
    }
    return std::nullopt;
}

// MP4 files open with "ftyp"; older QuickTime files with one of the others.
bool isMovieStart(std::string_view type) {
    return type == "ftyp" || type == "moov" || type == "wide" || type == "free" || type == "skip" ||
           type == "mdat";
}

} // namespace

std::optional<double> MovieHeaderDuration::read(const std::filesystem::path& media) {
    const auto file = Platform::ReadableFile::open(media);
    if (!file) return std::nullopt;
    const int fd = file->descriptor();
    const auto first = boxAt(fd, 0, file->size());
    if (!first || !isMovieStart(std::string_view(first->type.data(), 4))) return std::nullopt;
    const auto movie = findChild(fd, 0, file->size(), "moov");
    if (!movie) return std::nullopt;
    const auto header = findChild(fd, movie->payload, movie->end, "mvhd");
    if (!header) return std::nullopt;

    unsigned char fields[32];
    if (!readAt(fd, header->payload, fields, 1)) return std::nullopt;
    const bool wide = fields[0] == 1; // version 1: 64-bit times
    const std::size_t length = wide ? 32 : 20;
    if (header->payload + length > header->end || !readAt(fd, header->payload, fields, length))
        return std::nullopt;
    const std::uint64_t timescale = bigEndian(fields + (wide ? 20 : 12), 4);
    const std::uint64_t duration = wide ? bigEndian(fields + 24, 8) : bigEndian(fields + 16, 4);
    const std::uint64_t unknown = wide ? ~std::uint64_t(0) : 0xFFFFFFFFu;
    if (timescale == 0 || duration == 0 || duration == unknown) return std::nullopt;
    return static_cast<double>(duration) / static_cast<double>(timescale);
}

} // namespace Shotmark
