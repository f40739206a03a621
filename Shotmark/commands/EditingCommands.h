#pragma once

#include "Shotmark/commands/CommandContext.h"

#include "Platform/Uuid.h"

namespace Shotmark {

class NavigationCommands;

// The basic edits of a window: set IN or OUT to the playhead, add, duplicate, delete, select all
// and swap two subtitles' contents. Each edit is at most one undo step; one with nothing to do
// leaves none.
class EditingCommands {
public:
    enum class Edge { in, out };

    // Deleting asks first from this many subtitles, when they are also more than half of the list.
    static constexpr std::size_t deleteConfirmationThreshold = 10;

    EditingCommands(CommandContext& context, NavigationCommands& navigation)
        : context_(context), navigation_(navigation) {}

    void modifyIn(Platform::Uuid id) { modifyEntryBoundary(id, Edge::in); }
    void modifyOut(Platform::Uuid id) { modifyEntryBoundary(id, Edge::out); }
    void modifyInOfCurrentEntry() { modifyBoundaryOfCurrentEntry(Edge::in); }
    void modifyOutOfCurrentEntry() { modifyBoundaryOfCurrentEntry(Edge::out); }
    void modifyEntryBoundary(Platform::Uuid id, Edge edge);
    void modifyBoundaryOfCurrentEntry(Edge edge);

    void addSubtitle();
    void duplicateSubtitles();
    void deleteSubtitles();
    void selectAll();
    void swapSubtitles(Platform::Uuid a, Platform::Uuid b);

private:
    bool confirmsDeletion(std::size_t count) const;

    CommandContext& context_;
    NavigationCommands& navigation_;
};

} // namespace Shotmark
