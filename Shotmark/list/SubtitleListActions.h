#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include "Platform/Uuid.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Shotmark {

// Keyboard modifiers held during a click on a card (Ctrl plays the command key's role).
struct ClickModifiers {
    bool shift = false;
    bool command = false;
    bool operator==(const ClickModifiers&) const = default;
};

// Everything the subtitle list reports to its window beyond a card's own fields. The window builds
// a new record whenever the list's inputs change; closures act on the window's state when called.
// Optional closures may be empty.
struct SubtitleListActions {
    using ById = std::function<void(Platform::Uuid)>;
    using ByIndex = std::function<void(std::int64_t)>;

    ById onSetIn;
    ById onSetOut;
    ById onDelete;
    ById onInsertAfter;
    ById onSplit;
    std::function<void()> onMerge; // optional
    ById onFixTiming;              // optional
    ById onSmartFix;
    std::function<void(std::int64_t index, const std::string& issueKey)> onSuppressIssue;
    ById onAIRewrite;                     // optional
    std::function<void()> onToggleItalic; // optional
    ById onSeekTo;
    ById onDoubleClick;
    std::function<void(std::int64_t index, ClickModifiers modifiers)> onSelect;
    ByIndex onTextEdit;
    ByIndex onTabFromL2;
    ByIndex onBacktabFromL1;
    ById forceScrollTo;
    std::function<void(Platform::Uuid dragged, Platform::Uuid target)> onSwapContent;
    std::function<void(const std::vector<SubtitleEntry>& entries, Platform::Uuid target)>
        onInsertFromDrag;
    std::function<void()> onDeselectAll;
    std::function<void()> clearFocusRequest;
};

} // namespace Shotmark
