#include "Shotmark/windowmodel/SubtitleSelection.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace Shotmark {

namespace {

// An id's bytes read as two big-endian numbers order ids as their bytes do, in two comparisons
// instead of a byte-wise compare at every step of a sort or a search over 200,000 ids.
std::pair<std::uint64_t, std::uint64_t> orderKey(const Platform::Uuid& id) {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    std::memcpy(&high, id.bytes().data(), sizeof high);
    std::memcpy(&low, id.bytes().data() + sizeof high, sizeof low);
    if constexpr (std::endian::native == std::endian::little) {
        high = __builtin_bswap64(high);
        low = __builtin_bswap64(low);
    }
    return {high, low};
}

bool before(const Platform::Uuid& a, const Platform::Uuid& b) {
    return orderKey(a) < orderKey(b);
}

} // namespace

SubtitleSelection::SubtitleSelection(std::initializer_list<Platform::Uuid> ids)
    : SubtitleSelection(std::vector<Platform::Uuid>(ids)) {}

SubtitleSelection::SubtitleSelection(std::vector<Platform::Uuid> ids) {
    if (ids.empty()) return;
    std::sort(ids.begin(), ids.end(), before);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    ids_ = std::make_shared<const std::vector<Platform::Uuid>>(std::move(ids));
}

bool SubtitleSelection::contains(Platform::Uuid id) const {
    return std::binary_search(begin(), end(), id, before);
}

bool SubtitleSelection::operator==(const SubtitleSelection& other) const {
    return ids_ == other.ids_ || std::equal(begin(), end(), other.begin(), other.end());
}

} // namespace Shotmark
