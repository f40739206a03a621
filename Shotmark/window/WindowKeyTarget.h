/*
 * Gives the key dispatcher an interface to the document window, so that the dispatcher needs to
 * know nothing of the window's parts. The monitor that feeds the dispatcher needs this target in
 * its constructor, while this target needs the monitor to end text editing; the target is
 * therefore made first and given the monitor afterwards.
 */
#pragma once

#include "Shotmark/services/KeyDispatchTarget.h"

#include <functional>

namespace Shotmark {

class ContentView;
class TimelineDragState;
class WindowKeyMonitor;

// The document window as the key dispatcher sees it: its commands, player, find bar, switches and
// notes.
class WindowKeyTarget final : public KeyDispatchTarget {
public:
    // Only a reference is kept, so the window must outlive this object.
    explicit WindowKeyTarget(ContentView& window) : window_(window) {}

    // The monitor ends text editing; set once it exists.
    void setMonitor(WindowKeyMonitor* monitor) { monitor_ = monitor; }

    void run(Command command) override;
    double effectiveTime() const override;
    double mediaDuration() const override;
    double effectiveDuration() const override;
    double playbackStartTime() const override;
    bool isPlaying() const override;
    void togglePlayPause() override;
    void seek(double seconds, bool scroll) override;
    void stepPicture(int direction, bool scroll) override;
    double fps() const override;
    bool isFreeBurnMode() const override;
    bool smeExtendedEnabled() const override;
    bool isAudioOnly() const override;
    bool hasSelection() const override;
    void editSelection(const std::string& undoKey,
                       const std::function<void(SubtitleEntry&)>& change) override;
    void shiftSelection(double delta, double endLimit) override;
    bool isFindBarVisible() const override;
    bool findBarHasMatches() const override;
    void closeFindBar() override;
    void stepFindMatch(bool backwards) override;
    void endTextEditing() override;
    void clearSelection() override;
    // The toggles return the state after the switch, not the one before it.
    bool toggleNormsLock() override;
    bool toggleCascade() override;
    bool toggleSnap() override;
    std::string snapModeText() const override;
    bool toggleSeekOnSelect() override;
    bool seekOnSelect() const override;
    void postInfo(const std::string& title) override;

private:
    void revealFirstSelected();

    ContentView& window_;
    // Not owned. Null until setMonitor, and it must be cleared or outlive the calls to
    // endTextEditing.
    WindowKeyMonitor* monitor_ = nullptr;
};

} // namespace Shotmark
