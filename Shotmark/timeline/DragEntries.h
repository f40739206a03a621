#pragma once

#include "Shotmark/document/SharedEntries.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <cstddef>
#include <map>
#include <vector>

namespace Shotmark {

// The subtitle list as a drag changes it: the press's list, shared and never copied, and beside it a
// copy of each subtitle the drag changed, made at its first change. A press and each move cost what
// they touch, however long the list. Reading a place looks among the copies first.
class DragEntries {
public:
    // Over a shared list, which this keeps.
    explicit DragEntries(SharedEntries press) : kept_(std::move(press)), press_(&kept_.list()) {}
    // Over a list owned elsewhere, which must outlive this and stay unchanged while it lives.
    explicit DragEntries(const std::vector<SubtitleEntry>& press) : press_(&press) {}
    DragEntries(const DragEntries&) = delete;
    DragEntries& operator=(const DragEntries&) = delete;

    std::size_t size() const { return press_->size(); }
    bool empty() const { return press_->empty(); }
    const SubtitleEntry& operator[](std::size_t place) const;
    const SubtitleEntry& back() const { return (*this)[size() - 1]; }

    // The subtitle at `place` to be changed: copied from the press's list at the first call.
    SubtitleEntry& edit(std::size_t place);
    // The press's times at `place` again.
    void restoreTimes(std::size_t place);
    // The places whose times differ from the press's, ascending.
    std::vector<std::size_t> changedPlaces() const;
    // Writes the changed times into `list`, a list with the press's subtitles in the same places.
    void applyTimesTo(std::vector<SubtitleEntry>& list) const;

private:
    SharedEntries kept_;
    const std::vector<SubtitleEntry>* press_;
    // Node-based, so that a subtitle being changed stays where it is while others are copied.
    std::map<std::size_t, SubtitleEntry> copies_;
};

} // namespace Shotmark
