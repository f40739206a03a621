// The command record the document window offers its menus.
#include "Shotmark/window/ContentView.h"

#include "FramewrightPlayer/DetachedVideoManager.h"
#include "Shotmark/analysis/ShotmarkViewModel.h"
#include "Shotmark/document/SubtitleProject.h"

namespace Shotmark {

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
