/*
 * Turns a project into the bytes of its file and back, and keeps it within the limits set for such
 * files. Saving copies the project's members into a plain record, writes that as JSON pieces,
 * compresses them and hands them to an atomic file write. Reading goes the other way: inflate if
 * needed, parse into a record, then fill a new project through its setters. Several values equal
 * to their default are left out of the record and put back on reading, so the defaults used on
 * both sides have to agree.
 */
#include "Shotmark/document/ProjectFileLimits.h"
#include "Shotmark/document/ProjectFilePieces.h"
#include "Shotmark/document/ProjectFileReader.h"
#include "Shotmark/document/ProjectFileWeight.h"
#include "Shotmark/document/ProjectFileWriter.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/SubtitleStyleStore.h"

#include "Platform/AtomicFile.h"
#include "Platform/Deflate.h"
#include "Platform/Json.h"
#include "Platform/JsonWriter.h"
#include "Platform/MemoryExhaustion.h"

namespace Shotmark {

namespace {

constexpr std::string_view projectExtension = ".shotmark";
// Room the JSON parser may read past the end of the text.
constexpr std::size_t parserPadding = 64;
constexpr const char* projectTooComplex = "error.projectTooComplex";

// Saves cut short (a crash, a full disk) leave their temporary files beside the project.
void removeInterruptedSaves(const std::filesystem::path& file) {
    // A bare name such as "a.shotmark" has an empty parent path, so the current directory is named
    // instead.
    Platform::AtomicFile::removeStaleTemporaries(file.parent_path().empty() ? "." : file.parent_path(),
                                                 projectExtension);
}

Platform::Error corruptFile(const std::string& detail) {
    return Platform::Error{"error.corruptFile", {}, "project file: " + detail};
}

// An empty list becomes an absent field. projectOf reads an absent list as an empty one, so
// leaving it out loses nothing.
template <class T> std::optional<T> unlessEmpty(const T& list) {
    return list.empty() ? std::nullopt : std::optional<T>(list);
}

std::optional<std::string> pathText(const std::optional<std::filesystem::path>& url) {
    return url ? std::optional<std::string>(url->string()) : std::nullopt;
}

std::size_t bytesOf(const std::vector<std::string_view>& parts) {
    std::size_t bytes = 0;
    for (std::string_view part : parts)
        bytes += part.size();
    return bytes;
}

// What the reader would refuse is never saved: the same limits bound both sides.
Platform::Result<ProjectFilePieces, Platform::Error> compressedFile(const ProjectFile& record,
                                                                    SnapshotPieceCache* cache) {
    // Counted on the record itself, so that a project with too many items is refused before any
    // text is written.
    if (auto exceeded = ProjectFileLimits::countsExceeded(record)) return Platform::fail(*exceeded);
    // Stands in when the caller gives no cache, so that write has one to look in either way.
    const SnapshotPieceCache none;
    std::optional<ProjectFilePieces> pieces;
    try {
        pieces = ProjectFilePieces::write(record, cache ? *cache : none);
    } catch (const Platform::JsonWriter::NonFinite& error) {
        return Platform::fail(Platform::Error{
            "error.nonFiniteNumber", {error.what()}, std::string("not a finite number at ") + error.what()});
    } catch (const ProjectFileWriter::RecordTooLarge& error) {
        return Platform::fail(
            Platform::Error{"error.projectTooLarge", {}, std::string("record too large: ") + error.what()});
    }
    // These sizes are known only once the text exists, and are checked before the cost of
    // compressing it. The compressed bytes have a limit of their own, checked afterwards.
    if (auto exceeded = ProjectFileLimits::textExceeded(pieces->textBytes(), pieces->structureMarks()))
        return Platform::fail(*exceeded);
    pieces->compress();
    if (bytesOf(pieces->compressedParts()) > ProjectFileLimits::maxFileBytes)
        return Platform::fail(Platform::Error{"error.projectTooLarge", {}, "project file: too large"});
    // Reached only by a record that passed the limits above, so a refused one adds nothing to the
    // caller's cache. It has to come before the pieces are moved out.
    if (cache) pieces->keepSnapshotsIn(*cache);
    return std::move(*pieces);
}

// The project that a file's bytes hold, its JSON text read by `reader`.
SubtitleProject::FileResult projectOf(std::string_view bytes, SubtitleProject::ProjectTextReader reader) {
    // The test of the first byte below needs at least one byte to look at.
    if (bytes.empty()) return Platform::fail(corruptFile("empty file"));
    Platform::ByteBuffer inflated;
    std::string_view text = bytes;
    // How many bytes the parser may touch from the start of the text. Plain JSON offers just its
    // own size; the inflated buffer offers its capacity, with the padding that was asked for.
    std::size_t readable = bytes.size();
    // The first byte picks the format: '{' means plain JSON, anything else is inflated. Plain JSON
    // must therefore start with the brace itself, as a leading space would send it to the
    // inflater.
    if (bytes.front() != '{') {
        // The bound is on the inflated size, because a small compressed file can expand to a very
        // large text.
        auto result = Platform::Deflate::inflate(bytes, ProjectFileLimits::maxJsonBytes, parserPadding);
        if (!result) return Platform::fail(result.error());
        inflated = std::move(result.value());
        text = inflated.view();
        readable = inflated.capacity();
    } else if (bytes.size() > ProjectFileLimits::maxJsonBytes) {
        return Platform::fail(Platform::Error{"error.fileTooLarge", {}, "project file: JSON too large"});
    }

    ProjectFile file;
    try {
        // Errors of the JSON library become a corrupt-file failure. Running out of memory is not
        // caught here but by readProjectFile, around the whole call.
        file = reader(text, readable);
    } catch (const nlohmann::json::exception& error) {
        return Platform::fail(corruptFile(error.what()));
    }
    // The record is complete, so the inflated text is freed before the project is filled. For a
    // compressed file `text` pointed into that buffer and must not be used from here on.
    inflated = Platform::ByteBuffer();

    auto project = std::make_unique<SubtitleProject>();
    project->setEntries(std::move(file.entries));
    project->setAtaaProfile(file.ataaProfile.value_or(ATAAProfile::cinemaFR()));
    // Read before the view state is moved into the project below. Without a view state, or with
    // one that leaves the choice open, cut markers are shown.
    const bool showCuts =
        file.viewState && file.viewState->showCutMarkers ? *file.viewState->showCutMarkers : true;
    project->setViewState(std::move(file.viewState));
    project->setCutPoints(file.cutPoints.value_or(std::vector<double>{}));
    project->setShowCutMarkers(showCuts);
    project->setSnapshots(file.snapshots.value_or(std::vector<SubtitleProject::SharedSnapshot>{}));
    project->setLoopRegion(file.loopRegion);
    project->setLoopEnabled(file.loopEnabled.value_or(false));
    project->setAiReviewResults(std::move(file.aiReviewResults));
    project->setWorkSections(file.workSections.value_or(std::vector<WorkSection>{}));
    project->setAudioSources(file.audioSources.value_or(std::vector<AudioSource>{}));
    project->setActiveAudioSourceID(file.activeAudioSourceID);
    project->setSelectedEmbeddedTrackIndex(file.selectedEmbeddedTrackIndex);
    project->setWaveformComparisonID(file.waveformComparisonID);
    project->setSpeakerColorMap(file.speakerColorMap.value_or(SubtitleProject::SpeakerColorMap{}));
    project->setEbuSTLHeader(file.ebuSTLHeader);
    project->setIsFreeBurnMode(file.isFreeBurnMode.value_or(false));
    project->setSubtitleStyle(file.subtitleStyle);
    // The stored paths are only noted as pending here, without looking for the files. A project
    // whose media is missing can thus still be read, and the paths are resolved later.
    if (file.videoPath) project->setPendingVideoPath(file.videoPath);
    if (file.audioOnlyPath) project->setPendingAudioOnlyPath(file.audioOnlyPath);
    project->setRenewedIdsOnReading(file.renewedIds);
    return project;
}

} // namespace

ProjectFile SubtitleProject::projectFileRecord(const SubtitleStyleProfile& style) const {
    ProjectFile file = frameRecord(style);
    file.entries = entries_;
    // Replaces the empty array left by frameRecord: a project without snapshots is written without
    // the field.
    file.snapshots = unlessEmpty(snapshots_);
    return file;
}

// A media path that is still pending (its file was not found when the window opened) is written
// back, so that saving such a project does not forget its media. The "snapshots" array is there,
// empty, as a file with snapshots holds it.
ProjectFile SubtitleProject::frameRecord(const SubtitleStyleProfile& style) const {
    ProjectFile file;
    file.videoPath = videoURL_ ? pathText(videoURL_) : pendingVideoPath_;
    file.audioOnlyPath = audioOnlyURL_ ? pathText(audioOnlyURL_) : pendingAudioOnlyPath_;
    file.audioSources = unlessEmpty(audioSources_);
    // Only a profile other than cinemaFR is written, and projectOf takes a missing one as
    // cinemaFR. Changing that default would change the profile of existing files that leave it
    // out.
    if (!(ataaProfile_ == ATAAProfile::cinemaFR())) file.ataaProfile = ataaProfile_;
    file.viewState = viewState_;
    file.cutPoints = unlessEmpty(cutPoints_);
    file.snapshots.emplace();
    file.loopRegion = loopRegion_;
    // False is expressed by absence, here and for isFreeBurnMode, and the reader turns absence
    // back into false.
    if (loopEnabled_) file.loopEnabled = true;
    file.aiReviewResults = aiReviewResults_;
    file.workSections = unlessEmpty(workSections_);
    file.activeAudioSourceID = activeAudioSourceID_;
    file.selectedEmbeddedTrackIndex = selectedEmbeddedTrackIndex_;
    file.waveformComparisonID = waveformComparisonID_;
    file.speakerColorMap = unlessEmpty(speakerColorMap_);
    file.ebuSTLHeader = ebuSTLHeader_;
    if (isFreeBurnMode_) file.isFreeBurnMode = true;
    file.subtitleStyle = style;
    return file;
}

// The list's bound counts every number at its widest: where it says the snapshots could not stay, or
// the list could not be written even alone, the list is weighed as written before that is acted on.
void SubtitleProject::keepSnapshotsWithinFile(const SubtitleStyleProfile& style) {
    if (snapshots_.empty()) return;
    const std::size_t before = snapshots_.size();
    // The frame is the record without entries or snapshots. If it cannot be weighed, an empty
    // weight is used, and the checks in compressedFile still apply when the record is written.
    const auto frame = ProjectFileWeight::ofFrame(frameRecord(style)).value_or(ProjectFileWeight{});
    letGoBeyondFile(frame.listWeight(entries_), {}, style);
    // Signalled only when the number of snapshots changed, so that a save which drops none stays
    // quiet.
    if (snapshots_.size() != before) changed_.emit(Field::snapshots);
}

// Tells whether the list would fit with all snapshots gone, since weightBesideList leaves them
// out.
bool SubtitleProject::fileHoldsList(const std::vector<SubtitleEntry>& entries,
                                    const SubtitleStyleProfile& style) const {
    return weightBesideList(style).fitsInFileWith(entries);
}

ProjectFileWeight SubtitleProject::weightBesideList(const SubtitleStyleProfile& style) const {
    ProjectFile frame = frameRecord(style);
    // Takes away the empty array too, so that the weight is that of a file without a snapshots
    // field.
    frame.snapshots.reset();
    return ProjectFileWeight::ofFrame(frame).value_or(ProjectFileWeight{});
}

// Changes the project: snapshots that do not fit are let go first, and only then is the record
// taken. makeProjectFile is const and skips that step, so there a project beyond the limits ends
// in a failure.
ProjectFile SubtitleProject::recordToSave(const SubtitleStyleProfile& style) {
    keepSnapshotsWithinFile(style);
    return projectFileRecord(style);
}

Platform::Result<std::string, Platform::Error> SubtitleProject::encodeProjectFile(const ProjectFile& record,
                                                                                  SnapshotPieceCache* cache) {
    auto pieces = compressedFile(record, cache);
    if (!pieces) return Platform::fail(pieces.error());
    const auto parts = pieces->compressedParts();
    std::string bytes;
    // The total is reserved first, so that appending the parts does not reallocate a large string.
    bytes.reserve(bytesOf(parts));
    for (std::string_view part : parts)
        bytes += part;
    return bytes;
}

// The parts go to the file as they are, without being joined first.
Platform::Result<Platform::FileIdentity, Platform::Error>
SubtitleProject::writeProjectFile(const ProjectFile& record, const Path& file, SnapshotPieceCache* cache,
                                  const std::optional<Platform::AtomicFile::ExpectedFile>& expected) {
    // The record is encoded in full before the folder is touched, so a refused record leaves the
    // existing file as it was.
    auto pieces = compressedFile(record, cache);
    if (!pieces) return Platform::fail(pieces.error());
    removeInterruptedSaves(file);
    return Platform::AtomicFile::writeIdentified(file, pieces->compressedParts(), expected);
}

Platform::Result<std::string, Platform::Error>
SubtitleProject::makeProjectFile(const SubtitleStyleProfile& style) const {
    return encodeProjectFile(projectFileRecord(style));
}

Platform::Result<std::string, Platform::Error> SubtitleProject::makeProjectFile() const {
    return makeProjectFile(SubtitleStyleStore::shared().style());
}

SubtitleProject::FileResult SubtitleProject::readProjectFile(std::string_view bytes) {
    return readProjectFile(bytes, &ProjectFileReader::read);
}

SubtitleProject::FileResult SubtitleProject::readProjectFile(std::string_view bytes,
                                                             ProjectTextReader reader) {
    // Covers inflating, parsing and filling the project in one guard.
    return Platform::MemoryExhaustion::asFailure(projectTooComplex, [&] { return projectOf(bytes, reader); });
}

Platform::Result<void, Platform::Error> SubtitleProject::save(const Path& file,
                                                              const SubtitleStyleProfile& style) {
    auto written = writeProjectFile(recordToSave(style), file);
    if (!written) return Platform::fail(written.error());
    return {};
}

Platform::Result<void, Platform::Error> SubtitleProject::save(const Path& file) {
    return save(file, SubtitleStyleStore::shared().style());
}

SubtitleProject::FileResult SubtitleProject::open(const Path& file) {
    // Reading the bytes needs a guard of its own, as it happens before the one in readProjectFile
    // begins.
    auto bytes = Platform::MemoryExhaustion::asFailure(
        projectTooComplex, [&] { return Platform::AtomicFile::read(file, ProjectFileLimits::maxFileBytes); });
    if (!bytes) return Platform::fail(bytes.error());
    // Done only after a successful read, so that a path which cannot be read causes no deletions
    // in its folder.
    removeInterruptedSaves(file);
    return readProjectFile(bytes.value());
}

// A relative path is taken from the project file's folder, or from the current directory when no
// project file is given. With "/films/cut/a.shotmark", the stored "../x.mov" becomes
// "/films/x.mov". The work is on the text alone: the disk is not consulted for the result and
// symbolic links are not followed.
std::string SubtitleProject::absoluteMediaPath(const std::string& storedPath,
                                               const std::optional<Path>& projectFile) {
    // Normalised, so that a stored "../x" names the file it reaches and is seen outside the folder.
    if (storedPath.starts_with('/')) return Path(storedPath).lexically_normal().string();
    const Path folder = projectFile ? projectFile->parent_path() : std::filesystem::current_path();
    return (folder / storedPath).lexically_normal().string();
}

} // namespace Shotmark
