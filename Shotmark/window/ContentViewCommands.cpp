// The command record the document window offers its menus.
#include "Shotmark/window/ContentView.h"

#include "FramewrightPlayer/DetachedVideoManager.h"
#include "Shotmark/analysis/ShotmarkViewModel.h"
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
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/export/QCReportPDFPrinter.h"

namespace Shotmark {

void ContentView::buildCommands(WindowPorts ports) {
    ports_ = std::move(ports);
    if (!ports_.fileChooser) ports_.fileChooser = std::make_unique<QtFileChooserPort>(this);
    if (!ports_.confirm) ports_.confirm = std::make_unique<QtConfirmPort>(this);
    if (!ports_.clipboard) ports_.clipboard = std::make_unique<QtClipboardPort>();
    if (!ports_.desktop) ports_.desktop = std::make_unique<QtDesktopPort>();
    if (!ports_.reportPrinter) ports_.reportPrinter = std::make_unique<QCReportPDFPrinter>();
    if (!ports_.dcpDialog)
        ports_.dcpDialog = std::make_unique<QtDCPExportDialogPort>(*ports_.fileChooser, this);
    playerPort_ = std::make_unique<PlayerViewModelPort>(*playerVM_);
    notifierPort_ = std::make_unique<AppNotifierPort>(notifier_);
    analysisPort_ = std::make_unique<QtMediaAnalysisPort>(*waveformVM_, *shotmarkVM_);
    commands_ = std::make_unique<WindowCommands>(
        CommandContext{*project_, *undoCoordinator_, windowState_, settings_, activeTracker_, *validation_,
                       *playerPort_, *notifierPort_, *ports_.clipboard, *ports_.fileChooser, *ports_.confirm,
                       *ports_.desktop, *analysisPort_, clock_});
    qcReport_ = std::make_unique<QCReportCommand>(commands_->context, *ports_.reportPrinter);
    dcpExport_ = std::make_unique<DCPExportCommand>(commands_->context, *ports_.dcpDialog);
    findBarCommands_ = std::make_unique<FindBarCommands>(findReplace_);
    commands_->exports.setGenerateQCReport([this] { qcReport_->generateQCReport(); });
}

const AppActions& ContentView::appActions() {
    if (!cachedAppActions_) cachedAppActions_ = makeAppActions();
    return *cachedAppActions_;
}

AppActions ContentView::makeAppActions() {
    using Flag = WindowSettings::Flag;
    const SubtitleProject& project = *project_;
    AppActions record;
    record.isFreeBurnMode = project.isFreeBurnMode();
    record.toggleFreeBurnMode = [this] { project_->setIsFreeBurnMode(!project_->isFreeBurnMode()); };
    record.isDetectingCuts = shotmarkVM_->isDetecting();
    record.hasCutPoints = !project.cutPoints().empty();
    record.toggleAutoFollow = [this] { invert(Flag::autoFollow); };
    record.toggleMinimap = [this] { invert(Flag::showMinimap); };
    record.toggleSectionBar = [this] { invert(Flag::showSectionBar); };
    record.toggleSubtitlesOnVideo = [this] { invert(Flag::showSubtitlesOnVideo); };
    record.toggleDetachedVideo = [this] { toggleDetachedVideo(); };
    record.isDetached = detachedVideo_->isDetached();
    record.showSubtitlesOnVideo = settings_.flag(Flag::showSubtitlesOnVideo);
    record.hasEntries = !project.entries().empty();
    record.hasVideo = project.videoURL().has_value();
    record.hasMedia = project.videoURL() || project.audioOnlyURL();
    // The AI commands themselves tell a user without a key how to add one.
    record.hasAIKey = true;
    record.smeEnabled = project.ataaProfile().smeEnabled;
    record.smeExtendedEnabled = project.ataaProfile().smeExtendedEnabled;
    record.autoFollow = settings_.flag(Flag::autoFollow);
    record.showMinimap = settings_.flag(Flag::showMinimap);
    record.showSectionBar = settings_.flag(Flag::showSectionBar);
    return record;
}

void ContentView::toggleDetachedVideo() {
    if (detachedVideo_->isDetached())
        detachedVideo_->reattach();
    else
        detachVideo(std::nullopt);
}

void ContentView::invert(WindowSettings::Flag flag) {
    settings_.setFlag(flag, !settings_.flag(flag));
}

// Every source of a flag of the record makes it anew, so that the menus always show the window's
// current state.
void ContentView::observeCommandSources() {
    using Flag = WindowSettings::Flag;
    using Field = SubtitleProject::Field;
    auto invalidate = [this] { invalidateAppActions(); };
    for (Flag flag : {Flag::autoFollow, Flag::showMinimap, Flag::showSectionBar, Flag::showSubtitlesOnVideo})
        commandSourceConnections_.push_back(settings_.observe(flag, invalidate));
    for (Field field :
         {Field::isFreeBurnMode, Field::cutPoints, Field::videoURL, Field::audioOnlyURL, Field::ataaProfile})
        commandSourceConnections_.push_back(project_->observe(field, invalidate));
    entryCount_ = project_->entries().size();
    commandSourceConnections_.push_back(project_->observe(Field::entries, [this] {
        if (project_->entries().size() == entryCount_) return;
        entryCount_ = project_->entries().size();
        invalidateAppActions();
    }));
    connect(shotmarkVM_.get(), &ShotmarkViewModel::isDetectingChanged, this,
            &ContentView::invalidateAppActions);
}

void ContentView::invalidateAppActions() {
    cachedAppActions_.reset();
    Q_EMIT appActionsInvalidated();
}

} // namespace Shotmark
