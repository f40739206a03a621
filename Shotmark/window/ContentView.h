#pragma once

#include "Shotmark/commands/WindowState.h"
#include "Shotmark/document/ActiveEntryTracker.h"
#include "Shotmark/document/Letterbox.h"
#include "Shotmark/document/ViewStateData.h"
#include "Shotmark/list/FindReplaceState.h"
#include "Shotmark/list/ListScrollDriver.h"
#include "Shotmark/list/SubtitleListActions.h"
#include "Shotmark/project/ProjectFilesController.h"
#include "Shotmark/services/AppActions.h"
#include "Shotmark/services/AppNotifier.h"
#include "Shotmark/toolbar/FreeBurnNormsLink.h"
#include "Shotmark/toolbar/ToolbarActions.h"
#include "Shotmark/toolbar/ToolbarPopovers.h"
#include "Shotmark/toolbar/ToolbarState.h"
#include "Shotmark/window/WindowPorts.h"
#include "Shotmark/windowmodel/ValidationCaches.h"
#include "Shotmark/windowmodel/WindowSettings.h"

#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSplitter;

namespace Platform {
class UndoManager;
}

namespace FramewrightPlayer {
class DetachedVideoManager;
class VideoPanel;
class PlayerViewModel;
class PlayheadAccelerator;
} // namespace FramewrightPlayer

namespace Shotmark {

class AIReviewCommand;
class AIReviewIssueCommands;
class AIReviewPanel;
struct AIReviewPanelActions;
class AIReviewState;
class AIProposalCommands;
class AIRebalanceOverlay;
class AIRewriteCommand;
class AIRewriteState;
class AISuggestionOverlay;
class AITranslationCommand;
class AIServices;
class AIWindowSession;
class AppNoteToast;
class CinemaControls;
class MainToolbar;
class CinemaMode;
class AppNotifierPort;
class WindowKeyMonitor;
class WindowKeyTarget;
class DCPExportCommand;
class ExportProgressSheet;
class ExportSheetPresenter;
class DropZoneView;
class FindBarCommands;
class PlayerViewModelPort;
class ProjectMediaCommands;
class QCReportCommand;
class QtMediaAnalysisPort;
struct WindowCommands;
class FindReplaceBar;
class FindReplaceCommands;
class SubtitleListView;
class TransportBar;
class VideoSubtitleLayer;
class ShotmarkViewModel;
class SubtitleProject;
class UndoCoordinator;
class VideoExportCommands;
class WaveformViewModel;
class WindowTimeline;
class WindowWaveformArea;

// The root view of one document window: it holds the window's document, the objects the window
// owns for its lifetime and the notes overlay. Panels of the window are laid into its content stack.
class ContentView final : public QWidget {
    Q_OBJECT
public:
    using Path = std::filesystem::path;

    // The undo manager is the window's; the view binds its undo coordinator to it when shown. The AI
    // services are the application's (its keys are migrated from earlier versions when a window is
    // shown); the window's requests go through its own provider over them. The
    // scheduler times the window's delayed work (notes, typing, validation); the clock is the media
    // clock that playback is extrapolated on. Ports left empty are the desktop's own.
    ContentView(std::shared_ptr<SubtitleProject> project, std::optional<Path> fileURL,
                std::shared_ptr<Platform::UndoManager> undoManager, AIServices& ai,
                Platform::Scheduler& scheduler = Platform::Scheduler::shared(),
                Platform::Clock& clock = Platform::Clock::shared(), WindowPorts ports = {},
                QWidget* parent = nullptr);
    ~ContentView() override;

    static constexpr int minimumWidth = 900;
    static constexpr int minimumHeight = 500;
    // "Shotmark" for a document without a file, else "Shotmark — " and the file name without its
    // last extension.
    static QString windowTitle(const std::optional<Path>& fileURL);

    SubtitleProject& project() { return *project_; }
    Platform::UndoManager& undoManager() { return *undoManager_; }

    // The objects the window owns for its lifetime.
    AppNotifier& notifier() { return notifier_; }
    UndoCoordinator& undoCoordinator() { return *undoCoordinator_; }
    FramewrightPlayer::PlayerViewModel& playerVM() { return *playerVM_; }
    WaveformViewModel& waveformVM() { return *waveformVM_; }
    ShotmarkViewModel& shotmarkVM() { return *shotmarkVM_; }
    ActiveEntryTracker& activeTracker() { return activeTracker_; }
    ListScrollDriver& listScroller() { return listScroller_; }
    FramewrightPlayer::DetachedVideoManager& detachedVideo() { return *detachedVideo_; }
    ValidationCaches& validation() { return *validation_; }
    // The window's commands, over its document, state and ports.
    WindowCommands& commands() { return *commands_; }
    // Times the window's delayed work.
    Platform::Scheduler& scheduler() { return scheduler_; }
    // The burned-in, overlay movie and TIFF overlay exports, and the progress sheets they show.
    VideoExportCommands& videoExports() { return *videoExports_; }
    ExportProgressSheet* burnedInExportSheet() const;
    ExportProgressSheet* overlayMovieExportSheet() const;
    ExportProgressSheet* tiffExportSheet() const;
    FindBarCommands& findBarCommands() { return *findBarCommands_; }
    // The window's panels.
    FramewrightPlayer::VideoPanel* videoPanel() const { return videoPanel_; }
    VideoSubtitleLayer* videoSubtitles() const { return videoSubtitles_; }
    TransportBar* transportBar() const { return transportBar_; }
    SubtitleListView* subtitleList() const { return list_; }
    WindowTimeline& timeline() { return *timeline_; }
    WindowWaveformArea& waveformArea() { return *waveformArea_; }
    // The selection, requests to the list and the timeline, and the window's filters.
    WindowState& windowState() { return windowState_; }
    FindReplaceState& findReplace() { return findReplace_; }
    FindReplaceBar* findBar() const { return findBar_; }
    // Renames and copies of the project's media files, which go on while the panel is closed.
    ProjectMediaCommands& projectMedia() { return *projectMedia_; }
    // The project files popover of the toolbar on show (the cinema controls' in cinema mode).
    bool showProjectFilesPopover() const;
    void toggleProjectFilesPopover();
    void openProjectFilesPopover();
    // The snapshots popover of the toolbar on show.
    bool showSnapshotPopover() const;
    void toggleSnapshotPopover();
    // The audio drawn as the timeline's comparison waveform: none, "video" or an audio source's id.
    void setWaveformComparison(const std::optional<std::string>& id);
    // The main toolbar at the top of the window, and its copy over the cinema picture.
    MainToolbar* toolbar() const { return toolbar_; }
    MainToolbar* cinemaToolbar() const { return cinemaToolbar_; }
    // Hides the video panel, or brings it back; a detached video comes back into the window first.
    void toggleVideoHidden();
    // Cinema mode: the video alone, filling the window.
    bool videoFocused() const;
    void setVideoFocused(bool focused);
    CinemaMode& cinema() { return *cinema_; }
    CinemaControls* cinemaControls() const { return cinemaControls_; }
    void replaceCurrentMatch();
    void replaceAllMatches();
    // A click on the list row at `index`; a plain click seeks to the subtitle when seek on select is on.
    void handleEntryClick(std::int64_t index, bool shift, bool command);
    // The command record the window offers the menus: kept until a change it reflects, then made anew.
    AppActions appActions();
    AppActions makeAppActions();
    // Moves to the next (or previous) find match, selects its subtitle and shows it in the list;
    // `seekToMatch` also moves the playhead there.
    void navigateFindMatch(bool backwards, bool seekToMatch);
    // The timeline's height, which the resize handle edits, and its largest value for a window
    // content this high (430 while the height is not known).
    double waveformHeight() const { return waveformHeight_; }
    void setWaveformHeight(double height);
    static double maxWaveformHeight(double contentHeight);
    // While the user resizes the window.
    bool isLiveResizing() const { return isLiveResizing_; }
    WindowSettings& settings() { return settings_; }
    const std::optional<Path>& fileURL() const { return fileURL_; }
    // The document's file location changed (a first save, a save under another name).
    void setFileURL(std::optional<Path> fileURL);

    // The AI review: its state and the panel beside the video area while it is shown.
    AIReviewState& aiReview() { return *aiReview_; }
    AIReviewPanel* aiReviewPanel() const { return aiReviewPanel_; }
    // The AI actions on subtitles (a card's rewrite) and the overlays over the window in which their
    // proposals are accepted or rejected, shown while there are some.
    AIRewriteState& aiRewrite() { return *aiRewrite_; }
    AIRewriteCommand& aiRewriteCommand() { return *aiRewriteCommand_; }
    AIProposalCommands& aiProposals() { return *aiProposals_; }
    AISuggestionOverlay* aiSuggestionOverlay() const { return suggestionOverlay_; }
    AIRebalanceOverlay* aiRebalanceOverlay() const { return rebalanceOverlay_; }
    // Brings up the application's settings window; the AI notes offer it when a key is missing or refused.
    void setOnOpenSettings(std::function<void()> openSettings) { onOpenSettings_ = std::move(openSettings); }

    // Told by the timeline of every change of its zoom.
    void timelineZoomChanged(double zoom);

    // One field of the project's view state (or a few kept together): how the window applies it when
    // it opens the project, and how it captures it for the next save. The key names the fields.
    struct ViewStateField {
        const char* key;
        void (*apply)(ContentView& view, const ViewStateData& state);
        void (*capture)(const ContentView& view, ViewStateData& state);
    };
    static const std::vector<ViewStateField>& viewStateFields();

    // Told, when the window first shows and whenever its file changes, of the project file it shows.
    void setOnFileShown(std::function<void(const Path&)> onFileShown) {
        onFileShown_ = std::move(onFileShown);
    }

signals:
    void titleChanged(const QString& title);
    // The record the window offers is out of date; the next appActions() makes a new one.
    void appActionsInvalidated();
    void videoFocusedChanged(bool focused);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void onAppearSetup();
    // Every appearance binds the window's objects and validates; the first one also restores the
    // saved state and loads the media.
    void setUpOnAppear();
    void applyDefaultProfile();
    void applySubtitleStyle();
    void applyViewState();
    void restoreTimelineZoom(double zoom);
    void observeTimelineSwitches();
    void syncLoopToPlayer();
    void loadMedia();
    void reportRenewedIds();
    void loadAudio(const Path& media);
    void publishLetterbox();
    void observePlayback();
    void observeMediaNotices();
    void reportVideoLoadError();
    void reportNoSoundOutput();
    void adoptDetectedFrameRate();
    void reportMultiTrackAudio();
    void waveformLoadingEnded();
    void reportCutDetectionResult();
    void reportSnapshotsLetGo(const std::vector<std::string>& names);
    void syncActiveEntryToPlayhead();
    void playbackStateChanged();
    void playbackStarted();
    void playbackStopped();
    void playerTimeChanged();
    void anchorPlayback(double playerTime, int skipBlendCount);
    std::optional<QSize> savedWindowSize() const;
    void observeCommandSources();
    void invalidateAppActions();
    void invert(WindowSettings::Flag flag);
    // Copies the window's view state into the project; what other views saved there stays.
    void captureViewState();
    void reopenDetachedVideo();
    void toggleDetachedVideo();
    void bindFileActions(AppActions& record);
    void bindEditActions(AppActions& record);
    void bindToolActions(AppActions& record);
    void bindViewActions(AppActions& record);
    void bindExportActions(AppActions& record);
    void buildVideoExports();
    void readAppActionFlags(AppActions& record);
    SubtitleListActions makeSubtitleListActions();
    void smartFixEntry(Platform::Uuid id);
    void buildPanels();
    void feedVideoSubtitles();
    void arrangeVideoArea();
    void showAIReviewSide(bool shown);
    TransportBar* makeTransportBar(QWidget* parent);
    void toggleSeekOnSelect();
    void buildCinema();
    QWidget* buildToolbar(QWidget* parent);
    ToolbarActions toolbarActions();
    ToolbarPopovers toolbarPopovers();
    MainToolbar& shownToolbar() const;
    void buildProjectMedia();
    void followPrimaryMedia();
    ProjectFilesController::Callbacks projectFilesCallbacks();
    ToolbarState::WindowFlags toolbarFlags() const;
    void observeToolbarSources();
    void scheduleToolbarRefresh();
    void placeCinemaControls();
    void returnListToPlace();
    QWidget* buildListPanel(QWidget* parent);
    QWidget* buildFindBar(QWidget* parent);
    // Opens the detached video window with the subtitles of this moment, or raises the open one.
    void detachVideo(std::optional<QRect> frame);
    void refreshList();
    void serveListScrollRequest();
    void rewindFiveSeconds();
    void forwardFiveSeconds();
    void jumpTo(double seconds);
    void buildCommands(WindowPorts ports);
    void buildToast();
    void placeToast(bool animated);
    void uiScaleChanged();
    void buildAIReview();
    QWidget* buildMiddleRow(QWidget* videoAndList);
    void presentAIReviewPanel();
    void dropAIReviewPanel();
    AIReviewPanelActions aiReviewPanelActions();
    void restoreAIReview();
    void buildAIActions();
    void presentSuggestionOverlay();
    void presentRebalanceOverlay();

    std::shared_ptr<SubtitleProject> project_;
    std::optional<Path> fileURL_;
    std::shared_ptr<Platform::UndoManager> undoManager_;
    AIServices& ai_;
    Platform::Scheduler& scheduler_;
    Platform::Clock& clock_;
    std::function<void(const Path&)> onFileShown_;
    std::function<void()> onOpenSettings_;

    WindowSettings settings_;
    AppNotifier notifier_;
    std::unique_ptr<UndoCoordinator> undoCoordinator_;
    std::unique_ptr<FramewrightPlayer::PlayerViewModel> playerVM_;
    std::unique_ptr<FramewrightPlayer::PlayheadAccelerator> playheadAccel_;
    std::unique_ptr<WaveformViewModel> waveformVM_;
    std::unique_ptr<ShotmarkViewModel> shotmarkVM_;
    ActiveEntryTracker activeTracker_;
    ListScrollDriver listScroller_;
    std::unique_ptr<ValidationCaches> validation_;
    std::unique_ptr<FramewrightPlayer::DetachedVideoManager> detachedVideo_;

    AppNoteToast* toast_ = nullptr;
    FramewrightPlayer::VideoPanel* videoPanel_ = nullptr;
    VideoSubtitleLayer* videoSubtitles_ = nullptr;
    DropZoneView* dropZone_ = nullptr;
    QSplitter* videoListSplit_ = nullptr;
    TransportBar* transportBar_ = nullptr;
    QWidget* lowerArea_ = nullptr;
    CinemaMode* cinema_ = nullptr;
    CinemaControls* cinemaControls_ = nullptr;
    MainToolbar* toolbar_ = nullptr;
    MainToolbar* cinemaToolbar_ = nullptr;
    std::unique_ptr<FreeBurnNormsLink> freeBurnNorms_;
    std::vector<Platform::Connection> toolbarConnections_;
    bool toolbarRefreshPending_ = false;
    SubtitleListView* list_ = nullptr;
    std::unique_ptr<WindowTimeline> timeline_;
    std::unique_ptr<WindowWaveformArea> waveformArea_;
    WindowState windowState_;
    FindReplaceState findReplace_;
    std::unique_ptr<FindReplaceCommands> find_;
    FindReplaceBar* findBar_ = nullptr;
    std::vector<Platform::Connection> panelConnections_;
    QWidget* contentStack_ = nullptr;
    Platform::Connection uiScaleConnection_;
    Platform::Connection autoFollowConnection_;
    Platform::Connection snapshotsLetGo_;
    double waveformHeight_ = 280;
    double timelineZoomLevel_ = 1.0;
    bool didInitialSetup_ = false;
    bool viewStateRestored_ = false;
    bool isLiveResizing_ = false;
    QSize windowContentSize_;
    std::optional<QRect> detachedVideoFrame_;
    std::optional<AppActions> cachedAppActions_;
    std::size_t entryCount_ = 0;
    std::vector<Platform::Connection> commandSourceConnections_;
    bool toastShown_ = false;
    std::unique_ptr<AIReviewState> aiReview_;
    QWidget* aiReviewSide_ = nullptr;
    AIReviewPanel* aiReviewPanel_ = nullptr;
    Platform::Connection aiReviewVisibility_;
    std::unique_ptr<AIRewriteState> aiRewrite_;
    AISuggestionOverlay* suggestionOverlay_ = nullptr;
    AIRebalanceOverlay* rebalanceOverlay_ = nullptr;
    std::vector<Platform::Connection> aiActionConnections_;
    // Declared last: the commands go first, before the state and ports they work on.
    WindowPorts ports_;
    // The dialogs of ports_, opening in the remembered, project or home folder.
    std::unique_ptr<FileChooserPort> fileChooser_;
    std::unique_ptr<PlayerViewModelPort> playerPort_;
    std::unique_ptr<AppNotifierPort> notifierPort_;
    std::unique_ptr<QtMediaAnalysisPort> analysisPort_;
    std::unique_ptr<WindowCommands> commands_;
    std::unique_ptr<ProjectMediaCommands> projectMedia_;
    std::unique_ptr<QCReportCommand> qcReport_;
    std::unique_ptr<DCPExportCommand> dcpExport_;
    std::unique_ptr<VideoExportCommands> videoExports_;
    std::unique_ptr<ExportSheetPresenter> burnedInSheet_;
    std::unique_ptr<ExportSheetPresenter> overlayMovieSheet_;
    std::unique_ptr<ExportSheetPresenter> tiffSheet_;
    std::unique_ptr<FindBarCommands> findBarCommands_;
    // Its transfers stop when the window goes; the commands over it go first.
    std::unique_ptr<AIWindowSession> aiSession_;
    std::unique_ptr<AIReviewCommand> aiReviewCommand_;
    std::unique_ptr<AIReviewIssueCommands> aiReviewIssues_;
    std::unique_ptr<AIRewriteCommand> aiRewriteCommand_;
    std::unique_ptr<AITranslationCommand> aiTranslation_;
    std::unique_ptr<AIProposalCommands> aiProposals_;
    std::unique_ptr<WindowKeyTarget> keyTarget_;
    std::unique_ptr<WindowKeyMonitor> keyMonitor_;
};

} // namespace Shotmark
