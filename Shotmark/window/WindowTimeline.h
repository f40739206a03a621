#pragma once

#include "Shotmark/timeline/TimelineCommands.h"
#include "Shotmark/timeline/TimelineContainerView.h"
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineInputs.h"

#include "Platform/Signal.h"

#include <QMetaObject>

#include <vector>

namespace Shotmark {

class ContentView;

// The document window's timeline: the container under the transport bar, fed from the window's
// project, player, waveform, validation and window state, with the lane's edits applied to the
// project through the window's commands. It owns the window's timeline drag state, whose norms
// switch follows the window's.
class WindowTimeline {
public:
    WindowTimeline(ContentView& window, QWidget* parent);
    ~WindowTimeline();
    WindowTimeline(const WindowTimeline&) = delete;
    WindowTimeline& operator=(const WindowTimeline&) = delete;

    TimelineContainerView* view() const { return view_; }
    TimelineDragState& dragState() { return dragState_; }
    // The zoom the timeline opens with, as saved with the project; 1 selects the default span.
    void restoreZoomLevel(double zoom);

private:
    TimelineCallbacks callbacks();
    TimelineToolbarActions toolbarActions();
    void observe();
    void observePlayer();
    void observeWaveform();
    void readEntries();
    void readCuts();
    void readLevels();
    void readProfile();
    void readLoop();
    void readSelection();
    void readPlayer();
    void readWaveform();
    void readSwitches();
    void readScrollRequest();
    void push();

    ContentView& window_;
    TimelineDragState dragState_;
    TimelineCommands commands_;
    TimelineInputs inputs_;
    TimelineContainerView* view_ = nullptr;
    std::vector<Platform::Connection> connections_;
    std::vector<QMetaObject::Connection> qtConnections_;
};

} // namespace Shotmark
