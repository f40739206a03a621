#pragma once

#include "Shotmark/export/WatermarkSettings.h"

#include "Platform/Defaults.h"
#include "Platform/Signal.h"

#include <functional>

namespace Shotmark {

// The watermark last chosen for burned-in exports, kept in the user defaults. Main thread only.
class WatermarkStore {
public:
    static constexpr const char* settingsKey = "watermark.settings.v1";

    static WatermarkStore& shared();

    // Loads the stored settings; anything unreadable gives the defaults.
    explicit WatermarkStore(Platform::Defaults& defaults);
    WatermarkStore(const WatermarkStore&) = delete;
    WatermarkStore& operator=(const WatermarkStore&) = delete;

    const WatermarkSettings& settings() const { return settings_; }
    // Saves in every case; notifies only when the value differs.
    void setSettings(WatermarkSettings settings);
    // A change of single fields (the sheet's controls): always notified, then saved.
    void modifySettings(const std::function<void(WatermarkSettings&)>& change);
    // Writes the settings; a value that cannot be encoded writes nothing.
    void save();

    Platform::Signal<>& changed() { return changed_; }

private:
    Platform::Defaults& defaults_;
    WatermarkSettings settings_;
    Platform::Signal<> changed_;
};

} // namespace Shotmark
