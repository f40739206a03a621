// The command record the document window offers its menus, made from the window's commands and its
// own switches.
#include "Shotmark/window/ContentView.h"

#include "FramewrightPlayer/DetachedVideoManager.h"
#include "FramewrightPlayer/PlayerViewModel.h"
#include "Platform/Defaults.h"
#include "Platform/UndoManager.h"
#include "Shotmark/analysis/ShotmarkViewModel.h"
#include "Shotmark/commands/AIReviewCommand.h"
#include "Shotmark/commands/AITranslationCommand.h"
#include "Shotmark/commands/AppNotifierPort.h"
#include "Shotmark/commands/DCPExportCommand.h"
#include "Shotmark/commands/DCPExportDialog.h"
#include "Shotmark/commands/FindBarCommands.h"
#include "Shotmark/commands/PlayerViewModelPort.h"
#include "Shotmark/commands/QCReportCommand.h"
#include "Shotmark/commands/QtClipboardPort.h"
#include "Shotmark/commands/QtConfirmPort.h"
#include "Shotmark/commands/QtDesktopPort.h"
#include "Shotmark/commands/QtFileChooserPort.h"
#include "Shotmark/commands/QtMediaAnalysisPort.h"
#include "Shotmark/commands/QtProgressPort.h"
#include "Shotmark/commands/StartingFolderChooser.h"
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/export/QCReportPDFPrinter.h"
#include "Shotmark/services/KeyBindingManager.h"
#include "Shotmark/toolbar/MainToolbar.h"
#include "Shotmark/window/WindowKeyMonitor.h"
#include "Shotmark/window/WindowKeyTarget.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Shotmark {

namespace {
constexpr double returnResumeDelay = 0.5;
} // namespace

// Builds in order of dependence: ports first, then the command context over them, then the
// commands that take this context, and last the key handling that calls the commands. A step moved
// up would dereference a pointer that is still null, for example commands_->context in the QC
// report.
void ContentView::buildCommands(WindowPorts ports) {
    ports_ = std::move(ports);
    // A port handed in by the caller is kept; the Qt versions here and below only fill the gaps.
    if (!ports_.fileChooser) ports_.fileChooser = std::make_unique<QtFileChooserPort>(this);
    // Wraps the chooser port, so the port must be settled first. The command context and the
    // default DCP dialog are given this wrapper and not the bare port.
    fileChooser_ = std::make_unique<StartingFolderChooser>(
        *ports_.fileChooser, *project_, Platform::Defaults::standard(), StartingFolderChooser::userHome());
    if (!ports_.confirm) ports_.confirm = std::make_unique<QtConfirmPort>(this);
    if (!ports_.clipboard) ports_.clipboard = std::make_unique<QtClipboardPort>();
    if (!ports_.desktop) ports_.desktop = std::make_unique<QtDesktopPort>();
    if (!ports_.reportPrinter) ports_.reportPrinter = std::make_unique<QCReportPDFPrinter>();
    if (!ports_.progress) ports_.progress = std::make_unique<QtProgressPort>(this);
    if (!ports_.dcpDialog) ports_.dcpDialog = std::make_unique<QtDCPExportDialogPort>(*fileChooser_, this);
    // These three are not among the ports a caller can supply: they are built over the window's
    // own player, notifier and analysis objects.
    playerPort_ = std::make_unique<PlayerViewModelPort>(*playerVM_);
    notifierPort_ = std::make_unique<AppNotifierPort>(notifier_);
    analysisPort_ = std::make_unique<QtMediaAnalysisPort>(*waveformVM_, *shotmarkVM_);
    // The context is filled by position, so the order of these arguments has to follow its
    // declaration; a new service must go in at the same place in both.
    commands_ = std::make_unique<WindowCommands>(
        CommandContext{*project_, *undoCoordinator_, windowState_, settings_, activeTracker_, *validation_,
                       *playerPort_, *notifierPort_, *ports_.clipboard, *fileChooser_, *ports_.confirm,
                       *ports_.desktop, *analysisPort_, clock_});
    qcReport_ =
        std::make_unique<QCReportCommand>(commands_->context, *ports_.reportPrinter, *ports_.progress);
    dcpExport_ = std::make_unique<DCPExportCommand>(commands_->context, *ports_.dcpDialog);
    buildVideoExports();
    findBarCommands_ = std::make_unique<FindBarCommands>(findReplace_);
    buildProjectMedia();
    // The exports part of commands_ exists before qcReport_, which itself needs the context, so
    // the report reaches it afterwards as a closure. The menu's generateQCReport ends in the same
    // call.
    commands_->exports.setGenerateQCReport([this] { qcReport_->generateQCReport(); });
    // Needs commands_ for its context and navigation, and goes on to build the AI actions as well.
    // The menu closures for review and translation rely on both.
    buildAIReview();
    // The window's keys go to its commands before the menus and views see them.
    keyTarget_ = std::make_unique<WindowKeyTarget>(*this);
    keyMonitor_ = std::make_unique<WindowKeyMonitor>(*this, *keyTarget_, KeyBindingManager::shared(),
                                                     Platform::Defaults::standard());
    // Target and monitor need each other: the monitor takes the target when it is built, and the
    // target learns of the monitor only here.
    keyTarget_->setMonitor(keyMonitor_.get());
}

// A copy: a closure of the record may make the window drop its cached one while it runs.
AppActions ContentView::appActions() {
    // Built on the first request after an invalidation, then reused until the next one, so
    // repeated reads by the menus cost no rebuild.
    if (!cachedAppActions_) cachedAppActions_ = makeAppActions();
    return *cachedAppActions_;
}

// The record mixes two kinds of content. Its closures act on the window as it is when they run,
// while its flags are values read now, which age until invalidateAppActions drops the record.
AppActions ContentView::makeAppActions() {
    AppActions record;
    bindFileActions(record);
    bindEditActions(record);
    bindToolActions(record);
    bindViewActions(record);
    bindExportActions(record);
    readAppActionFlags(record);
    return record;
}

// The closures capture the command object or the window and never the record, so they keep working
// in copies of it. Commands held directly by the window, such as the DCP export, are reached
// through this.
void ContentView::bindFileActions(AppActions& record) {
    WindowCommands& commands = *commands_;
    record.openVideo = [&commands] { commands.media.chooseVideo(); };
    record.importSubtitles = [&commands] { commands.subtitleImport.importSubtitles(); };
    record.exportSRT = [&commands] { commands.exports.exportSRT(); };
    record.exportWebVTT = [&commands] { commands.exports.exportWebVTT(); };
    record.exportTTML = [&commands] { commands.exports.exportTTML(); };
    record.exportEBUSTL = [&commands] { commands.exports.exportEBUSTL(); };
    record.exportDCPInterop = [this] { dcpExport_->exportDCP(); };
    record.importAudio = [&commands] { commands.audio.importExternalAudio(); };
    record.importEDL = [&commands] { commands.exports.importEDL(); };
    record.exportEDL = [&commands] { commands.exports.exportEDL(); };
    record.generateQCReport = [this] { qcReport_->generateQCReport(); };
}

void ContentView::bindEditActions(AppActions& record) {
    WindowCommands& commands = *commands_;
    record.addSubtitle = [&commands] { commands.editing.addSubtitle(); };
    record.fixTiming = [&commands] { commands.timing.fixTiming(); };
    record.fixAllTiming = [&commands] { commands.timing.fixAllTimings(); };
    record.mergeSubtitles = [&commands] { commands.selection.mergeSelectedSubtitles(); };
    record.duplicateSelection = [&commands] { commands.editing.duplicateSubtitles(); };
    record.deleteSelection = [&commands] { commands.editing.deleteSubtitles(); };
    record.copySubtitles = [&commands] { commands.clipboard.copySubtitles(); };
    record.cutSubtitles = [&commands] { commands.clipboard.cutSubtitles(); };
    record.pasteSubtitles = [&commands] { commands.clipboard.pasteSubtitles(); };
    record.copySubtitlesText = [&commands] { commands.clipboard.copySubtitlesAsText(); };
    record.pasteTextIntoSubtitle = [&commands] { commands.clipboard.pasteText(); };
    record.selectAll = [&commands] { commands.editing.selectAll(); };
    record.toggleFind = [this] { findBarCommands_->toggleFindBar(); };
    record.toggleFindReplace = [this] { findBarCommands_->showFindReplace(); };
    // The second argument is false here and for findPrevious: stepping through matches from the
    // record selects and scrolls but leaves the playhead where it is.
    record.findNext = [this] { navigateFindMatch(false, false); };
    record.findPrevious = [this] { navigateFindMatch(true, false); };
    record.toggleAIReview = [this] { aiReviewCommand_->runAIReview(); };
    record.translateSubtitles = [this] { aiTranslation_->aiTranslateSelection(); };
    record.setSpeakerOnSelection = [&commands](const std::string& speaker) {
        commands.properties.setSpeakerOnSelection(speaker);
    };
    // An empty optional is passed on as it is, so the absence of a color reaches the command too
    // and is not filtered out here.
    record.setColorOnSelection = [&commands](const std::optional<CodableColor>& color) {
        commands.properties.setColorOnSelection(color);
    };
    record.setKindOnSelection = [&commands](SubtitleEntryKind kind) {
        commands.properties.setKindOnSelection(kind);
    };
    // The pending shift is set in the toolbar's popover; in cinema mode that is the cinema controls'.
    record.showOffset = [this] { (videoFocused() ? cinemaToolbar_ : toolbar_)->toggleTimeOffsetPopover(); };
    record.fichiersProjet = [this] { openProjectFilesPopover(); };
}

// Most of these forward to a command unchanged. The last three read the player, the window state
// or the project at the moment of the call, so they do not depend on how old the record is.
void ContentView::bindToolActions(AppActions& record) {
    WindowCommands& commands = *commands_;
    record.prevIssue = [&commands] { commands.issues.goToPreviousIssue(); };
    record.nextIssue = [&commands] { commands.issues.goToNextIssue(); };
    record.prevCutSafety = [&commands] { commands.issues.seekToPreviousCutSafetyIssue(); };
    record.nextCutSafety = [&commands] { commands.issues.seekToNextCutSafetyIssue(); };
    record.detectShotmarks = [&commands](float sensitivity) {
        commands.cutDetection.detectCuts(sensitivity);
    };
    record.clearCutPoints = [&commands] { commands.cuts.clearAllCuts(); };
    record.addCutAtPlayhead = [&commands] { commands.cuts.addCutAtPlayhead(); };
    record.removeCutAtPlayhead = [&commands] { commands.cuts.removeCutNearPlayhead(); };
    record.setLoopIn = [&commands] { commands.loops.setLoopIn(); };
    record.setLoopOut = [&commands] { commands.loops.setLoopOut(); };
    record.returnToPlayhead = [this] {
        // The start time is asked for when the action runs; captured at binding, it would send the
        // user back to an earlier playback.
        commands_->navigation.seekAndReAnchor(playerVM_->playbackStartTime(), returnResumeDelay, true);
    };
    record.toggleNorms = [this] {
        // In free burn mode the switch does nothing and ataaLock keeps its value.
        if (!project_->isFreeBurnMode()) windowState_.setAtaaLock(!windowState_.ataaLock());
    };
    // Free burn is no undo step, but the document has changed and is saved with it.
    record.toggleFreeBurnMode = [this] {
        project_->setIsFreeBurnMode(!project_->isFreeBurnMode());
        undoManager_->markEdited();
    };
}

// Edit mode is kept in the window state and the four inverted flags in the settings. Both are
// observed in observeCommandSources, so a closure only changes the value and the record follows by
// itself.
void ContentView::bindViewActions(AppActions& record) {
    using Flag = WindowSettings::Flag;
    record.toggleEditMode = [this] { windowState_.setEditMode(!windowState_.editMode()); };
    record.toggleAutoFollow = [this] { invert(Flag::autoFollow); };
    record.toggleMinimap = [this] { invert(Flag::showMinimap); };
    record.toggleSectionBar = [this] { invert(Flag::showSectionBar); };
    record.toggleSubtitlesOnVideo = [this] { invert(Flag::showSubtitlesOnVideo); };
    record.toggleVideoHidden = [this] { toggleVideoHidden(); };
    record.toggleDetachedVideo = [this] { toggleDetachedVideo(); };
}

// A flag added here also needs its source observed in observeCommandSources; otherwise the menus
// keep the old value until something else happens to drop the record.
void ContentView::readAppActionFlags(AppActions& record) {
    using Flag = WindowSettings::Flag;
    const SubtitleProject& project = *project_;
    const WindowCommands& commands = *commands_;
    record.canMerge = commands.selection.canMergeSelection();
    // Two separate questions to the clipboard: this one asks for subtitles, the next for content
    // that can be pasted as text, so one may be offered without the other.
    record.canPaste = commands.clipboard.pasteboardHasSubtitles();
    record.canPasteText = commands.clipboard.pasteboardHasPasteableContent();
    record.isFreeBurnMode = project.isFreeBurnMode();
    record.isDetectingCuts = shotmarkVM_->isDetecting();
    record.hasCutPoints = !project.cutPoints().empty();
    record.normsEnabled = windowState_.ataaLock();
    record.showSubtitlesOnVideo = settings_.flag(Flag::showSubtitlesOnVideo);
    record.hasEntries = !project.entries().empty();
    record.hasSelection = !windowState_.selectedIDs().empty();
    record.hasVideo = project.videoURL().has_value();
    // Either source is enough: a project with only an audio file has hasVideo false and hasMedia
    // true.
    record.hasMedia = project.videoURL() || project.audioOnlyURL();
    // The AI items are offered while the AI tools are on; the commands themselves tell a user
    // without a key how to add one.
    record.hasAIKey = settings_.flag(Flag::showAITools);
    record.smeEnabled = project.ataaProfile().smeEnabled;
    record.smeExtendedEnabled = project.ataaProfile().smeExtendedEnabled;
    record.editMode = windowState_.editMode();
    record.autoFollow = settings_.flag(Flag::autoFollow);
    record.showMinimap = settings_.flag(Flag::showMinimap);
    record.showSectionBar = settings_.flag(Flag::showSectionBar);
    record.videoHidden = windowState_.videoHidden();
    record.isDetached = detachedVideo_->isDetached();
}

// The match becomes the selection and the list shows it; the keyboard's step also seeks to it.
void ContentView::navigateFindMatch(bool backwards, bool seekToMatch) {
    if (backwards)
        findReplace_.previousMatch();
    else
        findReplace_.nextMatch();
    // Read after the step, so it is the new match. Without one, the selection, the list and the
    // playhead all stay as they were.
    const auto match = findReplace_.currentMatch();
    if (!match) return;
    // Replaces the whole selection with the one subtitle: with five selected, a step leaves just
    // the match's own. The selection is set before the list is asked to scroll to it.
    windowState_.setSelectedIDs({match->entryID});
    commands_->navigation.scrollListToSelection(match->entryID);
    if (!seekToMatch) return;
    // The match holds an ID, so the subtitle is looked up in the project and the seek is skipped
    // if it is not there. The target is the start of the subtitle, wherever in its text the match
    // lies.
    if (const auto entry = project_->entry(match->entryID)) playerVM_->seek(entry->timeStart);
}

void ContentView::toggleDetachedVideo() {
    if (detachedVideo_->isDetached()) {
        detachedVideo_->reattach();
        return;
    }
    // A video in its own window must not also count as hidden. arrangeVideoArea shows the list
    // alone if either holds, so a flag left set would keep the picture away after reattaching.
    windowState_.setVideoHidden(false);
    detachVideo(std::nullopt);
}

// Going through setFlag is what lets the observers see the change; the flags inverted here are all
// watched in observeCommandSources, which gives the menus a new record.
void ContentView::invert(WindowSettings::Flag flag) {
    settings_.setFlag(flag, !settings_.flag(flag));
}

// Every source of a flag of the record makes it anew, so that the menus always show the window's
// current state.
void ContentView::observeCommandSources() {
    using Flag = WindowSettings::Flag;
    using Field = SubtitleProject::Field;
    auto invalidate = [this] { invalidateAppActions(); };
    // These are the settings flags readAppActionFlags reads; the two lists have to be kept in
    // step.
    for (Flag flag : {Flag::autoFollow, Flag::showMinimap, Flag::showSectionBar, Flag::showSubtitlesOnVideo,
                      Flag::showAITools})
        commandSourceConnections_.push_back(settings_.observe(flag, invalidate));
    // The profile is here for the two SME flags, the cut points for hasCutPoints, and the two URLs
    // for hasVideo and hasMedia.
    for (Field field :
         {Field::isFreeBurnMode, Field::cutPoints, Field::videoURL, Field::audioOnlyURL, Field::ataaProfile})
        commandSourceConnections_.push_back(project_->observe(field, invalidate));
    // The selection decides both hasSelection and canMerge; the other three fields are each copied
    // into a flag of their own.
    for (auto field : {WindowState::Field::selectedIDs, WindowState::Field::ataaLock,
                       WindowState::Field::editMode, WindowState::Field::videoHidden})
        commandSourceConnections_.push_back(windowState_.observe(field, invalidate));
    // The starting value for the comparison below; without it the first edit of a text could pass
    // for a change in number.
    entryCount_ = project_->entries().size();
    commandSourceConnections_.push_back(project_->observe(Field::entries, [this] {
        // The entries field also reports edits that leave the number alone. Going from 120 to 120
        // keeps the record, from 120 to 119 drops it, so typing in a subtitle does not rebuild the
        // menus.
        if (project_->entries().size() == entryCount_) return;
        entryCount_ = project_->entries().size();
        invalidateAppActions();
    }));
    // Detection reports through a Qt signal and not through observe. With this as the receiver, Qt
    // ends the connection when the window's view is destroyed.
    connect(shotmarkVM_.get(), &ShotmarkViewModel::isDetectingChanged, this,
            &ContentView::invalidateAppActions);
    // What can be pasted: the clipboard changed, or the user comes back from another program.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &ContentView::invalidateAppActions);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        // The signal also comes when the program loses the foreground; only the return to it
        // matters here.
        if (state == Qt::ApplicationActive) invalidateAppActions();
    });
}

void ContentView::invalidateAppActions() {
    // Dropped before the signal goes out: a receiver that calls appActions() at once must get a
    // new record, and in the other order it would be handed the old one. Nothing is rebuilt here,
    // so several changes in a row cost no more than the records actually asked for.
    cachedAppActions_.reset();
    Q_EMIT appActionsInvalidated();
}

} // namespace Shotmark
