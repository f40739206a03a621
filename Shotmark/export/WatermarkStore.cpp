/*
 * Holds the current watermark settings in memory and mirrors them as one JSON object in the user
 * defaults. The constructor fills the memory copy through load and decode. Both ways of changing
 * it update that copy first, then emit the signal and save last, so a listener sees the new
 * settings while the defaults still hold the old ones.
 */
#include "Shotmark/export/WatermarkStore.h"

#include "Platform/Json.h"

namespace Shotmark {

using Platform::Json;

namespace {

WatermarkSettings decode(const nlohmann::json& payload) {
    WatermarkSettings settings;
    settings.enabled = Json::required<bool>(payload, "enabled");
    settings.text = Json::required<std::string>(payload, "text");
    // A string that names no known position falls back to tiled rows instead of rejecting the
    // whole object.
    settings.position = fromRawValue<WatermarkPosition>(Json::required<std::string>(payload, "position"))
                            .value_or(WatermarkPosition::tiledDiagonal);
    settings.opacity = Json::required<double>(payload, "opacity");
    settings.fontSize = Json::required<double>(payload, "fontSize");
    settings.colorHex = Json::required<std::string>(payload, "colorHex");
    settings.safeAreaMarginPercent = Json::optional<double>(payload, "safeAreaMarginPercent").value_or(0.0);
    return settings;
}

WatermarkSettings load(const Platform::Defaults& defaults) {
    const auto stored = defaults.value(WatermarkStore::settingsKey);
    if (!stored || !stored->is_object()) return {};
    // decode fills an object of its own, so one field that throws gives the plain defaults and not
    // a half-read mixture.
    try {
        return decode(*stored);
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

} // namespace

WatermarkStore& WatermarkStore::shared() {
    static WatermarkStore store(Platform::Defaults::standard());
    return store;
}

WatermarkStore::WatermarkStore(Platform::Defaults& defaults)
    : defaults_(defaults), settings_(load(defaults)) {}

void WatermarkStore::setSettings(WatermarkSettings settings) {
    // Compared before the move, which overwrites the old value. Settings holding a NaN count as
    // different and notify each time.
    const bool same = settings == settings_;
    settings_ = std::move(settings);
    if (!same) changed_.emit();
    save();
}

void WatermarkStore::modifySettings(const std::function<void(WatermarkSettings&)>& change) {
    change(settings_);
    changed_.emit();
    save();
}

void WatermarkStore::save() {
    const nlohmann::ordered_json payload{{"enabled", settings_.enabled},
                                         {"text", settings_.text},
                                         {"position", std::string(rawValue(settings_.position))},
                                         {"opacity", settings_.opacity},
                                         {"fontSize", settings_.fontSize},
                                         {"colorHex", settings_.colorHex},
                                         {"safeAreaMarginPercent", settings_.safeAreaMarginPercent}};
    // JSON has no NaN or infinity. Returning here leaves the last stored object in place, while
    // the memory copy keeps the new value.
    if (Json::findNonFinite(payload)) return;
    defaults_.set(settingsKey, nlohmann::json::parse(payload.dump()));
}

} // namespace Shotmark
