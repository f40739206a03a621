#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include "Platform/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Shotmark {

class SubtitleProject;
class UndoCoordinator;

// How a card reads and writes its own subtitle. The subtitle is looked up by id at every read and
// write, so a re-sort or a deletion never sends an edit to another subtitle; an id the project no
// longer holds reads nothing and writes nothing. Typing goes into the undo coordinator's coalesced
// text edit; every other change is one named undo step. Main thread only.
class SubtitleEntryBinding {
public:
    // Told the subtitle's index after its text changed (the window re-validates it).
    using TextEdited = std::function<void(std::int64_t index)>;

    SubtitleEntryBinding(SubtitleProject& project, UndoCoordinator* undo, Platform::Uuid id,
                         TextEdited onTextEdit = {});

    Platform::Uuid id() const { return id_; }
    std::optional<SubtitleEntry> read() const;

    // Typing in line 1, line 2, or any line by index (free-burn cards).
    void setLine1(const std::string& text);
    void setLine2(const std::string& text);
    void setLine(std::size_t index, const std::string& text);
    // Typing a speaker name; `color`, when given, becomes the subtitle's SME colour with it.
    void setSpeaker(const std::string& speaker, const std::optional<CodableColor>& color);

    // One undo step each.
    void addLine();
    void removeLine(std::size_t index);
    void setTimeStart(double seconds);
    void setTimeEnd(double seconds);
    // Any other change of the subtitle's own fields, as one step under `actionName`.
    void edit(const std::string& actionName, const std::function<void(SubtitleEntry&)>& change);

private:
    void type(const std::string& field, const std::function<void(SubtitleEntry&)>& change);
    // Stores the change without an undo step; false when the subtitle is gone.
    bool store(const std::function<void(SubtitleEntry&)>& change);

    SubtitleProject& project_;
    UndoCoordinator* undo_;
    Platform::Uuid id_;
    TextEdited onTextEdit_;
};

} // namespace Shotmark
