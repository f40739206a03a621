#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

namespace Shotmark {

// The saved state of the document window and its views. Every field is optional: absent means the
// window has not recorded it. No equality of its own.
struct ViewStateData {
    std::optional<double> zoomLevel;
    std::optional<double> waveformHeight;
    std::optional<double> waveformGain;
    std::optional<bool> editMode;
    std::optional<bool> autoFollow;
    std::optional<bool> seekOnSelect;
    std::optional<bool> videoHidden;
    std::optional<double> currentTime;
    std::optional<double> windowWidth;
    std::optional<double> windowHeight;
    std::optional<bool> detachedVideoVisible;
    std::optional<double> detachedVideoX;
    std::optional<double> detachedVideoY;
    std::optional<double> detachedVideoWidth;
    std::optional<double> detachedVideoHeight;
    std::optional<bool> isMuted;
    std::optional<bool> showCutMarkers;
    std::optional<bool> aiReviewVisible;
    std::optional<bool> snapEnabled;
    std::optional<bool> cascadeMode;
    std::optional<std::int64_t> snapMode;
    std::optional<bool> ataaLock;

    // Calls visit(key, field) for every field in declaration order; the key is the field's name.
    template <class Self, class Visitor> static void visitFields(Self& state, Visitor&& visit) {
        visit("zoomLevel", state.zoomLevel);
        visit("waveformHeight", state.waveformHeight);
        visit("waveformGain", state.waveformGain);
        visit("editMode", state.editMode);
        visit("autoFollow", state.autoFollow);
        visit("seekOnSelect", state.seekOnSelect);
        visit("videoHidden", state.videoHidden);
        visit("currentTime", state.currentTime);
        visit("windowWidth", state.windowWidth);
        visit("windowHeight", state.windowHeight);
        visit("detachedVideoVisible", state.detachedVideoVisible);
        visit("detachedVideoX", state.detachedVideoX);
        visit("detachedVideoY", state.detachedVideoY);
        visit("detachedVideoWidth", state.detachedVideoWidth);
        visit("detachedVideoHeight", state.detachedVideoHeight);
        visit("isMuted", state.isMuted);
        visit("showCutMarkers", state.showCutMarkers);
        visit("aiReviewVisible", state.aiReviewVisible);
        visit("snapEnabled", state.snapEnabled);
        visit("cascadeMode", state.cascadeMode);
        visit("snapMode", state.snapMode);
        visit("ataaLock", state.ataaLock);
    }
};

// Only the present fields are written; an empty state is an empty object.
void to_json(nlohmann::ordered_json& json, const ViewStateData& state);
void from_json(const nlohmann::json& json, ViewStateData& state);

} // namespace Shotmark
