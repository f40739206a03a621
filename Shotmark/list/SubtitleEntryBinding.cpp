/*
 * Carries a card's edits to its subtitle in the project, along two paths. Typing goes through
 * type(), which works on a copy, drops edits that change nothing and wraps the store in a
 * coalesced text edit; other changes go through edit(), which hands the store to the undo
 * coordinator as a named step. Both end in store(), which finds the subtitle's index by id just
 * before writing.
 */
#include "Shotmark/list/SubtitleEntryBinding.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"

namespace Shotmark {

namespace {

// The coalescing field of a line: "line1", "line2", "line3"...
std::string lineField(std::size_t index) {
    // Index 0 gives "line1", the same field name that setLine1 uses.
    return "line" + std::to_string(index + 1);
}

} // namespace

SubtitleEntryBinding::SubtitleEntryBinding(SubtitleProject& project, UndoCoordinator* undo, Platform::Uuid id,
                                           TextEdited onTextEdit)
    : project_(project), undo_(undo), id_(id), onTextEdit_(std::move(onTextEdit)) {}

std::optional<SubtitleEntry> SubtitleEntryBinding::read() const {
    return project_.entry(id_);
}

bool SubtitleEntryBinding::store(const std::function<void(SubtitleEntry&)>& change) {
    const auto index = project_.indexOf(id_);
    if (!index) return false;
    project_.modifyEntry(*index, change);
    return true;
}

void SubtitleEntryBinding::type(const std::string& field, const std::function<void(SubtitleEntry&)>& change) {
    const auto before = read();
    if (!before) return;
    auto after = *before;
    change(after);
    // An edit without effect stops here, so it neither touches the project nor opens a text edit.
    if (after == *before) return;
    // While the coordinator is undoing, or when there is none, the text is still stored, but no
    // text edit is recorded and onTextEdit_ is not called.
    const bool recorded = undo_ && undo_->undoingDepth() < 1;
    if (recorded) undo_->beginTextEdit(id_, field);
    store([&](SubtitleEntry& entry) { entry = after; });
    if (!recorded) return;
    undo_->continueTextEdit(id_, field);
    // The index is looked up again after the store, not carried over from before it.
    if (onTextEdit_)
        if (const auto index = project_.indexOf(id_)) onTextEdit_(static_cast<std::int64_t>(*index));
}

void SubtitleEntryBinding::setLine1(const std::string& text) {
    type("line1", [&](SubtitleEntry& entry) { entry.setLine1(text); });
}

void SubtitleEntryBinding::setLine2(const std::string& text) {
    type("line2", [&](SubtitleEntry& entry) { entry.setLine2(text); });
}

void SubtitleEntryBinding::setLine(std::size_t index, const std::string& text) {
    type(lineField(index), [&](SubtitleEntry& entry) {
        // An index past the end leaves the copy as it was, so type() sees no difference and stores
        // nothing.
        if (index < entry.lines.size()) entry.lines[index] = text;
    });
}

void SubtitleEntryBinding::setSpeaker(const std::string& speaker, const std::optional<CodableColor>& color) {
    type("speaker", [&](SubtitleEntry& entry) {
        entry.speaker = speaker;
        // Without a colour the present override stays. Name and colour change in one text edit.
        if (color) entry.textColorOverride = color;
    });
}

void SubtitleEntryBinding::edit(const std::string& actionName,
                                const std::function<void(SubtitleEntry&)>& change) {
    // Checked first so that no undo step is opened for a subtitle that is gone. Unlike type(),
    // this does not compare old and new values.
    if (!project_.indexOf(id_)) return;
    if (!undo_) {
        store(change);
        return;
    }
    undo_->performEntryEdit(actionName, id_, [&] { store(change); });
}

void SubtitleEntryBinding::addLine() {
    edit(Platform::Localizer::text("undo.addLine"), [](SubtitleEntry& entry) { entry.lines.emplace_back(); });
}

void SubtitleEntryBinding::removeLine(std::size_t index) {
    edit(Platform::Localizer::text("undo.removeLine"), [index](SubtitleEntry& entry) {
        // The last remaining line is kept: with two lines index 0 can go, with one line nothing is
        // erased.
        if (entry.lines.size() > 1 && index < entry.lines.size())
            entry.lines.erase(entry.lines.begin() + static_cast<std::ptrdiff_t>(index));
    });
}

void SubtitleEntryBinding::setTimeStart(double seconds) {
    edit(Platform::Localizer::text("undo.editStartTime"),
         [seconds](SubtitleEntry& entry) { entry.timeStart = seconds; });
}

void SubtitleEntryBinding::setTimeEnd(double seconds) {
    edit(Platform::Localizer::text("undo.editEndTime"),
         [seconds](SubtitleEntry& entry) { entry.timeEnd = seconds; });
}

} // namespace Shotmark
