/*
 * Keeps one table that gives each window flag its defaults key and fallback, so reading, writing
 * and observing a flag all address the same stored value. The two carry-over calls build on those
 * accessors and settle what an older key flag means for the current ones. No value is held here:
 * every read goes to the defaults store, which must outlive the object because just a reference is
 * kept.
 */
#include "Shotmark/windowmodel/WindowSettings.h"

#include "FramewrightCore/Typography.h"

#include <array>

namespace Shotmark {

namespace {

struct Setting {
    const char* key;
    bool fallback;
};

// Indexed by the enumerator's position, so the rows must follow the order of Flag: autoFit has the
// value 5 and picks the sixth row.
constexpr std::array<Setting, 8> settings{{
    {"defaultAutoFollow", true},
    {"defaultSeekOnSelect", false},
    {"showMinimap", true},
    {"showSectionBar", false},
    {"showSubtitlesOnVideo", true},
    {"autoFit", false},
    {"hasAIKey", false},
    {"showAITools", false},
}};

constexpr const char* olderAIKeyFlag = "hasClaudeAPIKey";
constexpr const char* aiToolsShownFlag = "showAIToolsMigrated";
constexpr double defaultUIScale = 1.0;

const Setting& setting(WindowSettings::Flag flag) {
    return settings[static_cast<std::size_t>(flag)];
}

} // namespace

WindowSettings::WindowSettings(Platform::Defaults& defaults) : defaults_(defaults) {}

const char* WindowSettings::key(Flag flag) {
    return setting(flag).key;
}

bool WindowSettings::defaultValue(Flag flag) {
    return setting(flag).fallback;
}

bool WindowSettings::flag(Flag flag) const {
    return defaults_.boolValue(key(flag), defaultValue(flag));
}

void WindowSettings::setFlag(Flag flag, bool value) {
    defaults_.set(key(flag), value);
}

double WindowSettings::uiScale() const {
    return defaults_.doubleValue(FramewrightCore::Typography::kOffsetKey, defaultUIScale);
}

Platform::Connection WindowSettings::observe(Flag flag, std::function<void()> callback) {
    return defaults_.observe(key(flag), std::move(callback));
}

void WindowSettings::carryOverAIKeyFlag() {
    setFlag(Flag::hasAIKey, flag(Flag::hasAIKey) || defaults_.boolValue(olderAIKeyFlag, false));
}

void WindowSettings::showAIToolsOnceForKeyHolders() {
    if (!defaults_.boolValue(olderAIKeyFlag, false) && !flag(Flag::hasAIKey)) return;
    // Stored here as well, so the result does not depend on carryOverAIKeyFlag having run first.
    setFlag(Flag::hasAIKey, true);
    if (defaults_.boolValue(aiToolsShownFlag, false)) return;
    setFlag(Flag::showAITools, true);
    defaults_.set(aiToolsShownFlag, true);
}

} // namespace Shotmark
