// The window's view state in the project: one table of the fields the window applies when it opens
// a project and captures for the next save.
#include "Shotmark/window/ContentView.h"

#include "FramewrightPlayer/DetachedVideoManager.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/window/WindowSizeTracker.h"
#include "Shotmark/window/WindowTimeline.h"

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

std::optional<double> positive(const std::optional<double>& value) {
    if (!value || !std::isfinite(*value) || !(*value > 0)) return std::nullopt;
    return value;
}

} // namespace

// Rows without `apply` are put back elsewhere: the window size by the size tracker when the window
// first shows, the detached video once the media is loading. The AI review panel's visibility is
// kept as it was saved: the window has no such panel.
const std::vector<ContentView::ViewStateField>& ContentView::viewStateFields() {
    using Flag = WindowSettings::Flag;
    static const std::vector<ViewStateField> fields = {
        {"zoomLevel",
         [](ContentView& view, const ViewStateData& state) {
             if (const auto zoom = positive(state.zoomLevel)) view.restoreTimelineZoom(*zoom);
         },
         [](const ContentView& view, ViewStateData& state) { state.zoomLevel = view.timelineZoomLevel_; }},
        {"waveformHeight",
         // A stored height the window cannot hold is brought within its limit.
         [](ContentView& view, const ViewStateData& state) {
             if (const auto height = positive(state.waveformHeight))
                 view.setWaveformHeight(std::min(*height, maxWaveformHeight(view.height())));
         },
         [](const ContentView& view, ViewStateData& state) { state.waveformHeight = view.waveformHeight_; }},
        {"editMode",
         [](ContentView& view, const ViewStateData& state) {
             if (state.editMode) view.windowState_.setEditMode(*state.editMode);
         },
         [](const ContentView& view, ViewStateData& state) { state.editMode = view.windowState_.editMode(); }},
        {"autoFollow",
         [](ContentView& view, const ViewStateData& state) {
             if (state.autoFollow) view.settings_.setFlag(Flag::autoFollow, *state.autoFollow);
         },
         [](const ContentView& view, ViewStateData& state) {
             state.autoFollow = view.settings_.flag(Flag::autoFollow);
         }},
        {"seekOnSelect",
         [](ContentView& view, const ViewStateData& state) {
             if (state.seekOnSelect) view.settings_.setFlag(Flag::seekOnSelect, *state.seekOnSelect);
         },
         [](const ContentView& view, ViewStateData& state) {
             state.seekOnSelect = view.settings_.flag(Flag::seekOnSelect);
         }},
        {"videoHidden",
         [](ContentView& view, const ViewStateData& state) {
             if (state.videoHidden) view.windowState_.setVideoHidden(*state.videoHidden);
         },
         [](const ContentView& view, ViewStateData& state) {
             state.videoHidden = view.windowState_.videoHidden();
         }},
        {"currentTime",
         [](ContentView& view, const ViewStateData& state) {
             if (const auto time = positive(state.currentTime)) view.playerVM_->setInitialSeekTime(*time);
         },
         // Before the media has a time, the saved one stays.
         [](const ContentView& view, ViewStateData& state) {
             if (view.playerVM_->currentTime() > 0) state.currentTime = view.playerVM_->currentTime();
         }},
        {"windowWidth windowHeight", nullptr,
         [](const ContentView& view, ViewStateData& state) {
             const int smallest = WindowSizeTracker::smallestRestoredSide;
             if (view.windowContentSize_.width() > smallest) state.windowWidth = view.windowContentSize_.width();
             if (view.windowContentSize_.height() > smallest)
                 state.windowHeight = view.windowContentSize_.height();
         }},
        {"detachedVideoVisible detachedVideoX detachedVideoY detachedVideoWidth detachedVideoHeight", nullptr,
         [](const ContentView& view, ViewStateData& state) {
             state.detachedVideoVisible = view.detachedVideo_->isDetached();
             const auto frame =
                 view.detachedVideoFrame_ ? view.detachedVideoFrame_ : view.detachedVideo_->windowFrame();
             if (!frame) return;
             state.detachedVideoX = frame->x();
             state.detachedVideoY = frame->y();
             state.detachedVideoWidth = frame->width();
             state.detachedVideoHeight = frame->height();
         }},
        {"isMuted",
         [](ContentView& view, const ViewStateData& state) {
             if (state.isMuted) view.playerVM_->setMuted(*state.isMuted);
         },
         [](const ContentView& view, ViewStateData& state) { state.isMuted = view.playerVM_->isMuted(); }},
        {"showCutMarkers",
         [](ContentView& view, const ViewStateData& state) {
             if (state.showCutMarkers) view.project_->setShowCutMarkers(*state.showCutMarkers);
         },
         [](const ContentView& view, ViewStateData& state) {
             state.showCutMarkers = view.project_->showCutMarkers();
         }},
        {"snapEnabled cascadeMode snapMode ataaLock",
         [](ContentView& view, const ViewStateData& state) { view.timeline_->dragState().applyViewState(state); },
         [](const ContentView& view, ViewStateData& state) {
             const TimelineDragState& drag = view.timeline_->dragState();
             state.snapEnabled = drag.snapEnabled();
             state.cascadeMode = drag.cascadeMode();
             state.snapMode = static_cast<std::int64_t>(drag.snapMode());
             state.ataaLock = drag.ataaLock();
         }},
    };
    return fields;
}

// Applied from a copy: the project's state is captured again once every field is back.
void ContentView::applyViewState() {
    const auto saved = project_->viewState();
    if (!saved) return;
    for (const auto& field : viewStateFields())
        if (field.apply) field.apply(*this, *saved);
}

// Until the saved state has been put back, the detached window included, capturing would overwrite it
// with the window's defaults as they are set one by one.
void ContentView::captureViewState() {
    if (!viewStateRestored_) return;
    ViewStateData state = project_->viewState().value_or(ViewStateData{});
    for (const auto& field : viewStateFields())
        field.capture(*this, state);
    project_->setViewState(std::move(state));
}

void ContentView::restoreTimelineZoom(double zoom) {
    timelineZoomLevel_ = zoom;
    timeline_->restoreZoomLevel(zoom);
}

void ContentView::timelineZoomChanged(double zoom) {
    timelineZoomLevel_ = zoom;
    captureViewState();
}

// The timeline's editing switches are saved as the user sets them.
void ContentView::observeTimelineSwitches() {
    using Field = TimelineDragState::Field;
    panelConnections_.push_back(timeline_->dragState().changed().connect([this](Field field) {
        if (field == Field::snapEnabled || field == Field::cascadeMode || field == Field::snapMode ||
            field == Field::ataaLock)
            captureViewState();
    }));
}

} // namespace Shotmark
