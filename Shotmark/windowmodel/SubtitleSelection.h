#pragma once

#include "Platform/Uuid.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <ranges>
#include <set>
#include <type_traits>
#include <vector>

namespace Shotmark {

// The subtitles a window has selected, by id, in id order. Its copies share one list of ids, so the
// window's state, the list and the timeline hold the selection of 200,000 subtitles without copying
// it; a selection is never changed in place, a new one is a new value.
class SubtitleSelection {
public:
    using value_type = Platform::Uuid;
    using const_iterator = const Platform::Uuid*;
    using iterator = const_iterator;

    SubtitleSelection() = default;
    SubtitleSelection(std::initializer_list<Platform::Uuid> ids);
    // Ids in any order, repeated or not.
    explicit SubtitleSelection(std::vector<Platform::Uuid> ids);
    template <std::input_iterator Iterator>
    requires std::convertible_to<std::iter_value_t<Iterator>, Platform::Uuid>
    SubtitleSelection(Iterator first, Iterator last)
        : SubtitleSelection(std::vector<Platform::Uuid>(first, last)) {}
    // The sets of ids the commands and the views make.
    template <std::ranges::input_range Ids>
    requires std::same_as<std::ranges::range_value_t<Ids>, Platform::Uuid> &&
        (!std::same_as<std::remove_cvref_t<Ids>, SubtitleSelection>)SubtitleSelection(const Ids& ids)
        : SubtitleSelection(std::ranges::begin(ids), std::ranges::end(ids)) {}

    bool empty() const { return size() == 0; }
    std::size_t size() const { return ids_ ? ids_->sorted.size() : 0; }
    bool contains(Platform::Uuid id) const;
    const_iterator begin() const { return ids_ ? ids_->sorted.data() : nullptr; }
    const_iterator end() const { return begin() + size(); }

    // Calls `visit` with the place in `list` of each selected subtitle `list` holds: through
    // `indexOf` (an id to an optional place) when few of the list are selected, else by reading the
    // list in order, which then costs less than a lookup per id. Places come in list order only then.
    template <class List, class IndexOf, class Visit>
    void forEachPlaceIn(const List& list, IndexOf indexOf, Visit visit) const {
        if (size() * lookupShare < list.size()) {
            for (const Platform::Uuid& id : *this)
                if (const auto place = indexOf(id)) visit(static_cast<std::size_t>(*place));
            return;
        }
        std::array<Platform::Uuid, batchSize> batch;
        for (std::size_t start = 0; start < list.size(); start += batchSize) {
            const std::size_t count = std::min(batchSize, list.size() - start);
            for (std::size_t k = 0; k < count; ++k)
                batch[k] = list[start + k].id;
            const std::uint64_t found = containsEach(batch.data(), count);
            for (std::size_t k = 0; k < count; ++k)
                if (found >> k & 1) visit(start + k);
        }
    }

    // Two copies of one selection compare equal without looking at their ids.
    bool operator==(const SubtitleSelection& other) const;
    // For the commands that keep a set of their own; costs one pass over the ids.
    operator std::set<Platform::Uuid>() const { return {begin(), end()}; }

private:
    // Which of `count` ids (at most `batchSize`) are selected, as bits: their table slots are all
    // asked of memory before any is read, instead of one wait after another.
    std::uint64_t containsEach(const Platform::Uuid* ids, std::size_t count) const;

    static constexpr std::size_t batchSize = 64;
    // Below this share of a list, a selection is looked up by id.
    static constexpr std::size_t lookupShare = 8;
    // From this many ids on, `contains` reads a hash table instead of searching the sorted ids: a
    // list of 200,000 read in order asks it 200,000 times.
    static constexpr std::size_t hashedFrom = 64;

    struct Ids {
        std::vector<Platform::Uuid> sorted;
        // Open addressing over `sorted` by the ids' own keyed hash: each entry holds a place in it plus
        // one, 0 when empty; a power of two at least twice as many as the ids, or none below `hashedFrom`.
        std::vector<std::uint32_t> table;
    };

    static std::vector<std::uint32_t> hashTable(const std::vector<Platform::Uuid>& sorted);
    static bool hashedContains(const Ids& ids, const Platform::Uuid& id);

    std::shared_ptr<const Ids> ids_;
};

} // namespace Shotmark
