#pragma once

#include "Shotmark/document/CodableColor.h"
#include "Shotmark/document/SubtitleEntryKind.h"
#include "Shotmark/document/SubtitleHAlignment.h"

#include <functional>
#include <optional>
#include <string>

namespace Shotmark {

// What the timeline toolbar asks of the window; the window applies each change to the selection as
// one undo step. An absent action leaves its control shown and inert.
struct TimelineToolbarActions {
    std::function<void(bool)> onShowCutMarkers;

    std::function<void()> onToggleItalic;
    std::function<void()> onToggleDialog;
    std::function<void()> onToggleTopPosition;
    std::function<void()> onToggleLock;
    std::function<void()> onMerge;
    std::function<void()> onSplit;
    std::function<void()> onFixTiming;

    std::function<void()> onToggleLoop;
    std::function<void()> onSetLoopFromSelection;
    std::function<void()> onClearLoop;

    std::function<void()> onToggleCutSafety;
    std::function<void()> onPrevCutSafety;
    std::function<void()> onNextCutSafety;

    std::function<void(const std::string&)> onSMESpeaker;
    // None puts the selection back to the default colour.
    std::function<void(std::optional<CodableColor>)> onSMEColor;
    std::function<void(SubtitleEntryKind)> onSMEKind;
    std::function<void(SubtitleHAlignment)> onSMEAlignment;
};

} // namespace Shotmark
