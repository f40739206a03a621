/*
 * Builds an immutable, shared list of sorted unique ids and answers membership from it. Short
 * lists are searched by halving; longer ones also get a hash table of places in the sorted list,
 * built once with it. Single and batched lookups probe that table the same way, so both must
 * follow the slot order used when it was filled.
 */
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
    // Loaded on a little-endian machine, the first byte would weigh least: bytes 01 02 read as
    // 0x0201, and the swap restores 0x0102.
    if constexpr (std::endian::native == std::endian::little) {
        high = __builtin_bswap64(high);
        low = __builtin_bswap64(low);
    }
    return {high, low};
}

constexpr auto before = [](const Platform::Uuid& a, const Platform::Uuid& b) {
    return orderKey(a) < orderKey(b);
};

} // namespace

SubtitleSelection::SubtitleSelection(std::initializer_list<Platform::Uuid> ids)
    : SubtitleSelection(std::vector<Platform::Uuid>(ids)) {}

SubtitleSelection::SubtitleSelection(std::vector<Platform::Uuid> ids) {
    // An empty selection keeps `ids_` null, the same as a default-made one.
    if (ids.empty()) return;
    std::sort(ids.begin(), ids.end(), before);
    // `unique` drops only adjacent repeats, so it relies on the sort before it.
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    // Built after the repeats are gone, since it stores places in the final list, and before `ids`
    // is moved away.
    auto table = hashTable(ids);
    ids_ = std::make_shared<const Ids>(Ids{.sorted = std::move(ids), .table = std::move(table)});
}

std::vector<std::uint32_t> SubtitleSelection::hashTable(const std::vector<Platform::Uuid>& sorted) {
    if (sorted.size() < hashedFrom) return {};
    // 100 ids give 200, rounded up to 256 slots. The power of two lets a mask replace the modulo,
    // and the spare slots guarantee that every probe meets an empty one and ends.
    std::vector<std::uint32_t> table(std::bit_ceil(sorted.size() * 2));
    const std::uint64_t mask = table.size() - 1;
    for (std::size_t place = 0; place < sorted.size(); ++place) {
        std::uint64_t slot = sorted[place].hash() & mask;
        while (table[slot] != 0)
            slot = (slot + 1) & mask;
        // Place 0 is stored as 1, because 0 marks an empty slot.
        table[slot] = static_cast<std::uint32_t>(place + 1);
    }
    return table;
}

bool SubtitleSelection::hashedContains(const Ids& ids, const Platform::Uuid& id) {
    const std::uint64_t mask = ids.table.size() - 1;
    for (std::uint64_t slot = id.hash() & mask; ids.table[slot] != 0; slot = (slot + 1) & mask)
        if (ids.sorted[ids.table[slot] - 1] == id) return true;
    return false;
}

std::uint64_t SubtitleSelection::containsEach(const Platform::Uuid* ids, std::size_t count) const {
    std::uint64_t found = 0;
    if (!ids_ || ids_->table.empty()) {
        for (std::size_t k = 0; k < count; ++k)
            found |= std::uint64_t{contains(ids[k])} << k;
        return found;
    }
    const auto& table = ids_->table;
    const auto& sorted = ids_->sorted;
    const std::uint64_t mask = table.size() - 1;
    std::array<std::uint64_t, batchSize> slots;
    for (std::size_t k = 0; k < count; ++k) {
        slots[k] = ids[k].hash() & mask;
        __builtin_prefetch(&table[slots[k]]);
    }
    // A second pass, so that the table slots requested above have had time to arrive before they
    // are read to find which ids to fetch.
    for (std::size_t k = 0; k < count; ++k)
        if (table[slots[k]] != 0) __builtin_prefetch(&sorted[table[slots[k]] - 1]);
    // The probe is written out rather than asked of `hashedContains`: the call per id made select
    // all among 200,000 half as slow again.
    for (std::size_t k = 0; k < count; ++k) {
        for (std::uint64_t slot = slots[k]; table[slot] != 0; slot = (slot + 1) & mask) {
            // Another id holds this slot, so the probe moves on to the next.
            if (sorted[table[slot] - 1] != ids[k]) continue;
            found |= std::uint64_t{1} << k;
            break;
        }
    }
    return found;
}

bool SubtitleSelection::contains(Platform::Uuid id) const {
    if (!ids_) return false;
    if (!ids_->table.empty()) return hashedContains(*ids_, id);
    // The search must use the same order as the sort.
    return std::binary_search(begin(), end(), id, before);
}

bool SubtitleSelection::operator==(const SubtitleSelection& other) const {
    // Both lists are sorted without repeats, so equal sets match element by element.
    return ids_ == other.ids_ || std::equal(begin(), end(), other.begin(), other.end());
}

} // namespace Shotmark
