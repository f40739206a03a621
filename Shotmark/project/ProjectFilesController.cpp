/*
 * Holds the state of the open media panel and turns its controls into calls on the media commands
 * or the window's callbacks. A change to a project field the panel shows goes through
 * projectChanged, which refreshes the file lengths and then emits changed_. The panel's own state
 * changes through update, which emits as well, and progress from transfers and consolidation is
 * passed on as the same signal. A listener answers by calling model(), which reads everything
 * afresh, so no handler here has to say what changed.
 */
#include "Shotmark/project/ProjectFilesController.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/project/DurationText.h"
#include "Shotmark/project/ProjectMediaCommands.h"
#include "Shotmark/project/ProjectMediaLocations.h"

#include "Platform/Text.h"

#include <algorithm>

namespace Shotmark {

namespace {

using Field = SubtitleProject::Field;

// Spaces and tabs go from both ends; line breaks stay, as typed.
std::string trimmed(const std::string& text) {
    return std::string(Platform::Text::trimCharacters(text, " \t"));
}

// Tells which project changes matter to the panel; other edits fall to the default and cause no
// redraw. A field that the model newly reads has to be added here, or the panel would show its old
// value until something else changed.
bool isPanelField(Field field) {
    switch (field) {
    case Field::videoURL:
    case Field::audioOnlyURL:
    case Field::audioSources:
    case Field::activeAudioSourceID:
    case Field::selectedEmbeddedTrackIndex:
    case Field::waveformComparisonID:
    // The project file's place counts too, since relative source paths, the location texts and the
    // copy offers are worked out from it.
    case Field::projectFileURL:
        return true;
    default:
        return false;
    }
}

} // namespace

// The project and the media commands are kept by reference, so both must outlive the controller.
// The two load calls come last because they use the player and state set up before them.
ProjectFilesController::ProjectFilesController(SubtitleProject& project, ProjectMediaCommands& media,
                                               Player player, Callbacks callbacks)
    : project_(project), media_(media), player_(std::move(player)), callbacks_(std::move(callbacks)) {
    connections_.push_back(project_.changed().connect([this](Field field) {
        if (isPanelField(field)) projectChanged();
    }));
    // A transfer's progress and a running consolidation are neither project fields nor panel
    // state, so they need their own connections; model() asks for their current values.
    connections_.push_back(media_.transfers().changed().connect([this] { changed_.emit(); }));
    connections_.push_back(media_.consolidation().changed().connect([this] { changed_.emit(); }));
    loadPrimaryDuration();
    loadSourceDurations();
}

ProjectFilesModel ProjectFilesController::model() const {
    // Inputs keeps only a reference to the tracks, so they need a named local that lives until
    // make returns. A player without a tracks function counts as having none.
    const auto tracks =
        player_.tracks ? player_.tracks() : std::vector<FramewrightCore::EmbeddedAudioTrack>{};
    return ProjectFilesModel::make({.project = project_,
                                    .tracks = tracks,
                                    .state = state_,
                                    .transfer = media_.transfers().current(),
                                    .isConsolidating = media_.consolidation().isRunning()});
}

// The lengths are renewed before the signal, so a listener that calls model() at once does not get
// the previous file's length with the new file's name.
void ProjectFilesController::projectChanged() {
    loadPrimaryDuration();
    loadSourceDurations();
    changed_.emit();
}

// The change is complete before listeners hear of it, and several fields set in one call cause one
// signal. It emits even when the state ends up equal.
void ProjectFilesController::update(const std::function<void(ProjectFilesState&)>& change) {
    change(state_);
    changed_.emit();
}

std::optional<ProjectFilesController::Path> ProjectFilesController::projectFolder() const {
    return ProjectMediaLocations::projectFolder(project_.projectFileURL());
}

// None when the id is no longer listed or its path cannot be resolved; the path is read against
// the project file's present place.
std::optional<ProjectFilesController::Path>
ProjectFilesController::sourceFile(const Platform::Uuid& id) const {
    const auto& sources = project_.audioSources();
    const auto found = std::find_if(sources.begin(), sources.end(),
                                    [&id](const AudioSource& source) { return source.id == id; });
    if (found == sources.end()) return std::nullopt;
    return ProjectMediaLocations::sourceFile(found->path, project_.projectFileURL());
}

// Once for each primary file. When the panel opens, the player's length stands for the loaded media;
// a file given later is read on its own, since the player then still holds the file before.
void ProjectFilesController::loadPrimaryDuration() {
    const auto file = project_.primaryMedia();
    // The same file again ends here, so switching the active source, for example, does not read
    // the primary file a second time.
    if (primaryDurationKey_ == file) return;
    // This has to be read before the next line stores the key, which ends the opening.
    const bool opening = !primaryDurationKey_.has_value();
    primaryDurationKey_ = file;
    primaryProbe_.cancel();
    // Cleared ahead of the returns below, so a project whose file is gone or missing shows no
    // length instead of the last file's.
    state_.primaryDuration.reset();
    if (!file) return;
    // The conditional covers the whole `opening && player_.duration` test, so a later file gives 0
    // without asking the player. A length of 0 means not known and falls through to the probe.
    if (const double playing = opening && player_.duration ? player_.duration() : 0; playing > 0) {
        state_.primaryDuration = DurationText::format(playing);
        return;
    }
    if (ProjectMediaLocations::status(file) != MediaStatus::present) return;
    primaryProbe_.start(*file, [this](double seconds) {
        update([&](ProjectFilesState& state) { state.primaryDuration = DurationText::format(seconds); });
    });
}

// One probe per listed source, started when its row appears and dropped when it goes.
void ProjectFilesController::loadSourceDurations() {
    const auto& sources = project_.audioSources();
    // If the list goes from A, B to B, C, the probe of A is dropped here, B keeps its own, and the
    // loop below starts one for C.
    std::erase_if(sourceProbes_, [&sources](const auto& probe) {
        return std::none_of(sources.begin(), sources.end(),
                            [&probe](const AudioSource& source) { return source.id == probe.first; });
    });
    for (const auto& source : sources) {
        // An entry in the map marks a source as dealt with, so the project changes that call this
        // again do not reread its file.
        if (sourceProbes_.contains(source.id)) continue;
        auto& probe = sourceProbes_[source.id];
        probe = std::make_unique<DurationProbe>();
        const auto file = ProjectMediaLocations::sourceFile(source.path, project_.projectFileURL());
        if (ProjectMediaLocations::status(file) != MediaStatus::present) continue;
        // The id is copied into the callback because `source` refers into the project's list,
        // which may have changed by the time the length arrives.
        probe->start(*file, [this, id = source.id](double seconds) {
            update(
                [&](ProjectFilesState& state) { state.sourceDurations[id] = DurationText::format(seconds); });
        });
    }
}

// The lambdas hold this controller's address, so the result must not be used after the controller
// is gone. Actions taken straight from callbacks_ are copies and are empty where the window gave
// none.
ProjectFilesActions ProjectFilesController::actions() {
    ProjectFilesActions actions;
    actions.replaceMainSource = callbacks_.replaceMainSource;
    actions.toggleComparison = [this] { toggleComparison(); };
    // The file is looked up when the control is used, not when it is bound, so a file renamed or
    // replaced since then is the one shown.
    actions.revealPrimary = [this] {
        if (const auto file = project_.primaryMedia(); file && callbacks_.reveal) callbacks_.reveal(*file);
    };
    actions.beginPrimaryRename = [this] { beginPrimaryRename(); };
    actions.commitPrimaryRename = [this] { commitPrimaryRename(); };
    actions.cancelPrimaryRename = [this] { cancelPrimaryRename(); };
    actions.copyPrimaryIntoProject = [this] { copyPrimaryIntoProject(); };
    actions.setRenameText = [this](const std::string& text) { setRenameText(text); };
    actions.switchEmbeddedTrack = callbacks_.switchEmbeddedTrack;
    actions.openAudioFile = callbacks_.openAudioFile;
    actions.toggleSourceActive = [this](const Platform::Uuid& id) { toggleSourceActive(id); };
    actions.toggleSourceComparison = [this](const Platform::Uuid& id) { toggleSourceComparison(id); };
    actions.revealSource = [this](const Platform::Uuid& id) {
        if (const auto file = sourceFile(id); file && callbacks_.reveal) callbacks_.reveal(*file);
    };
    actions.beginSourceRename = [this](const Platform::Uuid& id) { beginSourceRename(id); };
    actions.commitSourceRename = [this](const Platform::Uuid& id) { commitSourceRename(id); };
    actions.cancelSourceRename = [this] { cancelSourceRename(); };
    actions.removeSource = callbacks_.removeAudio;
    actions.copySourceIntoProject = [this](const Platform::Uuid& id) { copySourceIntoProject(id); };
    actions.consolidateAll = [this] { media_.consolidation().startSoon(); };
    return actions;
}

// The editor opens with the name without its last extension: "clip.final.mov" gives "clip.final".
void ProjectFilesController::beginPrimaryRename() {
    const auto file = project_.primaryMedia();
    if (!file) return;
    update([&](ProjectFilesState& state) {
        state.renameText = file->stem().string();
        state.renamingPrimary = true;
    });
}

// A typed "  Take 2 " is passed on as "Take 2", while a blank name renames nothing. The editor
// closes in both cases, without waiting for a result.
void ProjectFilesController::commitPrimaryRename() {
    const std::string name = trimmed(state_.renameText);
    if (!name.empty()) media_.renamePrimary(name);
    update([](ProjectFilesState& state) { state.renamingPrimary = false; });
}

// The typed text stays in the state; the next rename to begin overwrites it.
void ProjectFilesController::cancelPrimaryRename() {
    update([](ProjectFilesState& state) { state.renamingPrimary = false; });
}

void ProjectFilesController::setRenameText(const std::string& text) {
    // Stops an editor that reports back the text it was just given from setting off another round
    // of signal and redraw.
    if (state_.renameText == text) return;
    update([&](ProjectFilesState& state) { state.renameText = text; });
}

// Without a project folder there is nowhere to copy to, and the request is dropped.
void ProjectFilesController::copyPrimaryIntoProject() {
    if (const auto folder = projectFolder()) media_.copyPrimaryInto(*folder);
}

// Only asks for the change: "video" becomes none, and none or a source's id becomes "video". The
// panel follows once the project's waveformComparisonID changes.
void ProjectFilesController::toggleComparison() {
    if (!callbacks_.comparisonChanged) return;
    const bool comparing = project_.waveformComparisonID() == ProjectFilesModel::videoComparisonID;
    callbacks_.comparisonChanged(
        comparing ? std::nullopt : std::optional<std::string>(ProjectFilesModel::videoComparisonID));
}

// Starts from the file's own stem, not from the source's name, which the model carries separately.
void ProjectFilesController::beginSourceRename(const Platform::Uuid& id) {
    const auto file = sourceFile(id);
    if (!file) return;
    update([&](ProjectFilesState& state) {
        state.renameText = file->stem().string();
        state.renamingSourceID = id;
    });
}

// The text comes from the shared rename text, so the id given must be that of the source whose
// editor is open.
void ProjectFilesController::commitSourceRename(const Platform::Uuid& id) {
    const std::string name = trimmed(state_.renameText);
    if (!name.empty()) media_.renameSource(id, name);
    update([](ProjectFilesState& state) { state.renamingSourceID.reset(); });
}

void ProjectFilesController::cancelSourceRename() {
    update([](ProjectFilesState& state) { state.renamingSourceID.reset(); });
}

void ProjectFilesController::copySourceIntoProject(const Platform::Uuid& id) {
    if (const auto folder = projectFolder()) media_.copySourceInto(id, *folder);
}

// Using the control on the active source passes none, which hands playback back to the video's own
// sound.
void ProjectFilesController::toggleSourceActive(const Platform::Uuid& id) {
    if (!callbacks_.switchAudio) return;
    const bool active = project_.activeAudioSourceID() == id;
    callbacks_.switchAudio(active ? std::nullopt : std::optional(id));
}

void ProjectFilesController::toggleSourceComparison(const Platform::Uuid& id) {
    if (!callbacks_.comparisonChanged) return;
    // Sources are compared in text form because the same project field also holds "video"; the
    // model must test with the same form for its mark to agree.
    const bool comparing = project_.waveformComparisonID() == id.string();
    callbacks_.comparisonChanged(comparing ? std::nullopt : std::optional(id.string()));
}

} // namespace Shotmark
