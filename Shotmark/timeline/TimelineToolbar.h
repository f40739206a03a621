#pragma once

#include "Shotmark/timeline/TimelineToolbarActions.h"
#include "Shotmark/timeline/TimelineToolbarRules.h"

#include "Platform/Signal.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QGraphicsOpacityEffect;
class QHBoxLayout;
class QLabel;
class QToolButton;

namespace Shotmark {

class TimelineDragState;
class TimelineLayoutState;
class TimelineSMEColorPicker;
class TimelineToolbarChip;
class TimelineZoomGroup;

// The row above the timeline lane: zoom, waveform gain, the editing switches, the loop, the cut-point
// group and, on the right, the actions on the selected subtitles with their SME menus and a read-out
// of the selection. It changes the timeline's own state (zoom, the drag state's switches, the gain
// and the block switch through its bindings) and asks the window for every document change.
class TimelineToolbar : public QWidget {
public:
    struct State {
        double waveformGain = 2.25;
        bool isFreeBurnMode = false;
        bool showCutMarkers = true;
        bool showSubtitleBlocks = true;
        bool hasCutPoints = false;
        double fps = 25;
        long long cutSafetyIssueCount = 0;
        bool canMerge = false;
        bool canSplit = false;
        bool loopEnabled = false;
        bool hasLoopRegion = false;
        bool smeEnabled = false;
        bool smeExtendedEnabled = false;
        TimelineToolbarRules::SelectionFacts selection;
        // The project's speakers for the SME speaker menu.
        std::vector<std::string> speakers;
    };

    // The timeline's own values the toolbar sets.
    struct Bindings {
        std::function<void(double)> setWaveformGain;
        std::function<void(bool)> setShowSubtitleBlocks;
    };

    static constexpr int rowHeight = 28;

    TimelineToolbar(TimelineLayoutState& layout, TimelineDragState& dragState, Bindings bindings,
                    QWidget* parent = nullptr);
    ~TimelineToolbar() override;

    static QStringList symbolNames();

    void setActions(TimelineToolbarActions actions) { actions_ = std::move(actions); }
    void setState(State state);
    const State& state() const { return state_; }
    // Reads the layout and the drag state again.
    void refresh();
    TimelineZoomGroup& zoomGroup() { return *zoomGroup_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyTextSizes();
    void fitRow();
    int rowWidth() const;
    void layOutContent();
    void buildGainGroup();
    void buildSwitches();
    void buildCutGroup();
    void buildSelectionGroup();
    void buildSMEGroup();
    void buildReadout();
    QToolButton* iconButton(const QString& symbol, const char* name, const char* key);
    QToolButton* menuButton(const QString& symbol, const char* name, const char* key);
    QWidget* separator();
    void refreshSwitches();
    void refreshCutGroup();
    void refreshSelection();
    void refreshSMEMenus();
    void call(const std::function<void()>& action) const {
        if (action) action();
    }

    TimelineLayoutState& layout_;
    TimelineDragState& dragState_;
    Bindings bindings_;
    TimelineToolbarActions actions_;
    State state_;

    Platform::Connection dragConnection_;
    Platform::Connection textSizeConnection_;
    QWidget* content_ = nullptr;
    QHBoxLayout* row_ = nullptr;
    TimelineZoomGroup* zoomGroup_ = nullptr;
    QLabel* gainReadout_ = nullptr;
    TimelineToolbarChip* norms_ = nullptr;
    QGraphicsOpacityEffect* normsOpacity_ = nullptr;
    TimelineToolbarChip* cascade_ = nullptr;
    TimelineToolbarChip* blocks_ = nullptr;
    TimelineToolbarChip* loop_ = nullptr;
    QToolButton* loopRegion_ = nullptr;
    QWidget* cutGroup_ = nullptr;
    TimelineToolbarChip* cuts_ = nullptr;
    TimelineToolbarChip* snap_ = nullptr;
    QToolButton* snapMode_ = nullptr;
    TimelineToolbarChip* cutSafety_ = nullptr;
    QLabel* cutSafetyBadge_ = nullptr;
    QToolButton* prevCutIssue_ = nullptr;
    QToolButton* nextCutIssue_ = nullptr;
    QWidget* selectionGroup_ = nullptr;
    TimelineToolbarChip* italic_ = nullptr;
    TimelineToolbarChip* dialog_ = nullptr;
    TimelineToolbarChip* top_ = nullptr;
    TimelineToolbarChip* lock_ = nullptr;
    QToolButton* split_ = nullptr;
    QToolButton* merge_ = nullptr;
    QToolButton* fixTiming_ = nullptr;
    QLabel* selectionInfo_ = nullptr;
    QWidget* smeGroup_ = nullptr;
    QToolButton* speakerMenu_ = nullptr;
    TimelineSMEColorPicker* colorPicker_ = nullptr;
    QToolButton* kindMenu_ = nullptr;
    QToolButton* alignmentMenu_ = nullptr;
    QWidget* readout_ = nullptr;
    QLabel* readoutPosition_ = nullptr;
    QLabel* readoutIn_ = nullptr;
    QLabel* readoutOut_ = nullptr;
};

} // namespace Shotmark
