#pragma once

#include "Shotmark/document/AIReviewResults.h"
#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/AudioSource.h"
#include "Shotmark/document/CodableColor.h"
#include "Shotmark/document/IndexedEntries.h"
#include "Shotmark/document/Letterbox.h"
#include "Shotmark/document/MediaRelocation.h"
#include "Shotmark/document/ProjectFile.h"
#include "Shotmark/document/ProjectSnapshot.h"
#include "Shotmark/document/SharedEntries.h"
#include "Shotmark/document/SharedEntriesPublisher.h"
#include "Shotmark/document/SnapshotWeights.h"
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/document/SubtitleStyleProfile.h"
#include "Shotmark/document/ViewStateData.h"
#include "Shotmark/document/WorkSection.h"

#include "FramewrightCore/LoopRegion.h"

#include "Platform/AtomicFile.h"
#include "Platform/Error.h"
#include "Platform/Result.h"
#include "Platform/Signal.h"
#include "Platform/Uuid.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Shotmark {

class SnapshotPieceCache;

// The document of one window. Every field notifies its observers through `changed()` when a write
// really changes it (fields without equality notify on every write). The subtitle list is kept in
// start-time order: after every change it is re-sorted and renumbered when out of order, a whole list
// it is given is numbered from 1, and the id index is rebuilt when the ids or their order changed.
// Main thread only.
class SubtitleProject {
public:
    enum class Field {
        videoURL,
        detectedLetterbox,
        speakerColorMap,
        isSortingEntries,
        entries,
        srtFileURL,
        ataaProfile,
        viewState,
        cutPoints,
        showCutMarkers,
        snapshots,
        loopRegion,
        loopEnabled,
        aiReviewResults,
        workSections,
        audioSources,
        activeAudioSourceID,
        selectedEmbeddedTrackIndex,
        audioOnlyURL,
        ebuSTLHeader,
        isFreeBurnMode,
        subtitleStyle,
        waveformComparisonID,
        indexByID,
        projectFileURL,
        pendingVideoPath,
        pendingAudioOnlyPath,
    };

    using Path = std::filesystem::path;
    using SpeakerColorMap = std::map<std::string, CodableColor>;
    using EntryIndex = IndexedEntries::Index;
    using FileResult = Platform::Result<std::unique_ptr<SubtitleProject>, Platform::Error>;

    static constexpr std::size_t maxSnapshots = 20;

    // The new empty document: no subtitles, the built-in "Cinéma FR" profile, cut markers shown.
    SubtitleProject() = default;
    SubtitleProject(const SubtitleProject&) = delete;
    SubtitleProject& operator=(const SubtitleProject&) = delete;

    // Emitted after each notifying write, with the field that changed.
    Platform::Signal<Field>& changed() { return changed_; }
    // Emitted once each time snapshots are let go to keep the project within its file, with their names.
    Platform::Signal<std::vector<std::string>>& snapshotsLetGo() { return snapshotsLetGo_; }
    [[nodiscard]] Platform::Connection observe(Field field, std::function<void()> callback);

    // The subtitle list.
    const std::vector<SubtitleEntry>& entries() const { return entries_; }
    // The same list as one copy shared by all who ask until the list changes; it tells which places
    // changed since the one before it.
    const SharedEntries& sharedEntries() const;
    // Whole-list assignment, numbered from 1: silent when equal element by element.
    void setEntries(std::vector<SubtitleEntry> entries);
    // Whole-list replacement by a list made elsewhere, neither copied nor compared: always notified.
    // Hands back the list it replaces, so that an undo step can keep it by move.
    IndexedEntries exchangeEntries(IndexedEntries entries);
    // In-place changes: always notified.
    void modifyEntries(const std::function<void(std::vector<SubtitleEntry>&)>& change);
    void modifyEntry(std::size_t index, const std::function<void(SubtitleEntry&)>& change);
    // Subtitles replaced by the ones of the same id in `changed`, ids unknown here left out: notified
    // once, and only their places are checked against their neighbours and copied into the shared list.
    void replaceEntriesByID(const std::vector<SubtitleEntry>& changed);
    void insertEntry(std::size_t index, SubtitleEntry entry);
    const EntryIndex& indexByID() const { return indexByID_; }
    bool isSortingEntries() const { return isSortingEntries_; }

    // Lookups through the id index.
    std::optional<std::size_t> indexOf(Platform::Uuid id) const;
    std::optional<SubtitleEntry> entry(Platform::Uuid id) const;

    // Media.
    const std::optional<Path>& videoURL() const { return videoURL_; }
    void setVideoURL(std::optional<Path> url) { assign(videoURL_, std::move(url), Field::videoURL); }
    const std::optional<Path>& audioOnlyURL() const { return audioOnlyURL_; }
    void setAudioOnlyURL(std::optional<Path> url) {
        assign(audioOnlyURL_, std::move(url), Field::audioOnlyURL);
    }
    const std::optional<Path>& srtFileURL() const { return srtFileURL_; }
    void setSrtFileURL(std::optional<Path> url) { assign(srtFileURL_, std::move(url), Field::srtFileURL); }
    const std::optional<Path>& projectFileURL() const { return projectFileURL_; }
    void setProjectFileURL(std::optional<Path> url) {
        assign(projectFileURL_, std::move(url), Field::projectFileURL);
    }
    const std::optional<std::string>& pendingVideoPath() const { return pendingVideoPath_; }
    void setPendingVideoPath(std::optional<std::string> path) {
        assign(pendingVideoPath_, std::move(path), Field::pendingVideoPath);
    }
    const std::optional<std::string>& pendingAudioOnlyPath() const { return pendingAudioOnlyPath_; }
    void setPendingAudioOnlyPath(std::optional<std::string> path) {
        assign(pendingAudioOnlyPath_, std::move(path), Field::pendingAudioOnlyPath);
    }
    // How many items of the file the project was read from repeated an id of their list and were
    // given fresh ones; the window tells it once.
    std::size_t renewedIdsOnReading() const { return renewedIdsOnReading_; }
    void setRenewedIdsOnReading(std::size_t count) { renewedIdsOnReading_ = count; }
    const std::vector<AudioSource>& audioSources() const { return audioSources_; }
    void setAudioSources(std::vector<AudioSource> sources) {
        assign(audioSources_, std::move(sources), Field::audioSources);
    }
    const std::optional<Platform::Uuid>& activeAudioSourceID() const { return activeAudioSourceID_; }
    void setActiveAudioSourceID(std::optional<Platform::Uuid> id) {
        assign(activeAudioSourceID_, id, Field::activeAudioSourceID);
    }
    const std::optional<std::int64_t>& selectedEmbeddedTrackIndex() const {
        return selectedEmbeddedTrackIndex_;
    }
    void setSelectedEmbeddedTrackIndex(std::optional<std::int64_t> index) {
        assign(selectedEmbeddedTrackIndex_, index, Field::selectedEmbeddedTrackIndex);
    }
    const std::optional<std::string>& waveformComparisonID() const { return waveformComparisonID_; }
    void setWaveformComparisonID(std::optional<std::string> id) {
        assign(waveformComparisonID_, std::move(id), Field::waveformComparisonID);
    }
    const std::optional<Letterbox>& detectedLetterbox() const { return detectedLetterbox_; }
    void setDetectedLetterbox(std::optional<Letterbox> bars) {
        assignAlways(detectedLetterbox_, bars, Field::detectedLetterbox);
    }
    // True when there is an audio-only file and no video.
    bool isAudioOnly() const { return !videoURL_ && audioOnlyURL_; }
    // The video, else the audio-only file.
    std::optional<Path> primaryMedia() const { return videoURL_ ? videoURL_ : audioOnlyURL_; }
    // The source named by activeAudioSourceID, if it is still in the list.
    std::optional<AudioSource> activeAudioSource() const;

    // Norms, cuts, loop.
    const ATAAProfile& ataaProfile() const { return ataaProfile_; }
    void setAtaaProfile(ATAAProfile profile) { assign(ataaProfile_, std::move(profile), Field::ataaProfile); }
    const std::vector<double>& cutPoints() const { return cutPoints_; }
    void setCutPoints(std::vector<double> cuts) { assign(cutPoints_, std::move(cuts), Field::cutPoints); }
    bool showCutMarkers() const { return showCutMarkers_; }
    void setShowCutMarkers(bool show) { assign(showCutMarkers_, show, Field::showCutMarkers); }
    const std::optional<FramewrightCore::LoopRegion>& loopRegion() const { return loopRegion_; }
    void setLoopRegion(std::optional<FramewrightCore::LoopRegion> region) {
        assign(loopRegion_, region, Field::loopRegion);
    }
    bool loopEnabled() const { return loopEnabled_; }
    void setLoopEnabled(bool enabled) { assign(loopEnabled_, enabled, Field::loopEnabled); }

    // Records kept with the project.
    // Snapshots never change once made, so a save shares them instead of copying them.
    using SharedSnapshot = std::shared_ptr<const ProjectSnapshot>;
    const std::vector<SharedSnapshot>& snapshots() const { return snapshots_; }
    // Kept as they are, even beyond what the project's file may hold: a file read keeps every snapshot
    // until the project makes a new one or is saved.
    void setSnapshots(std::vector<SharedSnapshot> snapshots);
    const std::vector<WorkSection>& workSections() const { return workSections_; }
    void setWorkSections(std::vector<WorkSection> sections) {
        assign(workSections_, std::move(sections), Field::workSections);
    }
    const std::optional<ViewStateData>& viewState() const { return viewState_; }
    void setViewState(std::optional<ViewStateData> state) {
        assignAlways(viewState_, std::move(state), Field::viewState);
    }
    const std::optional<AIReviewResults>& aiReviewResults() const { return aiReviewResults_; }
    void setAiReviewResults(std::optional<AIReviewResults> results) {
        assignAlways(aiReviewResults_, std::move(results), Field::aiReviewResults);
    }
    const SpeakerColorMap& speakerColorMap() const { return speakerColorMap_; }
    void setSpeakerColorMap(SpeakerColorMap colors) {
        assign(speakerColorMap_, std::move(colors), Field::speakerColorMap);
    }
    // Bytes of the GSI block of the EBU-STL file last imported.
    const std::optional<std::string>& ebuSTLHeader() const { return ebuSTLHeader_; }
    void setEbuSTLHeader(std::optional<std::string> bytes) {
        assign(ebuSTLHeader_, std::move(bytes), Field::ebuSTLHeader);
    }
    bool isFreeBurnMode() const { return isFreeBurnMode_; }
    void setIsFreeBurnMode(bool on) { assign(isFreeBurnMode_, on, Field::isFreeBurnMode); }
    // The style read from the project file; the window makes it the application's style.
    const std::optional<SubtitleStyleProfile>& subtitleStyle() const { return subtitleStyle_; }
    void setSubtitleStyle(std::optional<SubtitleStyleProfile> style) {
        assign(subtitleStyle_, std::move(style), Field::subtitleStyle);
    }

    // Editing. Times of new subtitles follow the profile's minimum gap and duration.
    SubtitleEntry addEntry(std::optional<double> time);
    std::optional<SubtitleEntry> duplicateEntry(Platform::Uuid id);
    void insertEntryAfter(Platform::Uuid id);
    void splitEntry(Platform::Uuid id);
    void splitEntryAtTime(Platform::Uuid id, double time);
    void mergeEntries(const std::set<Platform::Uuid>& ids);
    void deleteEntry(Platform::Uuid id);
    void deleteEntries(const std::set<Platform::Uuid>& ids);
    void renumber();

    // Snapshots, newest first, at most maxSnapshots, and never more than the project's file holds beside
    // the list and the rest of the project (ProjectFileWeight). Past either limit the oldest snapshots
    // go, told through snapshotsLetGo(), but never the new one nor the one named `keep`: the snapshot
    // about to be restored, which the file must then hold as the list as well. When the file could not
    // hold the new one even so, nothing changes and no snapshot is returned.
    SharedSnapshot createSnapshot(const std::string& name, ProjectSnapshot::SnapshotTrigger trigger,
                                  const std::optional<Platform::Uuid>& keep = std::nullopt);
    void deleteSnapshot(Platform::Uuid id);
    void renameSnapshot(Platform::Uuid id, const std::string& name);

    // Lets go the oldest snapshots that the project's file could no longer hold beside the list and the
    // rest of the project, which may have grown since the snapshots were made: every one when the
    // file holds those only alone, none when it could not hold them even alone, the list weighed to
    // the byte before either is said. `style` is the one the file will store.
    void keepSnapshotsWithinFile(const SubtitleStyleProfile& style);
    // Whether the project's file could hold these subtitles as its list, beside the rest of the project.
    bool fileHoldsList(const std::vector<SubtitleEntry>& entries, const SubtitleStyleProfile& style) const;
    // What the project's file holds beside its list, snapshots left out (they give way to the list).
    ProjectFileWeight weightBesideList(const SubtitleStyleProfile& style) const;

    // The project file: raw DEFLATE of the JSON record. `style` is the application's current style,
    // which the file stores. Fails, writing nothing, on a number that is not finite.
    Platform::Result<std::string, Platform::Error> makeProjectFile(const SubtitleStyleProfile& style) const;
    // What a save writes, copied from the project at this moment: a save can then encode and write
    // it on another thread while the project changes on.
    ProjectFile projectFileRecord(const SubtitleStyleProfile& style) const;
    // The record of a save: the snapshots kept within the file first.
    ProjectFile recordToSave(const SubtitleStyleProfile& style);
    // The bytes of the file for a record; safe on any thread. A cache of snapshot pieces, used by one
    // thread at a time, spares writing and compressing again the snapshots of the previous save.
    static Platform::Result<std::string, Platform::Error>
    encodeProjectFile(const ProjectFile& record, SnapshotPieceCache* cache = nullptr);
    // Encodes and atomically writes a record; safe on any thread. Gives the identity of the file
    // written. With `expected`, replaces only that file (AtomicFile::writeIdentified).
    static Platform::Result<Platform::FileIdentity, Platform::Error>
    writeProjectFile(const ProjectFile& record, const Path& file, SnapshotPieceCache* cache = nullptr,
                     const std::optional<Platform::AtomicFile::ExpectedFile>& expected = std::nullopt);
    // The same with the style of the application's style store at this moment.
    Platform::Result<std::string, Platform::Error> makeProjectFile() const;
    // Reads compressed bytes, or plain JSON when the first byte is "{". Media paths stay pending. A
    // file too large or too complex for the memory at hand is refused like a damaged one.
    static FileResult readProjectFile(std::string_view bytes);
    // The same with the JSON text read by `reader` (ProjectFileReader::read's form).
    using ProjectTextReader = ProjectFile (*)(std::string_view json, std::size_t capacity);
    static FileResult readProjectFile(std::string_view bytes, ProjectTextReader reader);
    // Atomic save of recordToSave: the old file stays as it was when anything fails.
    Platform::Result<void, Platform::Error> save(const Path& file, const SubtitleStyleProfile& style);
    Platform::Result<void, Platform::Error> save(const Path& file);
    static FileResult open(const Path& file);
    // A stored media path made absolute against the project file's folder (or the current folder).
    static std::string absoluteMediaPath(const std::string& storedPath,
                                         const std::optional<Path>& projectFile);

    // Media references. Resolving a stored path goes through the bookmarks; a resolved pending path
    // becomes the media URL and stops being pending. Copies and renames change the project only
    // after the file operation succeeded, and never replace a different file.
    std::optional<Path> resolvePendingVideoPath(const std::optional<Path>& projectFile);
    std::optional<Path> resolvePendingAudioOnlyPath(const std::optional<Path>& projectFile);
    std::optional<Path> resolveMediaPath(const AudioSource& source,
                                         const std::optional<Path>& projectFile) const;
    AudioSource addAudioSource(const Path& file);
    void removeAudioSource(Platform::Uuid id);
    // In the project file's folder or below it, once "." and ".." are worked out.
    bool pathInProject(const Path& file) const;
    Path absoluteMediaURL(const std::string& storedPath) const;
    Platform::Result<Path, Platform::Error> copyPrimaryMediaIntoProject(const Path& folder);
    Platform::Result<Path, Platform::Error> copyAudioSourceIntoProject(Platform::Uuid id, const Path& folder);
    Platform::Result<Path, Platform::Error> renamePrimaryMedia(const std::string& newName);
    Platform::Result<Path, Platform::Error> renameAudioSource(Platform::Uuid id, const std::string& newName);
    // The same operations in three steps, so the file work can run on a worker: plan (checks the
    // media and the name), MediaRelocation::perform, then adopt, which points the project at the
    // result unless the reference moved on meanwhile ("error.mediaChanged").
    Platform::Result<MediaRelocation, Platform::Error> planPrimaryRename(const std::string& newName) const;
    Platform::Result<MediaRelocation, Platform::Error> planPrimaryCopy(const Path& folder) const;
    Platform::Result<MediaRelocation, Platform::Error> planSourceRename(const Platform::Uuid& id,
                                                                        const std::string& newName) const;
    Platform::Result<MediaRelocation, Platform::Error> planSourceCopy(const Platform::Uuid& id,
                                                                      const Path& folder) const;
    Platform::Result<Path, Platform::Error> adoptRelocation(const MediaRelocation& done);

private:
    template <class T> void assign(T& field, T value, Field which) {
        const bool same = field == value;
        field = std::move(value);
        if (!same) changed_.emit(which);
    }
    template <class T> void assignAlways(T& field, T value, Field which) {
        field = std::move(value);
        changed_.emit(which);
    }

    std::optional<Path> resolvePending(std::optional<std::string>& pendingPath, std::optional<Path>& url,
                                       Field urlField, Field pendingField,
                                       const std::optional<Path>& projectFile);
    Platform::Result<Path, Platform::Error> locatePrimaryMedia() const;
    void setPrimaryMedia(const Path& file);
    struct LocatedSource {
        std::size_t index;
        Path file;
    };
    Platform::Result<LocatedSource, Platform::Error> locateAudioSource(Platform::Uuid id) const;
    // Changes one source, then bookmarks its file.
    void updateAudioSource(std::size_t index, const std::function<void(AudioSource&)>& change);

    // Everything a file holds but the subtitles of the list and the snapshots.
    ProjectFile frameRecord(const SubtitleStyleProfile& style) const;
    // Lets go the oldest snapshots not named in `kept` until the file holds them beside the rest of
    // the project, with a list that weighs `list`; tells their names. Lets go none and answers false
    // when the file could not hold the list and the kept snapshots even alone; with none kept, that is
    // when the writer would refuse the list alone.
    bool letGoBeyondFile(const ProjectFileWeight& list, const std::vector<Platform::Uuid>& kept,
                         const SubtitleStyleProfile& style);

    std::vector<Platform::Uuid> entryIds() const;
    bool holdsIds(const std::vector<Platform::Uuid>& ids) const;
    bool startIsInOrderAt(std::size_t index) const;
    void entriesDidChange(const std::vector<Platform::Uuid>& previousIds);
    void sortAndRenumber();
    void rebuildIndex();

    // Minimum gap, minimum duration and half gap of the profile, in seconds.
    double minimumGap() const;
    double minimumDuration() const;
    SubtitleEntry appendBlank();
    SubtitleEntry insertBlankAt(std::size_t index, double start, double end, std::vector<std::string> lines);
    std::optional<SubtitleEntry> placeInGap(double time);
    struct Room {
        double start;
        double next;
    };
    Room roomAfter(std::size_t index) const;

    Platform::Signal<Field> changed_;
    Platform::Signal<std::vector<std::string>> snapshotsLetGo_;
    std::optional<Path> videoURL_;
    std::optional<Letterbox> detectedLetterbox_;
    SpeakerColorMap speakerColorMap_;
    bool isSortingEntries_ = false;
    std::vector<SubtitleEntry> entries_;
    mutable SharedEntriesPublisher sharedEntries_;
    std::optional<Path> srtFileURL_;
    ATAAProfile ataaProfile_;
    std::optional<ViewStateData> viewState_;
    std::vector<double> cutPoints_;
    bool showCutMarkers_ = true;
    std::vector<SharedSnapshot> snapshots_;
    SnapshotWeights snapshotWeights_;
    std::optional<FramewrightCore::LoopRegion> loopRegion_;
    bool loopEnabled_ = false;
    std::optional<AIReviewResults> aiReviewResults_;
    std::vector<WorkSection> workSections_;
    std::vector<AudioSource> audioSources_;
    std::optional<Platform::Uuid> activeAudioSourceID_;
    std::optional<std::int64_t> selectedEmbeddedTrackIndex_;
    std::optional<Path> audioOnlyURL_;
    std::optional<std::string> ebuSTLHeader_;
    bool isFreeBurnMode_ = false;
    std::optional<SubtitleStyleProfile> subtitleStyle_;
    std::optional<std::string> waveformComparisonID_;
    EntryIndex indexByID_;
    std::optional<Path> projectFileURL_;
    std::optional<std::string> pendingVideoPath_;
    std::optional<std::string> pendingAudioOnlyPath_;
    std::size_t renewedIdsOnReading_ = 0;
};

} // namespace Shotmark
