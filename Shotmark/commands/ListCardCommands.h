#pragma once

#include "Shotmark/commands/CommandContext.h"

#include "Platform/Uuid.h"

#include <cstdint>
#include <string>

namespace Shotmark {

class NavigationCommands;

// What the cards of the subtitle list ask of their window beyond the shared commands: delete, insert
// after, split, dismiss a warning, seek to or double-click a subtitle, and move the focus between
// cards. Each change of the subtitles is one undo step. An id or index the list does not hold does
// nothing.
class ListCardCommands {
public:
    ListCardCommands(CommandContext& context, NavigationCommands& navigation)
        : context_(context), navigation_(navigation) {}

    // A card of a selection of two or more deletes the whole selection; any other card itself only.
    // Nothing is asked first.
    void deleteEntry(Platform::Uuid id);
    void insertEntryAfter(Platform::Uuid id);
    // The focus moves to the first line of the subtitle that follows, the new second half.
    void splitEntry(Platform::Uuid id);
    void dismissWarning(std::int64_t index, const std::string& issueKey);
    // Both seek to the subtitle and select it alone; a seek scrolls the list to it, a double click
    // brings it into view on the timeline.
    void seekToEntry(Platform::Uuid id);
    void doubleClickEntry(Platform::Uuid id);
    void focusNextEntryLine1(std::int64_t index);
    void focusPreviousEntryLine2(std::int64_t index);

private:
    // The index of the subtitle, after the seek and the selection it shares with the others.
    std::optional<std::size_t> seekAndSelect(Platform::Uuid id);
    void focusLine(std::int64_t index, const char* field);

    CommandContext& context_;
    NavigationCommands& navigation_;
};

} // namespace Shotmark
