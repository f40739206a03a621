#pragma once

#include <functional>
#include <string>

namespace Shotmark {

// What a card reports beyond its own fields, already bound to its subtitle. Optional actions may
// be empty; the card then leaves out their control or does nothing.
struct EntryRowActions {
    using Action = std::function<void()>;

    Action onSetIn;
    Action onSetOut;
    Action onDelete;
    Action onInsertAfter;
    Action onSplit;
    Action onSmartFix;
    std::function<void(const std::string& issueKey)> onSuppressIssue;
    Action onSwapLines;
    Action onFixTiming;
    Action onAIRewrite;
    // Italic of the whole selection; when empty the italic button flips this subtitle only.
    Action onToggleItalic;
    Action onSeekTo;
    Action onTabFromL2;
    Action onBacktabFromL1;
};

} // namespace Shotmark
