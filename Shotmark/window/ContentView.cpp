#include "Shotmark/window/ContentView.h"

#include "FramewrightCore/Typography.h"
#include "FramewrightPlayer/DetachedVideoManager.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "FramewrightPlayer/PlayheadAccelerator.h"
#include "Platform/Defaults.h"
#include "Platform/UndoManager.h"
#include "Shotmark/ai/AIReviewPanel.h"
#include "Shotmark/ai/AIReviewState.h"
#include "Shotmark/ai/AIRewriteState.h"
#include "Shotmark/ai/AIWindowSession.h"
#include "Shotmark/analysis/ShotmarkViewModel.h"
#include "Shotmark/analysis/WaveformViewModel.h"
#include "Shotmark/commands/AIProposalCommands.h"
#include "Shotmark/commands/AIReviewCommand.h"
#include "Shotmark/commands/AIReviewIssueCommands.h"
#include "Shotmark/commands/AIRewriteCommand.h"
#include "Shotmark/commands/AITranslationCommand.h"
#include "Shotmark/commands/AppNotifierPort.h"
#include "Shotmark/commands/DCPExportCommand.h"
#include "Shotmark/commands/FindBarCommands.h"
#include "Shotmark/commands/PlayerViewModelPort.h"
#include "Shotmark/commands/QCReportCommand.h"
#include "Shotmark/commands/QtMediaAnalysisPort.h"
#include "Shotmark/commands/VideoExportCommands.h"
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/SubtitleStyleStore.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/list/FindReplaceCommands.h"
#include "Shotmark/list/SubtitleListView.h"
#include "Shotmark/project/ProjectMediaCommands.h"
#include "Shotmark/window/AppNoteToast.h"
#include "Shotmark/window/ExportSheetPresenter.h"
#include "Shotmark/window/WindowKeyMonitor.h"
#include "Shotmark/window/WindowKeyTarget.h"
#include "Shotmark/window/WindowSizeTracker.h"
#include "Shotmark/window/WindowTimeline.h"
#include "Shotmark/window/WindowWaveformArea.h"

#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QStackedLayout>
#include <QWindow>

#include <algorithm>

namespace Shotmark {

namespace {
constexpr int toastPadding = 20;
constexpr int toastSlideMilliseconds = 250;
} // namespace

ContentView::ContentView(std::shared_ptr<SubtitleProject> project, std::optional<Path> fileURL,
                         std::shared_ptr<Platform::UndoManager> undoManager, AIServices& ai,
                         Platform::Scheduler& scheduler, Platform::Clock& clock, WindowPorts ports,
                         QWidget* parent)
    : QWidget(parent), project_(std::move(project)), fileURL_(std::move(fileURL)),
      undoManager_(std::move(undoManager)), ai_(ai), scheduler_(scheduler), clock_(clock),
      notifier_(scheduler), undoCoordinator_(std::make_unique<UndoCoordinator>(scheduler)),
      playerVM_(std::make_unique<FramewrightPlayer::PlayerViewModel>()),
      playheadAccel_(std::make_unique<FramewrightPlayer::PlayheadAccelerator>()),
      waveformVM_(std::make_unique<WaveformViewModel>()), shotmarkVM_(std::make_unique<ShotmarkViewModel>()),
      listScroller_(clock, scheduler),
      detachedVideo_(std::make_unique<FramewrightPlayer::DetachedVideoManager>()) {
    validation_ = std::make_unique<ValidationCaches>(
        *project_,
        [player = playerVM_.get()]() -> std::optional<double> {
            if (player->duration() > 0) return player->duration();
            return std::nullopt;
        },
        scheduler);
    // A long list is validated while the window is built; the window waits for it when it appears.
    validation_->prepareFullPass();
    buildCommands(std::move(ports));
    setMinimumSize(minimumWidth, minimumHeight);
    auto* stack = new QStackedLayout(this);
    stack->setStackingMode(QStackedLayout::StackAll);
    contentStack_ = new QWidget(this);
    stack->addWidget(contentStack_);
    buildPanels();

    new WindowSizeTracker(*this, savedWindowSize(),
                          {[this](QSize size) {
                               windowContentSize_ = size;
                               captureViewState();
                           },
                           [this](bool resizing) { isLiveResizing_ = resizing; },
                           {}},
                          scheduler);
    buildToast();
    uiScaleConnection_ = Platform::Defaults::standard().observe(FramewrightCore::Typography::kOffsetKey,
                                                                [this] { uiScaleChanged(); });
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) settings_.carryOverAIKeyFlag();
    });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focus) {
        if (focus != nullptr && focus == window()->windowHandle()) publishLetterbox();
    });
    observeCommandSources();
    observePlayback();
    observeMediaNotices();
    connect(playerVM_.get(), &FramewrightPlayer::PlayerViewModel::isMutedChanged, this,
            &ContentView::captureViewState);
    detachedVideo_->onFrameChanged = [this](QRect frame) {
        detachedVideoFrame_ = frame;
        captureViewState();
    };
    connect(detachedVideo_.get(), &FramewrightPlayer::DetachedVideoManager::isDetachedChanged, this, [this] {
        captureViewState();
        invalidateAppActions();
    });
}

void ContentView::buildToast() {
    delete toast_;
    toast_ = new AppNoteToast(
        notifier_,
        [this] {
            if (const AppNote* current = notifier_.currentNote()) notifier_.dismiss(current->id);
        },
        this);
    connect(toast_, &AppNoteToast::refreshed, this, [this] { placeToast(true); });
    toastShown_ = false;
    placeToast(false);
}

// Views take their text sizes when they are built: a new interface size builds the toast and an open
// review panel again (the list and the bars follow it themselves), and the window appears anew, as
// when it was first shown.
void ContentView::uiScaleChanged() {
    buildToast();
    if (aiReviewPanel_ != nullptr) {
        dropAIReviewPanel();
        presentAIReviewPanel();
    }
    if (isVisible()) onAppearSetup();
}

ContentView::~ContentView() {
    // Leaving the screen moves the focus, and a field that loses it still reads and writes the
    // project: that happens here, while the members stand, not in QWidget's destructor after them.
    hide();
    // The panel goes before the review state and the commands it calls.
    delete aiReviewPanel_;
    // The detached window closes with this one, without telling a window that is going away.
    detachedVideo_->disconnect(this);
    detachedVideo_->onFrameChanged = nullptr;
    // The list outlives the driver it scrolls with: its child widgets go after the members.
    listScroller_.setSurface(nullptr);
    list_->setScrollDriver(nullptr);
    // A measurement of this window's letterbox that will never end must not keep the shared style
    // unready: every window would hide its subtitles. Another window measuring sets its own when done.
    SubtitleStyleStore::shared().setLetterboxReady(true);
}

QString ContentView::windowTitle(const std::optional<Path>& fileURL) {
    const QString product = QStringLiteral("Shotmark");
    if (!fileURL) return product;
    return product + QStringLiteral(" — ") + QString::fromStdString(fileURL->stem().string());
}

void ContentView::setFileURL(std::optional<Path> fileURL) {
    if (fileURL_ == fileURL) return;
    fileURL_ = std::move(fileURL);
    project_->setProjectFileURL(fileURL_);
    if (fileURL_ && onFileShown_) onFileShown_(*fileURL_);
    Q_EMIT titleChanged(windowTitle(fileURL_));
}

void ContentView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    onAppearSetup();
}

void ContentView::onAppearSetup() {
    setUpOnAppear();
    if (fileURL_ && onFileShown_) onFileShown_(*fileURL_);
}

void ContentView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeToast(false);
    placeCinemaControls();
}

void ContentView::placeToast(bool animated) {
    const bool hasNote = notifier_.currentNote() != nullptr;
    const bool appearing = hasNote && !toastShown_;
    toastShown_ = hasNote;
    if (!hasNote) return;
    toast_->adjustSize();
    // Inside the window whatever its size: a card taller than the room left keeps its top in view.
    const QPoint target(std::max(0, width() - toast_->width() - toastPadding),
                        std::max(0, height() - toast_->height() - toastPadding));
    if (!animated || !appearing) {
        toast_->move(target);
        return;
    }
    // A new note slides in from the bottom edge.
    auto* slide = new QPropertyAnimation(toast_, "pos", toast_);
    slide->setDuration(toastSlideMilliseconds);
    slide->setStartValue(QPoint(target.x(), height()));
    slide->setEndValue(target);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace Shotmark

#include "moc_ContentView.cpp"
