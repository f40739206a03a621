/*
 * Carries out the editing commands on the subtitle list and keeps the snapshot list within its
 * limits. Edits that place a new subtitle derive its times from the neighbours and the profile's
 * minimum gap and duration, then insert it by index and renumber. Since an insertion may re-sort
 * the list, new subtitles are found again by id, not by index. Snapshot changes work on shared
 * immutable objects, and their weights are cached beside the list, so the cache is brought in line
 * whenever the list changes. An edit with no room or no matching subtitle leaves the list as it
 * was.
 */
#include "Shotmark/document/SubtitleProject.h"

#include "Shotmark/document/SubtitleStyleStore.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

// Longest a new subtitle lasts; room given after the last subtitle.
constexpr double newEntryLength = 2.0;
constexpr double roomAfterLast = 5.0;
// A duplicate or inserted subtitle starts after its predecessor by the gap or this share of the room.
constexpr double roomShareBeforeInsert = 0.1;

// A frame count in seconds; nothing can be measured in frames without a positive frame rate, so
// such a profile yields 0 instead of a time that is not a finite number.
double framesToSeconds(std::int64_t frames, double fps) {
    // Written as a negation so that a NaN rate is caught together with zero and negative ones.
    if (!(fps > 0.0)) return 0.0;
    const double seconds = static_cast<double>(frames) / fps;
    // A tiny positive rate can make the quotient overflow to infinity.
    return std::isfinite(seconds) ? seconds : 0.0;
}

bool contains(const SubtitleEntry& entry, double time) {
    return entry.timeStart <= time && time < entry.timeEnd;
}

// Gives the insertion index that keeps start order. Subtitles starting exactly at `time` are
// passed over, so a new one lands after them; the list size is returned when none starts later.
std::size_t firstStartingAfter(const std::vector<SubtitleEntry>& entries, double time) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [time](const SubtitleEntry& entry) { return entry.timeStart > time; });
    return static_cast<std::size_t>(found - entries.begin());
}

std::vector<std::string> nonEmptyTexts(const SubtitleEntry& first, const SubtitleEntry& second) {
    std::vector<std::string> texts;
    for (const auto& text : {first.line1(), first.line2(), second.line1(), second.line2()})
        if (!text.empty()) texts.push_back(text);
    return texts;
}

// Gives an empty string when `start` is at or past the end of the list.
std::string joinedFrom(const std::vector<std::string>& texts, std::size_t start) {
    std::string joined;
    for (std::size_t i = start; i < texts.size(); ++i)
        joined += (i > start ? " " : "") + texts[i];
    return joined;
}

SubtitleEntry merged(const SubtitleEntry& first, const SubtitleEntry& second) {
    SubtitleEntry result = first;
    result.timeEnd = second.timeEnd;
    const auto texts = nonEmptyTexts(first, second);
    result.setLine1(texts.empty() ? std::string() : texts[0]);
    result.setLine2(joinedFrom(texts, 1));
    result.isDialog = first.isDialog || second.isDialog;
    result.isItalic = first.isItalic && second.isItalic;
    return result;
}

} // namespace

double SubtitleProject::minimumGap() const {
    return framesToSeconds(ataaProfile_.minGapFrames, ataaProfile_.fps);
}

double SubtitleProject::minimumDuration() const {
    return framesToSeconds(ataaProfile_.minDurationFrames, ataaProfile_.fps);
}

// The entries setter numbers every list it is given from 1.
void SubtitleProject::renumber() {
    setEntries(entries_);
}

// The end is counted from the last subtitle's end, not from the new start, so the gap shortens the
// new one: after an end at 10.0 with a gap of 0.1 it runs from 10.1 to 12.0.
SubtitleEntry SubtitleProject::appendBlank() {
    const double lastEnd = entries_.empty() ? 0.0 : entries_.back().timeEnd;
    auto entry = SubtitleEntry::blank(static_cast<std::int64_t>(entries_.size() + 1), lastEnd + minimumGap(),
                                      lastEnd + newEntryLength);
    insertEntry(entries_.size(), entry);
    return entry;
}

SubtitleEntry SubtitleProject::insertBlankAt(std::size_t index, double start, double end,
                                             std::vector<std::string> lines) {
    auto entry = SubtitleEntry::blank(static_cast<std::int64_t>(index + 1), start, end);
    entry.lines = std::move(lines);
    // Saved before the move, because the subtitle is looked up by id once sorting and renumbering
    // are done.
    const auto id = entry.id;
    insertEntry(index, std::move(entry));
    renumber();
    return *this->entry(id);
}

SubtitleEntry SubtitleProject::addEntry(std::optional<double> time) {
    // Without a usable time the subtitle goes after the last one.
    if (!time || *time < 0.0 || !std::isfinite(*time)) return appendBlank();
    const double t = *time;
    const double gap = minimumGap();
    // First choice: start exactly at `t` when no subtitle covers it. With the next start at 11.5,
    // a gap of 0.1 and a minimum of 1.0, t = 10.0 gives 10.0 to 11.4. A stretch no longer than the
    // minimum falls through to the search for another gap.
    if (std::none_of(entries_.begin(), entries_.end(),
                     [t](const SubtitleEntry& e) { return contains(e, t); })) {
        const std::size_t index = firstStartingAfter(entries_, t);
        double end = t + newEntryLength;
        if (index < entries_.size()) end = std::min(end, entries_[index].timeStart - gap);
        if (t + minimumDuration() < end) return insertBlankAt(index, t, end, {std::string()});
    }
    if (auto placed = placeInGap(t)) return *placed;
    return appendBlank();
}

// The gap after the subtitle under `time`, else the first later gap long enough.
std::optional<SubtitleEntry> SubtitleProject::placeInGap(double time) {
    auto sorted = entries_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const SubtitleEntry& a, const SubtitleEntry& b) {
        return a.timeStart < b.timeStart;
    });
    const double gap = minimumGap();
    const double shortest = minimumDuration();
    // The index is searched in the real list, since positions in the sorted copy serve only to
    // measure gaps.
    const auto place = [&](double start, double end) {
        return insertBlankAt(firstStartingAfter(entries_, start), start,
                             std::min(end, start + newEntryLength), {std::string()});
    };
    const auto under = std::find_if(sorted.begin(), sorted.end(),
                                    [time](const SubtitleEntry& e) { return contains(e, time); });
    if (under != sorted.end()) {
        const double start = under->timeEnd + gap;
        const auto next = under + 1;
        // After the last subtitle nothing limits the end, so the full default length is offered.
        const double end = next != sorted.end() ? next->timeStart - gap : start + newEntryLength;
        if (shortest <= end - start) return place(start, end);
    }
    // Only gaps between two subtitles are tried, and they must start at or after `time`. The open
    // stretch after the last one is left to the caller, which appends there.
    for (std::size_t k = 0; k + 1 < sorted.size(); ++k) {
        const double start = sorted[k].timeEnd + gap;
        const double end = sorted[k + 1].timeStart - gap;
        if (start >= time && shortest <= end - start) return place(start, end);
    }
    return std::nullopt;
}

// Where a subtitle placed after the one at `index` may start, and the start of the next one (or the
// room given after the last).
SubtitleProject::Room SubtitleProject::roomAfter(std::size_t index) const {
    // `index` must be valid. The start moves by the gap, but by no more than a tenth of the room:
    // a subtitle ending at 10.0 with the next at 10.5 and a gap of 0.1 gives 10.05. If the next
    // one starts before this one ends, the start falls past `next`, and callers find no room.
    const SubtitleEntry& source = entries_[index];
    const double next =
        index + 1 < entries_.size() ? entries_[index + 1].timeStart : source.timeEnd + roomAfterLast;
    const double start =
        source.timeEnd + std::min(minimumGap(), roomShareBeforeInsert * (next - source.timeEnd));
    return Room{start, next};
}

std::optional<SubtitleEntry> SubtitleProject::duplicateEntry(Platform::Uuid id) {
    const auto index = indexOf(id);
    if (!index) return std::nullopt;
    const SubtitleEntry source = entries_[*index];
    const auto [start, next] = roomAfter(*index);
    // The copy keeps the source's length unless the next subtitle is too near. A source from 10.0
    // to 12.0, with the next at 13.5 and a gap of 0.1, gives 12.1 to 13.4.
    const double end = std::min(start + (source.timeEnd - source.timeStart), next - minimumGap());
    // A copy exactly at the minimum duration is made: times read from a file or typed in seconds
    // come within a hair of the minimum, so half a millisecond short still counts as the minimum.
    constexpr double minimumTolerance = 0.0005;
    // The first test still matters when the minimum is 0, where the tolerance alone would let an
    // empty or slightly reversed span through.
    if (!(end > start) || end - start < minimumDuration() - minimumTolerance) return std::nullopt;

    // Positions count from 1, so the place after `*index` has number `*index + 2`.
    auto copy = SubtitleEntry::blank(static_cast<std::int64_t>(*index + 2), start, end);
    copy.lines = source.lines;
    copy.isItalic = source.isItalic;
    copy.isDialog = source.isDialog;
    copy.verticalPosition = source.isTopPlaced() ? 1 : 0;
    const auto copyId = copy.id;
    insertEntry(*index + 1, std::move(copy));
    renumber();
    return entry(copyId);
}

void SubtitleProject::insertEntryAfter(Platform::Uuid id) {
    const auto index = indexOf(id);
    if (!index) return;
    const auto [start, next] = roomAfter(*index);
    const double end = std::min(start + newEntryLength, next - minimumGap());
    if (start + minimumDuration() < end) insertBlankAt(*index + 1, start, end, {std::string()});
}

void SubtitleProject::splitEntry(Platform::Uuid id) {
    const auto index = indexOf(id);
    if (!index) return;
    // A copy, because the first half's end is overwritten below while the second half still needs
    // the original end and text.
    const SubtitleEntry source = entries_[*index];
    if (source.lines.size() < 2 || source.lines[1].empty()) return;
    const double middle = source.timeStart + (source.timeEnd - source.timeStart) * 0.5;
    const double halfGap = minimumGap() * 0.5;
    // The start is left alone, so the list stays in order and `*index + 1` is still the right
    // place for the second half. With 10.0 to 14.0 and a gap of 0.2 the halves are 10.0 to 11.9
    // and 12.1 to 14.0.
    modifyEntry(*index, [&](SubtitleEntry& first) {
        first.timeEnd = middle - halfGap;
        first.setLine2(std::string());
    });
    insertBlankAt(*index + 1, middle + halfGap, source.timeEnd, {source.lines[1]});
}

void SubtitleProject::splitEntryAtTime(Platform::Uuid id, double time) {
    const auto index = indexOf(id);
    if (!index) return;
    const SubtitleEntry source = entries_[*index];
    // A rate below one frame per second, or one that is not a number, counts as a frame of one
    // second.
    const double frame = ataaProfile_.fps >= 1.0 ? 1.0 / ataaProfile_.fps : 1.0;
    const double halfGap = minimumGap() * 0.5;
    // The cut must stay more than a frame and more than a full gap from both ends, so each half
    // outlasts the half gap taken from it. At 25 fps with a gap of 0.08, a subtitle from 10.0 to
    // 12.0 accepts times strictly between 10.08 and 11.92.
    const double margin = std::max(frame, 2.0 * halfGap);
    if (!(source.timeStart + margin < time && time < source.timeEnd - margin)) return;
    const std::string secondLine = source.line2();
    modifyEntry(*index, [&](SubtitleEntry& first) {
        first.timeEnd = time - halfGap;
        // With no second line the first half keeps its text and the second half starts blank.
        if (!secondLine.empty()) first.setLine2(std::string());
    });
    insertBlankAt(*index + 1, time + halfGap, source.timeEnd, {secondLine});
}

void SubtitleProject::mergeEntries(const std::set<Platform::Uuid>& ids) {
    std::vector<std::size_t> indexes;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (ids.contains(entries_[i].id)) indexes.push_back(i);
    // Merges exactly two neighbours. Ids missing from the list were not collected, so they do not
    // count against the two.
    if (indexes.size() != 2 || indexes[1] != indexes[0] + 1) return;
    auto list = entries_;
    list[indexes[0]] = merged(list[indexes[0]], list[indexes[1]]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(indexes[1]));
    setEntries(std::move(list));
    renumber();
}

void SubtitleProject::deleteEntry(Platform::Uuid id) {
    deleteEntries({id});
}

void SubtitleProject::deleteEntries(const std::set<Platform::Uuid>& ids) {
    std::vector<SubtitleEntry> kept;
    kept.reserve(entries_.size());
    for (const auto& entry : entries_) {
        if (ids.contains(entry.id)) continue;
        kept.push_back(entry);
        // Set after the push, so the new size is the number counted from 1. When no id matches, a
        // list already numbered this way compares equal and setEntries stays silent.
        kept.back().position = static_cast<std::int64_t>(kept.size());
    }
    setEntries(std::move(kept));
}

void SubtitleProject::setSnapshots(std::vector<SharedSnapshot> snapshots) {
    // Weighed once here, where the file they came from was read, rather than at the next snapshot.
    for (const SharedSnapshot& snapshot : snapshots)
        snapshotWeights_.of(snapshot);
    // Must come before the next line, which moves the vector away.
    snapshotWeights_.keepOnly(snapshots);
    assignAlways(snapshots_, std::move(snapshots), Field::snapshots);
}

SubtitleProject::SharedSnapshot SubtitleProject::createSnapshot(const std::string& name,
                                                                ProjectSnapshot::SnapshotTrigger trigger,
                                                                const std::optional<Platform::Uuid>& keep) {
    auto snapshot = std::make_shared<const ProjectSnapshot>(ProjectSnapshot{
        Platform::Uuid::random(), name, Platform::Date::now(), trigger, entries_, cutPoints_});
    // The list weighs what its copy does, name and cut points aside: weighed once.
    ProjectFileWeight list = snapshotWeights_.of(snapshot);
    std::vector<Platform::Uuid> kept{snapshot->id};
    if (keep) {
        kept.push_back(*keep);
        const auto restored = std::find_if(snapshots_.begin(), snapshots_.end(),
                                           [&keep](const SharedSnapshot& each) { return each->id == *keep; });
        // A restore replaces the current list with this snapshot's, so the file has to hold
        // whichever is larger. An id not found leaves the current list's weight.
        if (restored != snapshots_.end())
            list = ProjectFileWeight::largest(list, snapshotWeights_.of(*restored));
    }
    // Inserted before weighing so that the new snapshot counts against both limits. A refusal
    // removes nothing, so the first element is still this one when it is taken back out.
    snapshots_.insert(snapshots_.begin(), snapshot);
    if (!letGoBeyondFile(list, kept, SubtitleStyleStore::shared().style())) {
        snapshots_.erase(snapshots_.begin());
        snapshotWeights_.keepOnly(snapshots_);
        return nullptr;
    }
    changed_.emit(Field::snapshots);
    return snapshot;
}

bool SubtitleProject::letGoBeyondFile(const ProjectFileWeight& list, const std::vector<Platform::Uuid>& kept,
                                      const SubtitleStyleProfile& style) {
    const auto isKept = [&kept](const SharedSnapshot& snapshot) {
        return std::find(kept.begin(), kept.end(), snapshot->id) != kept.end();
    };
    // A record the writer refuses fails its save whatever the snapshots; it weighs nothing here.
    ProjectFileWeight total =
        ProjectFileWeight::ofFrame(frameRecord(style)).value_or(ProjectFileWeight{}) + list;
    // The least the file must hold: frame, list and kept snapshots. `total` adds all the others,
    // and is what the loop below brings down.
    ProjectFileWeight needed = total;
    for (const SharedSnapshot& snapshot : snapshots_) {
        total += snapshotWeights_.of(snapshot);
        if (isKept(snapshot)) needed += snapshotWeights_.of(snapshot);
    }
    // A list past the text that snapshots are kept within still saves alone while the writer takes
    // it: then every snapshot goes, oldest first.
    if (!needed.fitsInFile() && !(kept.empty() && needed.writable())) return false;
    std::vector<std::string> letGo;
    // Runs from the oldest at the back, so erasing does not shift the places still to visit.
    // Taking weight as one number with a limit of 100: frame and list 60, new snapshot 20, older
    // ones 15 and 25 make 120; dropping the oldest leaves 95 and the loop stops.
    for (std::size_t i = snapshots_.size(); i-- > 0;) {
        if (total.fitsInFile() && snapshots_.size() <= maxSnapshots) break;
        if (isKept(snapshots_[i])) continue;
        total -= snapshotWeights_.of(snapshots_[i]);
        letGo.push_back(snapshots_[i]->name);
        snapshots_.erase(snapshots_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    snapshotWeights_.keepOnly(snapshots_);
    // Emitted once the list is already trimmed; the `changed()` notice is left to the caller.
    if (!letGo.empty()) snapshotsLetGo_.emit(letGo);
    return true;
}

// Notifies even when no snapshot has this id.
void SubtitleProject::deleteSnapshot(Platform::Uuid id) {
    std::erase_if(snapshots_, [&id](const SharedSnapshot& snapshot) { return snapshot->id == id; });
    snapshotWeights_.keepOnly(snapshots_);
    changed_.emit(Field::snapshots);
}

void SubtitleProject::renameSnapshot(Platform::Uuid id, const std::string& name) {
    const auto found = std::find_if(snapshots_.begin(), snapshots_.end(),
                                    [&id](const SharedSnapshot& snapshot) { return snapshot->id == id; });
    if (found == snapshots_.end()) return;
    // A save may share the old object on another thread, so a renamed copy with the same id takes
    // its place in the list instead of the object being changed.
    auto renamed = std::make_shared<ProjectSnapshot>(**found);
    renamed->name = name;
    *found = std::move(renamed);
    snapshotWeights_.keepOnly(snapshots_);
    changed_.emit(Field::snapshots);
}

} // namespace Shotmark
