#pragma once

#include "Shotmark/commands/CommandContext.h"

#include "Platform/Scheduler.h"
#include "Platform/Uuid.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace Shotmark {

class SelectionGroupCommands;

// The timeline's edits of subtitles: its toolbar's toggles and splits, a double click that opens a
// block for typing and a drawn span that becomes a new subtitle. Each change is one undo step.
class TimelineSubtitleCommands {
public:
    // How long after opening or creating a subtitle its first line takes the focus, so that the
    // list has scrolled to it first.
    static constexpr double openFocusDelay = 0.1;
    static constexpr double createFocusDelay = 0.15;

    // What the window does on request beyond its state record.
    struct WindowHooks {
        // Shows the list's editing controls.
        std::function<void()> enterEditMode;
        // Re-reads the selected subtitles after a change of their flags.
        std::function<void()> refreshSelection;
    };

    TimelineSubtitleCommands(CommandContext& context, SelectionGroupCommands& group,
                             Platform::Scheduler& scheduler, WindowHooks hooks);

    // One subtitle here; several go to the window's toggle over the selection.
    void toggleItalic();
    void toggleDialog();
    // All to the top unless all are there already, then all back to the default place.
    void toggleTopPosition();
    // All locked unless all are locked already.
    void toggleLock();
    void splitSelectedEntry();
    // The two halves are selected afterwards.
    void splitEntryAtTime(Platform::Uuid id, double time);
    void openEntryForEditing(Platform::Uuid id);
    // A new empty subtitle over the span, selected, with its first line focused shortly after.
    void createEntry(double start, double end);

private:
    // The one selected subtitle's row, when exactly one known subtitle is selected.
    std::optional<std::size_t> soleSelectedIndex() const;
    void setOnSelection(const std::string& undoKey, const std::function<void(SubtitleEntry&)>& change);
    // Selects the subtitle, scrolls the list to it and shows the editing controls.
    void reveal(Platform::Uuid id, std::optional<std::size_t> row);
    void focusFirstLineLater(double delay, std::function<std::optional<std::size_t>()> row);

    CommandContext& context_;
    SelectionGroupCommands& group_;
    Platform::Scheduler& scheduler_;
    WindowHooks hooks_;
    // Delayed focus requests hold this weakly: once the commands are gone they do nothing.
    std::shared_ptr<TimelineSubtitleCommands*> lifetime_ = std::make_shared<TimelineSubtitleCommands*>(this);
};

} // namespace Shotmark
