#pragma once

#include "Shotmark/toolbar/TimeOffsetPopover.h"
#include "Shotmark/toolbar/ToolbarFace.h"
#include "Shotmark/toolbar/ToolbarActions.h"
#include "Shotmark/toolbar/ToolbarPopovers.h"
#include "Shotmark/toolbar/ToolbarState.h"

#include <QPointer>
#include <vector>
#include <QWidget>

class QLabel;

namespace Shotmark {

class AudioSourceMenu;
class FaceButton;
class FacePopoverButton;
class IssueChips;
class IssueNavigationSegment;
class NormsGroup;
class ProfileStore;
class SelectionBadge;

// The row of small controls at the top of a document window: the media and how it plays, the
// working modes, the pending time offset, the selection, the find bar, a new subtitle, and the
// norms with the issues and the subtitle count. It shows a ToolbarState and asks its window through
// ToolbarActions; a control whose action the window does not offer is left out.
class MainToolbar final : public QWidget {
    Q_OBJECT
public:
    static constexpr int height = 32;

    MainToolbar(ToolbarActions actions, ProfileStore& profiles, ToolbarPopovers popovers = {},
                QWidget* parent = nullptr);

    void setState(const ToolbarState& state);
    const ToolbarState& state() const { return state_; }
    // The menu command: opens the time-offset popover, or closes it when open.
    void toggleTimeOffsetPopover();
    // The project files popover: opening leaves an open one as it is.
    void toggleProjectFilesPopover();
    void openProjectFilesPopover();
    void toggleSnapshotPopover();
    // The profile changed; an open profile editor shows it.
    void refreshProfile();

    static QStringList symbolNames();
    TimeOffsetPopover* timeOffsetPopover() const { return offsetPopover_; }
    AudioSourceMenu* audioSourceMenu() const { return audioMenu_; }
    NormsGroup* normsGroup() const { return norms_; }
    SelectionBadge* selectionBadge() const { return badge_; }
    IssueChips* issueChips() const { return chips_; }
    IssueNavigationSegment* issueNavigation() const { return navigation_; }
    FacePopoverButton* timeOffsetButton() const { return offset_; }
    FacePopoverButton* projectFilesButton() const { return projectFiles_; }
    FacePopoverButton* snapshotsButton() const { return snapshots_; }

private:
    FaceButton* addButton(const char* name, const ToolbarActions::Action& action);
    FacePopoverButton* addPopoverButton(const char* name, const ToolbarPopovers::Fill& fill);
    QWidget* addDivider(const char* name);
    void fillTimeOffsetPopover(QWidget& popover);
    void presentMedia();
    void presentModes();
    void presentNorms();
    // Short of room, the labelled modes show their symbols alone; their hover texts still name them.
    struct ModeLabel {
        QWidget* button;
        const char* symbol;
        const char* label;
    };
    std::vector<ModeLabel> modeLabels() const;
    void fitLabels();
    int labelsWidth() const;
    ToolbarFace modeFace(const char* symbol, const char* label, bool active) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool symbolsOnly_ = false;

    ToolbarActions actions_;
    ToolbarPopovers popovers_;
    ToolbarState state_;
    FaceButton* media_ = nullptr;
    FaceButton* hideVideo_ = nullptr;
    FaceButton* audio_ = nullptr;
    AudioSourceMenu* audioMenu_ = nullptr;
    FaceButton* cinema_ = nullptr;
    FacePopoverButton* projectFiles_ = nullptr;
    FaceButton* detach_ = nullptr;
    FaceButton* editMode_ = nullptr;
    FaceButton* prompter_ = nullptr;
    FaceButton* aiReview_ = nullptr;
    FacePopoverButton* offset_ = nullptr;
    QPointer<TimeOffsetPopover> offsetPopover_;
    FacePopoverButton* snapshots_ = nullptr;
    SelectionBadge* badge_ = nullptr;
    FaceButton* find_ = nullptr;
    FaceButton* add_ = nullptr;
    QWidget* normsDivider_ = nullptr;
    NormsGroup* norms_ = nullptr;
    IssueChips* chips_ = nullptr;
    IssueNavigationSegment* navigation_ = nullptr;
    QLabel* count_ = nullptr;
};

} // namespace Shotmark
