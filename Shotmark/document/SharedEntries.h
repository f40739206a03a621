#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

namespace Shotmark {

// An immutable subtitle list that copies share instead of duplicating: the project makes one per
// change and every view of its window holds that one, however many subtitles it has.
class SharedEntries {
public:
    using List = std::vector<SubtitleEntry>;

    SharedEntries() : list_(emptyList()) {}
    // Takes the list as its own; for lists that are not the project's.
    SharedEntries(List entries) : list_(std::make_shared<const List>(std::move(entries))) {}
    SharedEntries(std::initializer_list<SubtitleEntry> entries) : SharedEntries(List(entries)) {}

    const List& list() const { return *list_; }
    std::size_t size() const { return list_->size(); }
    bool empty() const { return list_->empty(); }
    const SubtitleEntry& operator[](std::size_t index) const { return (*list_)[index]; }
    const SubtitleEntry& back() const { return list_->back(); }
    List::const_iterator begin() const { return list_->begin(); }
    List::const_iterator end() const { return list_->end(); }

    // True when both hold the very same list, which therefore has not changed in between.
    bool isSameListAs(const SharedEntries& other) const { return list_ == other.list_; }

private:
    static const std::shared_ptr<const List>& emptyList() {
        static const auto empty = std::make_shared<const List>();
        return empty;
    }

    std::shared_ptr<const List> list_;
};

} // namespace Shotmark
