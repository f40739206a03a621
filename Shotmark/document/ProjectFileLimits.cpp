#include "Shotmark/document/ProjectFileLimits.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Shotmark {

namespace {

bool isStructureMark(unsigned char c) {
    return c == ',' || c == ':' || c == '[' || c == ']' || c == '{' || c == '}';
}

// Where a scan stands between two blocks of text.
struct ScanState {
    bool inString = false;
    bool escaped = false;
};

// Calls `outside` with every byte that stands outside strings, quotes excluded.
template <class Outside>
void scanOutsideStrings(const unsigned char* bytes, std::size_t size, ScanState& state, Outside&& outside) {
    for (std::size_t i = 0; i < size; ++i) {
        const unsigned char c = bytes[i];
        if (state.inString) {
            if (state.escaped)
                state.escaped = false;
            else if (c == '\\')
                state.escaped = true;
            else if (c == '"')
                state.inString = false;
        } else if (c == '"') {
            state.inString = true;
        } else {
            outside(c);
        }
    }
}

std::size_t countBytes(const unsigned char* bytes, std::size_t size, ScanState& state) {
    std::size_t count = 0;
    scanOutsideStrings(bytes, size, state, [&count](unsigned char c) { count += isStructureMark(c); });
    return count;
}

#ifdef __SSE2__
std::uint64_t bitsOf(const unsigned char* bytes, auto&& matches) {
    std::uint64_t bits = 0;
    for (int part = 0; part < 4; ++part) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
        bits |= std::uint64_t(static_cast<unsigned>(_mm_movemask_epi8(matches(block)))) << (16 * part);
    }
    return bits;
}

// Bit i tells whether an odd number of quotes stand at or before position i.
std::uint64_t prefixParity(std::uint64_t quotes) {
    for (int shift = 1; shift < 64; shift *= 2)
        quotes ^= quotes << shift;
    return quotes;
}

// Sixty-four bytes at a time; a block with a backslash goes byte by byte.
std::size_t countBlocks(const unsigned char* bytes, std::size_t size, ScanState& state, std::size_t& done) {
    const auto equal = [](__m128i block, char c) { return _mm_cmpeq_epi8(block, _mm_set1_epi8(c)); };
    std::size_t count = 0;
    for (done = 0; done + 64 <= size; done += 64) {
        const unsigned char* block = bytes + done;
        const std::uint64_t backslashes = bitsOf(block, [&](__m128i b) { return equal(b, '\\'); });
        if (backslashes != 0 || state.escaped) {
            count += countBytes(block, 64, state);
            continue;
        }
        const std::uint64_t quotes = bitsOf(block, [&](__m128i b) { return equal(b, '"'); });
        const std::uint64_t marks = bitsOf(block, [&](__m128i b) {
            return _mm_or_si128(_mm_or_si128(_mm_or_si128(equal(b, ','), equal(b, ':')),
                                             _mm_or_si128(equal(b, '['), equal(b, ']'))),
                                _mm_or_si128(equal(b, '{'), equal(b, '}')));
        });
        const std::uint64_t inside = prefixParity(quotes) ^ (state.inString ? ~std::uint64_t(0) : 0);
        count += static_cast<std::size_t>(std::popcount(marks & ~inside));
        state.inString = (inside >> 63) != 0;
    }
    return count;
}
#endif

Platform::Error tooLarge(const char* key, std::size_t limit, const std::string& detail) {
    return Platform::Error{key, {std::to_string(limit)}, "project file: " + detail};
}

} // namespace

std::size_t ProjectFileLimits::structureCount(std::string_view json) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(json.data());
    ScanState state;
    std::size_t done = 0, count = 0;
#ifdef __SSE2__
    count = countBlocks(bytes, json.size(), state, done);
#endif
    return count + countBytes(bytes + done, json.size() - done, state);
}

std::size_t ProjectFileLimits::nestingDepth(std::string_view json) {
    std::size_t depth = 0, deepest = 0;
    ScanState state;
    scanOutsideStrings(reinterpret_cast<const unsigned char*>(json.data()), json.size(), state,
                       [&](unsigned char c) {
                           if (c == '[' || c == '{')
                               deepest = std::max(deepest, ++depth);
                           else if ((c == ']' || c == '}') && depth > 0)
                               --depth;
                       });
    return deepest;
}

std::optional<Platform::Error> ProjectFileLimits::countsExceeded(const ProjectFile& file) {
    std::size_t subtitles = file.entries.size();
    std::size_t cutPoints = file.cutPoints ? file.cutPoints->size() : 0;
    const std::size_t snapshots = file.snapshots ? file.snapshots->size() : 0;
    if (snapshots > maxSnapshots)
        return tooLarge("error.projectTooManySnapshots %lld", maxSnapshots, "too many snapshots");
    if (file.snapshots)
        for (const auto& snapshot : *file.snapshots) {
            subtitles += snapshot->entries.size();
            cutPoints += snapshot->cutPoints.size();
        }
    if (subtitles > maxSubtitles)
        return tooLarge("error.projectTooManySubtitles %lld", maxSubtitles, "too many subtitles");
    if (cutPoints > maxCutPoints)
        return tooLarge("error.projectTooManyCutPoints %lld", maxCutPoints, "too many cut points");
    if (file.workSections && file.workSections->size() > maxWorkSections)
        return tooLarge("error.projectTooManySections %lld", maxWorkSections, "too many sections");
    return std::nullopt;
}

std::optional<Platform::Error> ProjectFileLimits::textExceeded(std::string_view json) {
    if (json.size() > maxJsonBytes || structureCount(json) > maxStructure)
        return Platform::Error{"error.projectTooLarge", {}, "project file: JSON text too large"};
    return std::nullopt;
}

bool ProjectFileLimits::recordFits(std::string_view json) {
    return structureCount(json) <= maxValuesPerRecord && nestingDepth(json) <= maxNesting;
}

} // namespace Shotmark
