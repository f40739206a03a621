/*
 * Counts the structure marks of a JSON text in one pass and, when asked, cuts its top-level
 * "snapshots" and "entries" arrays into views of their elements. With SSE2, blocks of 64 bytes
 * become bit masks, while blocks touched by a backslash and the tail go through the byte loop.
 * Both routes share the string state and feed one small state machine in text order, so they can
 * alternate freely. That machine tracks the depth, the current member's key and the array being
 * read. The views point into the text, which must outlive them.
 */
#include "Shotmark/document/ProjectFileOutline.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <bit>
#include <cstdint>
#include <utility>

namespace Shotmark {

namespace {

// The quotes are part of the constant, since a key is compared as raw text.
constexpr std::string_view snapshotsKey = "\"snapshots\"";
constexpr std::string_view entriesKey = "\"entries\"";

bool isStructureMark(unsigned char c) {
    return c == ',' || c == ':' || c == '[' || c == ']' || c == '{' || c == '}';
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string_view trimmed(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(" \t\r\n") - begin + 1);
}

// Walks the text once, counting the structure marks; with `findArrays`, it also follows the nesting
// to find the top-level "snapshots" and "entries" arrays and the commas between their elements.
template <bool findArrays> class StructureScan {
public:
    explicit StructureScan(std::string_view json) : json_(json) {}

    // Moves the outline out, so a scan object serves for one run.
    ProjectFileOutline run() {
        const auto* bytes = reinterpret_cast<const unsigned char*>(json_.data());
        std::size_t done = 0;
#ifdef __SSE2__
        // Whole blocks only, so no load reads past the text; what is left, under 64 bytes, goes to
        // the byte loop.
        for (; done + 64 <= json_.size(); done += 64)
            scanBlock(bytes + done, done);
#endif
        scanBytes(bytes, done, json_.size());
        return std::move(outline_);
    }

private:
    void scanBytes(const unsigned char* bytes, std::size_t from, std::size_t to) {
        for (std::size_t at = from; at < to; ++at) {
            const unsigned char c = bytes[at];
            if (inString_) {
                if (escaped_)
                    escaped_ = false;
                else if (c == '\\')
                    escaped_ = true;
                else if (c == '"')
                    inString_ = false;
            } else if (c == '"') {
                inString_ = true;
            } else if (isStructureMark(c)) {
                ++outline_.structureMarks;
                if constexpr (findArrays) mark(at, static_cast<char>(c));
            }
        }
    }

#ifdef __SSE2__
    // Bit i answers for byte i: four loads of 16 bytes give 16 bits each, so part 2 lands in bits
    // 32 to 47.
    template <class Matches> static std::uint64_t bitsOf(const unsigned char* bytes, Matches&& matches) {
        std::uint64_t bits = 0;
        for (int part = 0; part < 4; ++part) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + 16 * part));
            bits |= std::uint64_t(static_cast<unsigned>(_mm_movemask_epi8(matches(block)))) << (16 * part);
        }
        return bits;
    }

    static __m128i equal(__m128i block, char c) {
        return _mm_cmpeq_epi8(block, _mm_set1_epi8(c));
    }

    // Bit i tells whether an odd number of quotes stand at or before position i.
    static std::uint64_t prefixParity(std::uint64_t quotes) {
        // Each round doubles the reach of a quote until it covers the higher bits. Quotes at 2 and
        // 5 leave bits 2, 3 and 4 set: the opening quote counts as inside, the closing one as
        // outside.
        for (int shift = 1; shift < 64; shift *= 2)
            quotes ^= quotes << shift;
        return quotes;
    }

    // Sixty-four bytes at a time; a block with a backslash goes byte by byte.
    void scanBlock(const unsigned char* block, std::size_t offset) {
        const std::uint64_t backslashes = bitsOf(block, [](__m128i b) { return equal(b, '\\'); });
        // A backslash may hide a quote from the parity count, and one that ended the last block
        // still escapes the first byte of this one.
        if (backslashes != 0 || escaped_) {
            // scanBytes takes offsets from the start of the text, hence the step back.
            scanBytes(block - offset, offset, offset + 64);
            return;
        }
        const std::uint64_t quotes = bitsOf(block, [](__m128i b) { return equal(b, '"'); });
        const std::uint64_t separators =
            bitsOf(block, [](__m128i b) { return _mm_or_si128(equal(b, ','), equal(b, ':')); });
        const std::uint64_t brackets = bitsOf(block, [](__m128i b) {
            return _mm_or_si128(_mm_or_si128(equal(b, '['), equal(b, ']')),
                                _mm_or_si128(equal(b, '{'), equal(b, '}')));
        });
        // A block that begins inside a string has its parity flipped throughout.
        const std::uint64_t inside = prefixParity(quotes) ^ (inString_ ? ~std::uint64_t(0) : 0);
        // Bit 63 is the state after the last byte, which the next block starts from.
        inString_ = (inside >> 63) != 0;
        const std::uint64_t outsideSeparators = separators & ~inside;
        const std::uint64_t outsideBrackets = brackets & ~inside;
        outline_.structureMarks +=
            static_cast<std::size_t>(std::popcount(outsideSeparators | outsideBrackets));
        if constexpr (findArrays) followNesting(block, offset, outsideSeparators, outsideBrackets);
    }

    // The nesting changes only at brackets; separators matter only in the top two levels.
    void followNesting(const unsigned char* block, std::size_t offset, std::uint64_t separators,
                       std::uint64_t brackets) {
        for (;;) {
            // The lowest set bit alone: 0b1100 gives 0b0100, and `before` then covers the bits
            // below it. With no bracket left, `before` covers the whole block, so the remaining
            // separators are still handled.
            const std::uint64_t bracket = brackets & (~brackets + 1);
            const std::uint64_t before = bracket ? bracket - 1 : ~std::uint64_t(0);
            // The depth is constant up to the next bracket, so one test serves the whole run of
            // separators.
            if (depth_ <= 2)
                for (std::uint64_t bits = separators & before; bits != 0; bits &= bits - 1)
                    markBit(block, offset, bits);
            if (bracket == 0) return;
            markBit(block, offset, bracket);
            // Drops the separators that belonged to the old depth.
            separators &= ~before;
            brackets &= brackets - 1;
        }
    }

    void markBit(const unsigned char* block, std::size_t offset, std::uint64_t bits) {
        const auto index = static_cast<std::size_t>(std::countr_zero(bits));
        mark(offset + index, static_cast<char>(block[index]));
    }
#endif

    void mark(std::size_t at, char c) {
        switch (c) {
        case '{':
        case '[':
            open(at, c);
            return;
        case '}':
        case ']':
            close(at, c);
            return;
        case ',':
            separate(at);
            return;
        default:
            if (depth_ == 1) readKey(at);
        }
    }

    // Only a member's first colon ends its key; any later one makes the member no key at all. The
    // key's text is thus looked at once, however many colons follow it.
    void readKey(std::size_t colon) {
        if (keyRead_) {
            keyArray_ = nullptr;
            return;
        }
        keyRead_ = true;
        // Runs from just after the opening bracket or the last comma, so it may carry blanks round
        // the quoted name.
        const std::string_view key = json_.substr(memberStart_, colon - memberStart_);
        outline_.keyBytesLooked += key.size();
        const std::string_view name = trimmed(key);
        keyArray_ = name == snapshotsKey ? &outline_.snapshots
                    : name == entriesKey ? &outline_.entries
                                         : nullptr;
    }

    void startMember(std::size_t at) {
        memberStart_ = at;
        keyRead_ = false;
        keyArray_ = nullptr;
    }

    // The first member starts right after the outermost bracket, later ones after commas. An array
    // is followed only when it opens at depth 1 under a recognised key.
    void open(std::size_t at, char c) {
        if (depth_ == 0) startMember(at + 1);
        if (depth_ == 1 && keyArray_ && c == '[') {
            inArray_ = keyArray_;
            current_ = ProjectFileOutline::Array{.begin = at, .end = 0, .items = {}};
            itemStart_ = at + 1;
        }
        // Spent by the first bracket after the key, so in "entries":[1][2] the second array is not
        // taken for the value.
        keyArray_ = nullptr;
        ++depth_;
    }

    void close(std::size_t at, char c) {
        // A stray closing mark must not wrap the unsigned depth.
        if (depth_ == 0) return;
        --depth_;
        // Back at depth 1, the followed array itself has closed; inner ones leave the depth at 2
        // or more.
        if (depth_ != 1 || !inArray_) return;
        auto* const array = std::exchange(inArray_, nullptr);
        // A brace closing the array is left in the text, for the parser to refuse.
        if (c != ']') return;
        // No comma follows the last element, so it is taken here.
        const std::string_view last = json_.substr(itemStart_, at - itemStart_);
        // "[ ]" holds nothing; a blank after a comma is left for the parser to refuse.
        if (!current_.items.empty() || !isBlank(last)) current_.items.push_back(last);
        // One past the bracket: [1,2] at offset 10 gives begin 10 and end 15. Storing only now
        // means that an array never closed is not reported, and a later one of the same name
        // replaces an earlier one.
        current_.end = at + 1;
        *array = std::move(current_);
    }

    // At depth 1 a comma starts a new member; directly inside a followed array it ends an element.
    void separate(std::size_t at) {
        if (depth_ == 1) {
            startMember(at + 1);
        } else if (depth_ == 2 && inArray_) {
            current_.items.push_back(json_.substr(itemStart_, at - itemStart_));
            itemStart_ = at + 1;
        }
    }

    std::string_view json_;
    ProjectFileOutline outline_;
    bool inString_ = false;
    bool escaped_ = false;
    std::size_t depth_ = 0;
    std::size_t memberStart_ = 0;
    std::size_t itemStart_ = 0;
    bool keyRead_ = false;
    // The array the current member's key names, then the one being read.
    std::optional<ProjectFileOutline::Array>* keyArray_ = nullptr;
    // Both pointers aim into this object's own outline_, so a copied scan would write into the
    // original.
    std::optional<ProjectFileOutline::Array>* inArray_ = nullptr;
    ProjectFileOutline::Array current_;
};

} // namespace

ProjectFileOutline ProjectFileOutline::of(std::string_view json) {
    return StructureScan<true>(json).run();
}

// Without findArrays the nesting code is left out at compile time; the count is the same.
std::size_t ProjectFileOutline::structureCount(std::string_view json) {
    return StructureScan<false>(json).run().structureMarks;
}

} // namespace Shotmark
