// The subtitle list beside the video: what it shows comes from the project, the window's selection
// and its validation results; clicks and seeks come back to the window.
#include "Shotmark/window/ContentView.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/list/SubtitleListView.h"
#include "Shotmark/window/EntryClick.h"

namespace Shotmark {

QWidget* ContentView::buildListPanel(QWidget* parent) {
    list_ = new SubtitleListView(*project_, undoCoordinator_.get(), parent);
    list_->setObjectName("subtitleList");
    list_->setAccessibleName("subtitleList");
    list_->setActiveTracker(&activeTracker_);
    using Field = SubtitleProject::Field;
    for (Field field : {Field::entries, Field::ataaProfile, Field::isFreeBurnMode, Field::speakerColorMap})
        panelConnections_.push_back(project_->observe(field, [this] { refreshList(); }));
    for (auto field : {WindowState::Field::selectedIDs, WindowState::Field::editMode})
        panelConnections_.push_back(windowState_.observe(field, [this] { refreshList(); }));
    panelConnections_.push_back(
        windowState_.observe(WindowState::Field::listScrollRequest, [this] { serveListScrollRequest(); }));
    panelConnections_.push_back(validation_->changed().connect([this] { refreshList(); }));
    refreshList();
    return list_;
}

void ContentView::refreshList() {
    SubtitleListModel::Inputs inputs;
    inputs.entries = project_->entries();
    inputs.selectedIDs = windowState_.selectedIDs();
    inputs.validations = &validation_->validations();
    inputs.profile = project_->ataaProfile();
    inputs.speakerColorMap = project_->speakerColorMap();
    inputs.isFreeBurnMode = project_->isFreeBurnMode();
    inputs.editMode = windowState_.editMode();
    inputs.findReplace = &findReplace_;
    SubtitleListActions actions;
    actions.onSelect = [this](std::int64_t index, ClickModifiers modifiers) {
        handleEntryClick(index, modifiers.shift, modifiers.command);
    };
    actions.onSeekTo = [this](const Platform::Uuid& id) {
        if (const auto entry = project_->entry(id)) playerVM_->seek(entry->timeStart);
    };
    actions.onDeselectAll = [this] { windowState_.setSelectedIDs({}); };
    actions.onTextEdit = [this](std::int64_t index) { validation_->schedulePartialValidation(index); };
    list_->setInputs(SubtitleListModel(std::move(inputs)), std::move(actions));
}

void ContentView::handleEntryClick(std::int64_t index, bool shift, bool command) {
    const auto& entries = project_->entries();
    EntryClick click = EntryClick::apply(entries, windowState_.selectedIDs(), windowState_.lastClickedIndex(),
                                         index, shift, command);
    if (click.isPlainClick && settings_.flag(WindowSettings::Flag::seekOnSelect)) {
        playerVM_->seek(entries[static_cast<std::size_t>(index)].timeStart);
        windowState_.suppressTimelineFollow();
    }
    windowState_.setSelectedIDs(std::move(click.selectedIDs));
    windowState_.setLastClickedIndex(click.lastClickedIndex);
}

void ContentView::serveListScrollRequest() {
    const auto& request = windowState_.listScrollRequest();
    if (!request) return;
    constexpr double centre = 0.5;
    if (const auto offset = list_->offsetShowing(request->id, centre)) list_->setOffset(*offset);
}

} // namespace Shotmark
