// The subtitle list beside the video: what it shows comes from the project, the window's selection
// and its validation results; clicks and seeks come back to the window.
#include "Shotmark/window/ContentView.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "Shotmark/commands/AIRewriteCommand.h"
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/list/SmartFix.h"
#include "Shotmark/list/SubtitleListView.h"
#include "Shotmark/window/EntryClick.h"

namespace Shotmark {

// Feeds the subtitle list and carries out what the user does in it. Changes in the project, the
// window state and the validation results lead to refreshList, which hands the list a whole new
// model and a new set of actions instead of patching the old ones. The actions run window commands
// or change the window state; a click, for instance, sets the selection, whose observer refreshes
// the list again. Scroll requests take a separate path that only moves the offset. The project,
// commands_ and validation_ must exist before the panel is built.
QWidget* ContentView::buildListPanel(QWidget* parent) {
    list_ = new SubtitleListView(*project_, undoCoordinator_.get(), parent);
    list_->setObjectName("subtitleList");
    list_->setAccessibleName("subtitleList");
    list_->setActiveTracker(&activeTracker_);
    using Field = SubtitleProject::Field;
    // These four are the project fields refreshList reads. A new input taken from the project
    // needs its field added here, or the list goes on showing the old value.
    for (Field field : {Field::entries, Field::ataaProfile, Field::isFreeBurnMode, Field::speakerColorMap})
        panelConnections_.push_back(project_->observe(field, [this] { refreshList(); }));
    // A change of selection also has to rebuild the actions, because merging is offered or
    // withheld by it.
    for (auto field : {WindowState::Field::selectedIDs, WindowState::Field::editMode})
        panelConnections_.push_back(windowState_.observe(field, [this] { refreshList(); }));
    panelConnections_.push_back(
        windowState_.observe(WindowState::Field::listScrollRequest, [this] { serveListScrollRequest(); }));
    panelConnections_.push_back(validation_->changed().connect([this] { refreshList(); }));
    // A served request is cleared by the list itself while it lays out, so only a new one refreshes it.
    panelConnections_.push_back(windowState_.observe(WindowState::Field::subtitleFocusRequest, [this] {
        if (windowState_.subtitleFocusRequest()) refreshList();
    }));
    // The callbacks refer to the WindowCommands object directly, so it has to stay alive as long
    // as the list can call them.
    WindowCommands& commands = *commands_;
    list_->setEmptyStateActions(
        {.onImport = [&commands] { commands.subtitleImport.importSubtitles(); },
         .onNew = [&commands] { commands.editing.addSubtitle(); },
         // The new id names no subtitle, so the dropped ones are placed from the playhead on.
         .onDrop =
             [&commands](const std::vector<SubtitleEntry>& entries) {
                 commands.clipboard.insertSubtitles(entries, Platform::Uuid::random());
             }});
    refreshList();
    return list_;
}

// Gathers the list's inputs afresh on each call, so callers need not say what changed. It needs
// list_ and validation_ to be set.
void ContentView::refreshList() {
    SubtitleListModel::Inputs inputs;
    inputs.entries = project_->sharedEntries();
    inputs.selectedIDs = windowState_.selectedIDs();
    // The validation results and the find state go in by address, so validation_ and findReplace_
    // must outlive the model made from them.
    inputs.validations = &validation_->validations();
    inputs.profile = project_->ataaProfile();
    inputs.speakerColorMap = project_->speakerColorMap();
    inputs.isFreeBurnMode = project_->isFreeBurnMode();
    inputs.editMode = windowState_.editMode();
    inputs.findReplace = &findReplace_;
    // Without a pending request the focus stays unset. Once the list clears a served request
    // through clearFocusRequest, the observer in buildListPanel sees it empty and does not refresh
    // again.
    if (const auto& request = windowState_.subtitleFocusRequest())
        inputs.focusRequest = SubtitleListModel::FocusRequest{request->index, request->field};
    list_->setInputs(SubtitleListModel(std::move(inputs)), makeSubtitleListActions());
}

// What the cards ask of the window. The AI rewrite is offered while the AI tools are on; the cards
// leave out the controls of empty actions.
SubtitleListActions ContentView::makeSubtitleListActions() {
    WindowCommands& commands = *commands_;
    ListCardCommands& cards = commands.cards;
    SubtitleListActions actions;
    actions.onSetIn = [&commands](Platform::Uuid id) { commands.editing.modifyIn(id); };
    actions.onSetOut = [&commands](Platform::Uuid id) { commands.editing.modifyOut(id); };
    actions.onDelete = [&cards](Platform::Uuid id) { cards.deleteEntry(id); };
    actions.onInsertAfter = [&cards](Platform::Uuid id) { cards.insertEntryAfter(id); };
    actions.onSplit = [&cards](Platform::Uuid id) { cards.splitEntry(id); };
    // Settled when the actions are made: unless the selection can be merged, onMerge stays empty.
    if (commands.selection.canMergeSelection())
        actions.onMerge = [&commands] { commands.selection.mergeSelectedSubtitles(); };
    // The card's id is dropped, since fixTiming takes none; the card clicked does not choose what
    // is fixed.
    actions.onFixTiming = [&commands](Platform::Uuid) { commands.timing.fixTiming(); };
    actions.onSmartFix = [this](Platform::Uuid id) { smartFixEntry(id); };
    actions.onSuppressIssue = [&cards](std::int64_t index, const std::string& key) {
        cards.dismissWarning(index, key);
    };
    if (settings_.flag(WindowSettings::Flag::showAITools))
        actions.onAIRewrite = [this](Platform::Uuid id) { aiRewriteCommand_->aiRewriteEntry(id); };
    actions.onToggleItalic = [&commands] { commands.selection.toggleItalicOnSelection(); };
    actions.onSeekTo = [&cards](Platform::Uuid id) { cards.seekToEntry(id); };
    actions.onDoubleClick = [&cards](Platform::Uuid id) { cards.doubleClickEntry(id); };
    actions.onSelect = [this](std::int64_t index, ClickModifiers modifiers) {
        handleEntryClick(index, modifiers.shift, modifiers.command);
    };
    // An edit only schedules validation for that index. The results come back later through the
    // changed signal of validation_, which refreshes the list.
    actions.onTextEdit = [this](std::int64_t index) { validation_->schedulePartialValidation(index); };
    actions.onTabFromL2 = [&cards](std::int64_t index) { cards.focusNextEntryLine1(index); };
    actions.onBacktabFromL1 = [&cards](std::int64_t index) { cards.focusPreviousEntryLine2(index); };
    actions.forceScrollTo = [&commands](Platform::Uuid id) { commands.navigation.scrollListToSelection(id); };
    actions.onSwapContent = [&commands](Platform::Uuid dragged, Platform::Uuid target) {
        commands.editing.swapSubtitles(dragged, target);
    };
    actions.onInsertFromDrag = [&commands](const std::vector<SubtitleEntry>& entries, Platform::Uuid target) {
        commands.clipboard.insertSubtitles(entries, target);
    };
    actions.onDeselectAll = [this] { windowState_.setSelectedIDs({}); };
    actions.clearFocusRequest = [this] { windowState_.clearSubtitleFocusRequest(); };
    return actions;
}

void ContentView::smartFixEntry(Platform::Uuid id) {
    // The context is filled by position. Its last two callbacks have the same form and differ only
    // in the kind of note they post, info first and error second, so swapping them would still
    // compile.
    SmartFix::Context context{*project_,
                              *undoCoordinator_,
                              windowState_.selectedIDs(),
                              validation_->validations(),
                              commands_->context.effectiveDuration(),
                              [this](const std::string& title, const std::optional<std::string>& message) {
                                  notifier_.post(title, message, AppNote::Kind::info);
                              },
                              [this](const std::string& title, const std::optional<std::string>& message) {
                                  notifier_.post(title, message, AppNote::Kind::error);
                              }};
    SmartFix::run(context, id);
}

void ContentView::handleEntryClick(std::int64_t index, bool shift, bool command) {
    const auto& entries = project_->entries();
    // The new selection is worked out from the old one, the last clicked index and the modifier
    // keys, and is kept in click until it is stored at the end.
    EntryClick click = EntryClick::apply(entries, windowState_.selectedIDs(), windowState_.lastClickedIndex(),
                                         index, shift, command);
    // Only a plain click moves the playhead, and only while seekOnSelect is on; other clicks just
    // change the selection.
    if (click.isPlainClick && settings_.flag(WindowSettings::Flag::seekOnSelect)) {
        playerVM_->seek(entries[static_cast<std::size_t>(index)].timeStart);
        windowState_.suppressTimelineFollow();
    }
    // Storing the selection sets off refreshList through its observer. The last clicked index is
    // not among the list's inputs, so it can follow; the next click is worked out from it.
    windowState_.setSelectedIDs(std::move(click.selectedIDs));
    windowState_.setLastClickedIndex(click.lastClickedIndex);
}

void ContentView::serveListScrollRequest() {
    const auto& request = windowState_.listScrollRequest();
    // The observer passes on a change of the request, not its value, so an empty one has to be
    // turned away here.
    if (!request) return;
    constexpr double centre = 0.5;
    // When the list has no offset for the id, it stays where it is. The request itself is not
    // cleared here.
    if (const auto offset = list_->offsetShowing(request->id, centre)) list_->setOffset(*offset);
}

} // namespace Shotmark
