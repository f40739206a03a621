#pragma once

#include "Platform/Defaults.h"

#include <functional>

namespace Shotmark {

// The user settings a document window reads and writes, with the values they have while never set.
// They live in the user defaults, so every window sees a change made in any of them.
class WindowSettings {
public:
    enum class Flag {
        autoFollow,
        seekOnSelect,
        showMinimap,
        showSectionBar,
        showSubtitlesOnVideo,
        autoFit,
        hasAIKey,
        showAITools
    };

    explicit WindowSettings(Platform::Defaults& defaults = Platform::Defaults::standard());

    static const char* key(Flag flag);
    static bool defaultValue(Flag flag);

    bool flag(Flag flag) const;
    void setFlag(Flag flag, bool value);
    // The interface size offset ("uiSizeOffset"), 1.0 while never set.
    double uiScale() const;
    [[nodiscard]] Platform::Connection observe(Flag flag, std::function<void()> callback);

    // An earlier version kept the AI key flag under another name; whoever had a key keeps it.
    void carryOverAIKeyFlag();
    // Whoever has an AI key sees the AI tools, switched on once; a later "off" stays off.
    void showAIToolsOnceForKeyHolders();

private:
    Platform::Defaults& defaults_;
};

} // namespace Shotmark
