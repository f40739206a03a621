/*
 * Decides what lies under a position on the bar, what a gesture means and which list of sections
 * results from it. Positions become times when divided by scale(). Edits leave inputs_ alone: each
 * works on a copy and hands it to onSectionsChanged, and later edits build on it only once it
 * comes back as new inputs. A drag runs through dragChanged, which fixes its mode and records how
 * far it went, and then dragEnded, which reports the outcome and clears the drag.
 */
#include "Shotmark/timeline/SectionBarEditor.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

std::vector<WorkSection> sortedByStart(std::vector<WorkSection> sections) {
    std::stable_sort(sections.begin(), sections.end(),
                     [](const WorkSection& a, const WorkSection& b) { return a.timeStart < b.timeStart; });
    return sections;
}

// The first section with `id`, or null.
template <class Sections> auto* findSection(Sections& sections, Platform::Uuid id) {
    const auto it = std::find_if(sections.begin(), sections.end(),
                                 [&](const WorkSection& section) { return section.id == id; });
    return it == sections.end() ? nullptr : &*it;
}

bool isBlank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

// Both ends count as inside, so where two sections touch, the earlier one in the list wins: at 10
// points per second, x = 50 is 5 s, which lies in both 0–5 and 5–9.
const WorkSection* SectionBarEditor::sectionAt(double x) const {
    const double s = scale();
    if (s <= 0) return nullptr;
    const double t = x / s;
    for (const auto& section : inputs_.sections)
        if (section.timeStart <= t && t <= section.timeEnd) return &section;
    return nullptr;
}

// The first edge in list order that is near enough wins, not the nearest one, and a section's
// start is tried before its end.
std::optional<SectionBarEditor::EdgeHit> SectionBarEditor::edgeAt(double x) const {
    const double s = scale();
    for (const auto& section : inputs_.sections) {
        if (std::abs(x - s * section.timeStart) < edgeDistance) return EdgeHit{section.id, true};
        if (std::abs(x - s * section.timeEnd) < edgeDistance) return EdgeHit{section.id, false};
    }
    return std::nullopt;
}

// The distance is measured on screen, so the pull covers more seconds when the scale is small. A
// playhead at 0 does not attract.
double SectionBarEditor::snapped(double seconds) const {
    const double playhead = inputs_.currentTime;
    if (playhead > 0 && std::abs(scale() * (seconds - playhead)) < snapDistance) return playhead;
    return seconds;
}

// Works from the unchanged inputs and the total drag distance, so repeated calls do not add up.
// The result keeps the input order; the sorted copy serves only to find the dragged section's
// neighbours.
std::vector<WorkSection> SectionBarEditor::previewSections() const {
    auto result = inputs_.sections;
    const double s = scale();
    if (!activeDrag_ || s <= 0) return result;
    const auto sorted = sortedByStart(inputs_.sections);
    const auto i = static_cast<std::size_t>(
        std::find_if(sorted.begin(), sorted.end(),
                     [&](const WorkSection& section) { return section.id == activeDrag_->sectionID; }) -
        sorted.begin());
    WorkSection* target = findSection(result, activeDrag_->sectionID);
    if (i == sorted.size() || target == nullptr) return result;

    const WorkSection& section = sorted[i];
    const double d = activeDrag_->delta / s;
    // Neighbours in start order bound the drag; the lower bound is applied last, so it wins over
    // the upper one where sections already overlap.
    const double lower = i == 0 ? 0.0 : sorted[i - 1].timeEnd;
    const double upper = i + 1 < sorted.size() ? sorted[i + 1].timeStart : inputs_.duration;
    switch (activeDrag_->edge) {
    case ActiveDrag::Edge::leading:
        target->timeStart =
            std::max(std::min(snapped(section.timeStart + d), section.timeEnd - minimumLength), lower);
        break;
    case ActiveDrag::Edge::trailing:
        // The minimum length is applied last, so it holds even where the next section begins
        // sooner.
        target->timeEnd =
            std::max(std::min(snapped(section.timeEnd + d), upper), section.timeStart + minimumLength);
        break;
    case ActiveDrag::Edge::body: {
        const double length = section.timeEnd - section.timeStart;
        const double start = section.timeStart + d;
        // The start snaps first; otherwise the end may.
        const double snappedStart = snapped(start);
        double candidate = snappedStart != start ? snappedStart : snapped(start + length) - length;
        // With sections at 0–4, 6–8 and 10–12 and no snapping, dragging the middle one by 5 s asks
        // for a start of 11. The limit is 10 - 2 = 8, so it lands at 8–10, against its neighbour
        // and with its length kept.
        candidate = std::max(std::min(candidate, upper - length), lower);
        target->timeStart = candidate;
        target->timeEnd = candidate + length;
        break;
    }
    }
    return result;
}

PointerCursor SectionBarEditor::cursorAt(double x, bool command) const {
    if (edgeAt(x)) return PointerCursor::resizeLeftRight;
    if (activeDrag_ && activeDrag_->edge == ActiveDrag::Edge::body) return PointerCursor::closedHand;
    if (command) return PointerCursor::crosshair;
    return sectionAt(x) != nullptr ? PointerCursor::openHand : PointerCursor::arrow;
}

void SectionBarEditor::hover(std::optional<double> x, bool command) {
    if (!x) {
        hoveredSectionID_.reset();
        cursor_ = PointerCursor::arrow;
        return;
    }
    const WorkSection* section = sectionAt(*x);
    hoveredSectionID_ = section != nullptr ? std::optional(section->id) : std::nullopt;
    cursor_ = cursorAt(*x, command);
}

void SectionBarEditor::tap(double x) {
    const WorkSection* section = sectionAt(x);
    if (section != nullptr && callbacks_.onSeek) callbacks_.onSeek(section->timeStart);
}

// The command key is tested first, so such a drag creates even when it begins on an existing
// section. Edges come before bodies, since a point near an edge can also lie inside the section
// and would otherwise move it.
std::optional<SectionBarEditor::DragMode> SectionBarEditor::chooseMode(double startX, bool command) const {
    if (command) return DragMode{DragMode::Kind::creating, {}, false};
    if (const auto edge = edgeAt(startX))
        return DragMode{DragMode::Kind::resizing, edge->sectionID, edge->isLeading};
    if (const WorkSection* section = sectionAt(startX))
        return DragMode{DragMode::Kind::moving, section->id, false};
    return std::nullopt;
}

void SectionBarEditor::dragChanged(double startX, double currentX, bool command) {
    if (scale() <= 0) return;
    // The mode then holds until dragEnded. A drag from empty space without the command key has
    // none, and the choice is tried again on each move, so pressing the key midway starts a
    // creation from the original press point.
    if (!dragMode_) dragMode_ = chooseMode(startX, command);
    if (!dragMode_) return;
    const double translation = currentX - startX;
    switch (dragMode_->kind) {
    case DragMode::Kind::resizing:
        activeDrag_ = ActiveDrag{
            dragMode_->sectionID,
            dragMode_->isLeading ? ActiveDrag::Edge::leading : ActiveDrag::Edge::trailing, translation};
        return;
    case DragMode::Kind::moving:
        activeDrag_ = ActiveDrag{dragMode_->sectionID, ActiveDrag::Edge::body, translation};
        cursor_ = cursorAt(currentX, command);
        return;
    case DragMode::Kind::creating:
        creationDrag_ = CreationDrag{startX, currentX};
        return;
    }
}

// A move or resize reports the preview of the last dragChanged; endX matters only for a new
// section. The drag is cleared after the report because previewSections reads activeDrag_.
void SectionBarEditor::dragEnded(double startX, double endX) {
    if (dragMode_) {
        if (dragMode_->kind == DragMode::Kind::creating)
            createSection(startX, endX);
        else
            report(previewSections());
    }
    dragMode_.reset();
    creationDrag_.reset();
    activeDrag_.reset();
}

void SectionBarEditor::createSection(double x1, double x2) {
    const double s = scale();
    if (s <= 0) return;
    const auto timeAt = [&](double x) { return snapped(std::max(std::min(x / s, inputs_.duration), 0.0)); };
    const double a = timeAt(x1);
    const double b = timeAt(x2);
    double start = std::min(a, b);
    double end = std::max(a, b);
    if (!(end - start > minimumCreation)) return;
    // Overlaps are trimmed away in start order. A drag from 2 to 12 over sections 0–4 and 8–10
    // first has its start pushed to 4, then its end cut to 8, leaving 4–8. A drag wholly inside
    // one section gets a start at or past its end and fails the length check below.
    for (const auto& section : sortedByStart(inputs_.sections)) {
        if (!(section.timeStart < end && start < section.timeEnd)) continue;
        if (start >= section.timeStart)
            start = section.timeEnd;
        else
            end = section.timeStart;
    }
    if (!(end - start > minimumCreation)) return;

    WorkSection created{Platform::Uuid::random(), "Section " + std::to_string(inputs_.sections.size() + 1),
                        start, end, WorkSection::Status::todo};
    auto sections = inputs_.sections;
    sections.push_back(created);
    report(sortedByStart(std::move(sections)));
    // Set directly rather than through beginRename, which searches inputs_, where the new section
    // may not have arrived yet.
    renameText_ = created.title;
    renamingID_ = created.id;
}

void SectionBarEditor::changeSection(Platform::Uuid id,
                                     const std::function<void(WorkSection&)>& change) {
    auto sections = inputs_.sections;
    WorkSection* section = findSection(sections, id);
    if (section == nullptr) return;
    change(*section);
    report(sections);
}

void SectionBarEditor::setStatus(Platform::Uuid id, WorkSection::Status status) {
    changeSection(id, [status](WorkSection& section) { section.status = status; });
}

void SectionBarEditor::beginRename(Platform::Uuid id) {
    const WorkSection* section = findSection(inputs_.sections, id);
    if (section == nullptr) return;
    renameText_ = section->title;
    renamingID_ = id;
}

void SectionBarEditor::commitRename() {
    // The pending id is cleared before anything else, so the rename ends even when the title is
    // blank or the section no longer exists.
    const auto id = std::exchange(renamingID_, std::nullopt);
    // A blank title closes the rename and keeps the old one; any other is stored as typed.
    if (!id || isBlank(renameText_)) return;
    changeSection(*id, [this](WorkSection& section) { section.title = renameText_; });
}

void SectionBarEditor::deleteSection(Platform::Uuid id) {
    auto sections = inputs_.sections;
    std::erase_if(sections, [&](const WorkSection& section) { return section.id == id; });
    report(sections);
}

void SectionBarEditor::report(const std::vector<WorkSection>& sections) const {
    if (callbacks_.onSectionsChanged) callbacks_.onSectionsChanged(sections);
}

} // namespace Shotmark
