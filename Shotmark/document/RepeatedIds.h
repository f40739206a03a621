#pragma once

#include "Platform/Uuid.h"

#include <cstddef>
#include <vector>

namespace Shotmark {

// Ids that a list read from a file repeats. Each list keyed by id (subtitles, the subtitles of one
// snapshot, snapshots, sections, audio sources, review issues) names one item by one id: the second
// and later holders of an id get fresh ones, so that each item is one item to every command.
class RepeatedIds {
public:
    // The places of the later copies of an id among `items`, whose ids `idOf` reads, in order.
    template <class Items, class IdOf>
    static std::vector<std::size_t> laterCopies(const Items& items, IdOf idOf) {
        std::vector<Platform::Uuid> ids;
        ids.reserve(items.size());
        for (const auto& item : items)
            ids.push_back(idOf(item));
        return laterCopiesAmong(ids);
    }

    // Gives each later copy of an id among `items` (records with an `id`) a fresh one; returns how many.
    template <class Item> static std::size_t renew(std::vector<Item>& items) {
        return renew(items, [](const Platform::Uuid&, const Platform::Uuid&) {});
    }

    // The same, calling `renewed(held, fresh)` for each copy, so that what the file keeps by the id
    // it held can follow it to the fresh one.
    template <class Item, class Renewed> static std::size_t renew(std::vector<Item>& items, Renewed renewed) {
        const auto copies = laterCopies(items, [](const Item& item) { return item.id; });
        for (std::size_t place : copies) {
            const Platform::Uuid fresh = Platform::Uuid::random();
            renewed(items[place].id, fresh);
            items[place].id = fresh;
        }
        return copies.size();
    }

private:
    static std::vector<std::size_t> laterCopiesAmong(const std::vector<Platform::Uuid>& ids);
};

} // namespace Shotmark
