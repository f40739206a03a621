/*
 * Finds the media files a project refers to, and copies or renames them while keeping the
 * project's paths in step. Stored paths are made absolute against the project file, then looked up
 * through bookmarks or on disk. Relocation runs in three stages: a const method plans it, the plan
 * performs the file work, and adoptRelocation records the new place. Because a plan is separate
 * from its adoption, the project may have changed in between, so adoption checks again that the
 * media is still the one planned for.
 */
#include "Shotmark/document/SubtitleProject.h"

#include "Shotmark/document/MediaBookmarkStore.h"
#include "Shotmark/document/MediaFileSystem.h"
#include "Shotmark/document/MediaRelocation.h"
#include "Shotmark/document/RelocateError.h"

namespace Shotmark {

namespace {

using Path = std::filesystem::path;

// The error_code overload reports trouble without throwing, so a path that cannot be examined
// counts as missing.
bool fileExists(const Path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
}

// The bookmark of the path when it resolves (refreshed under the file's current path when it is
// stale), else the plain path when a file is there.
std::optional<Path> resolveAbsolutePath(const std::string& path) {
    MediaBookmarkStore store;
    // The bookmark is asked first even if a file still sits at the plain path, so the returned
    // path can differ from the one passed in.
    if (const auto bookmark = store.bookmark(path)) {
        if (const auto resolution = bookmark->resolve()) {
            if (resolution->isStale) store.storeBookmarkOf(resolution->path);
            return resolution->path;
        }
    }
    if (fileExists(path)) return Path(path);
    return std::nullopt;
}

// The new name keeps the current file's extension: appended unless the name already ends with it.
// A file without an extension gives the name unchanged.
std::string withExtensionOf(const Path& current, const std::string& newName) {
    // With "take.wav" as the current file, "scene" becomes "scene.wav" and "scene.wav" stays. The
    // comparison is case-sensitive, so "scene.WAV" becomes "scene.WAV.wav". A size of one is the
    // lone dot of a name like "take.", which counts as no extension.
    const std::string extension = current.extension().string();
    if (extension.size() <= 1 || newName.ends_with(extension)) return newName;
    return newName + extension;
}

MediaRelocation renamePlan(const Path& current, const std::string& fileName) {
    return MediaRelocation{.kind = MediaRelocation::Kind::rename,
                           .sourceID = std::nullopt,
                           .from = current,
                           .to = current.parent_path() / fileName};
}

// The completed name, refused unless both it and the typed name are one plain file name.
Platform::Result<std::string, Platform::Error> newFileName(const Path& current, const std::string& newName) {
    std::string fileName = withExtensionOf(current, newName);
    // The typed name is tested separately because completion can hide what is wrong with it: an
    // empty name would already have become ".wav".
    if (!MediaFileSystem::isPlainFileName(newName) || !MediaFileSystem::isPlainFileName(fileName))
        return Platform::fail(RelocateError::invalidName(newName));
    return fileName;
}

// Performs a relocation at once, on the calling thread.
Platform::Result<Path, Platform::Error>
relocateNow(SubtitleProject& project, const Platform::Result<MediaRelocation, Platform::Error>& plan) {
    // Each stage runs only if the one before succeeded, so the project's paths stay untouched when
    // the plan or the file work fails.
    if (!plan) return Platform::fail(plan.error());
    auto done = plan->perform();
    if (!done) return Platform::fail(done.error());
    return project.adoptRelocation(plan.value());
}

} // namespace

std::optional<Path> SubtitleProject::resolvePending(std::optional<std::string>& pendingPath,
                                                    std::optional<Path>& url, Field urlField,
                                                    Field pendingField,
                                                    const std::optional<Path>& projectFile) {
    // A pending path goes before the current one; without it, the current path is looked up again,
    // which lets a bookmark lead to a moved file. This is a copy, so clearing the pending path
    // below does not affect it.
    const auto stored = pendingPath ? pendingPath : (url ? std::optional(url->string()) : std::nullopt);
    if (!stored) return std::nullopt;
    const auto resolved = resolveAbsolutePath(absoluteMediaPath(*stored, projectFile));
    // Both members are left as they were, so a path that was not found stays pending and is
    // written back on saving.
    if (!resolved) return std::nullopt;
    // The found file becomes the current one and the pending path is cleared, so that only one of
    // the two describes the media.
    assign(url, std::optional(*resolved), urlField);
    assign(pendingPath, std::optional<std::string>(), pendingField);
    return resolved;
}

std::optional<Path> SubtitleProject::resolvePendingVideoPath(const std::optional<Path>& projectFile) {
    return resolvePending(pendingVideoPath_, videoURL_, Field::videoURL, Field::pendingVideoPath,
                          projectFile);
}

std::optional<Path> SubtitleProject::resolvePendingAudioOnlyPath(const std::optional<Path>& projectFile) {
    return resolvePending(pendingAudioOnlyPath_, audioOnlyURL_, Field::audioOnlyURL,
                          Field::pendingAudioOnlyPath, projectFile);
}

// Only answers where the source's file is. Unlike resolvePending, it leaves the path held by the
// project unchanged, even when a bookmark leads elsewhere.
std::optional<Path> SubtitleProject::resolveMediaPath(const AudioSource& source,
                                                      const std::optional<Path>& projectFile) const {
    return resolveAbsolutePath(absoluteMediaPath(source.path, projectFile));
}

AudioSource SubtitleProject::addAudioSource(const Path& file) {
    // The display name is the file name without its last extension: "mix.final.wav" gives
    // "mix.final".
    AudioSource source{Platform::Uuid::random(), file.stem().string(), file.string(), std::nullopt};
    auto sources = audioSources_;
    sources.push_back(source);
    setAudioSources(std::move(sources));
    MediaBookmarkStore().storeBookmarkOf(file);
    return source;
}

void SubtitleProject::removeAudioSource(Platform::Uuid id) {
    auto sources = audioSources_;
    // An unknown id removes nothing. Only the list entry goes; the audio file itself is not
    // touched.
    std::erase_if(sources, [&id](const AudioSource& source) { return source.id == id; });
    setAudioSources(std::move(sources));
    // Keeps the active id from naming a source that is no longer in the list.
    if (activeAudioSourceID_ == id) setActiveAudioSourceID(std::nullopt);
}

bool SubtitleProject::pathInProject(const Path& file) const {
    if (!projectFileURL_) return false;
    const std::string folder = projectFileURL_->parent_path().lexically_normal().string();
    // The closing slash makes the prefix end at a folder boundary: for "/films/cut", the file
    // "/films/cut2/a.wav" is outside. The root folder already ends with one. Both sides are
    // normalised, so ".." cannot make an outside file look like an inside one by its text.
    return file.lexically_normal().string().starts_with(folder + (folder.ends_with('/') ? "" : "/"));
}

Path SubtitleProject::absoluteMediaURL(const std::string& storedPath) const {
    return absoluteMediaPath(storedPath, projectFileURL_);
}

void SubtitleProject::setPrimaryMedia(const Path& file) {
    // The slot is chosen by what the project holds now, not by the type of the new file: a video
    // is replaced if there is one, otherwise the audio-only file is set.
    if (videoURL_)
        setVideoURL(file);
    else
        setAudioOnlyURL(file);
    MediaBookmarkStore().storeBookmarkOf(file);
}

// The place of the first source with that id and its file, which must exist.
Platform::Result<SubtitleProject::LocatedSource, Platform::Error>
SubtitleProject::locateAudioSource(Platform::Uuid id) const {
    const auto found = std::find_if(audioSources_.begin(), audioSources_.end(),
                                    [&id](const AudioSource& source) { return source.id == id; });
    if (found == audioSources_.end()) return Platform::fail(RelocateError::notFound());
    // Uses the stored path as it stands, without asking the bookmarks, so a file that was moved
    // elsewhere is reported as missing.
    const Path file = absoluteMediaURL(found->path);
    if (!fileExists(file)) return Platform::fail(RelocateError::sourceMissing());
    return LocatedSource{static_cast<std::size_t>(found - audioSources_.begin()), file};
}

// The index must lie within the list, as it is not checked here. The change is made on a copy that
// then goes through the setter as a whole.
void SubtitleProject::updateAudioSource(std::size_t index, const std::function<void(AudioSource&)>& change) {
    auto sources = audioSources_;
    change(sources[index]);
    setAudioSources(std::move(sources));
    // Comes after the change, so that the bookmark is made for the new path.
    MediaBookmarkStore().storeBookmarkOf(Path(audioSources_[index].path));
}

// The video, else the audio-only file, which must exist.
Platform::Result<Path, Platform::Error> SubtitleProject::locatePrimaryMedia() const {
    const auto file = primaryMedia();
    if (!file) return Platform::fail(RelocateError::noSource());
    if (!fileExists(*file)) return Platform::fail(RelocateError::sourceMissing());
    return *file;
}

Platform::Result<MediaRelocation, Platform::Error>
SubtitleProject::planPrimaryRename(const std::string& newName) const {
    // Planning only reads the project and checks that the file exists; nothing is renamed until
    // the plan is performed.
    const auto current = locatePrimaryMedia();
    if (!current) return Platform::fail(current.error());
    const auto fileName = newFileName(current.value(), newName);
    if (!fileName) return Platform::fail(fileName.error());
    return renamePlan(current.value(), fileName.value());
}

Platform::Result<MediaRelocation, Platform::Error>
SubtitleProject::planPrimaryCopy(const Path& folder) const {
    const auto current = locatePrimaryMedia();
    if (!current) return Platform::fail(current.error());
    return MediaRelocation{
        .sourceID = std::nullopt, .from = current.value(), .to = folder / current->filename()};
}

Platform::Result<MediaRelocation, Platform::Error>
SubtitleProject::planSourceRename(const Platform::Uuid& id, const std::string& newName) const {
    const auto located = locateAudioSource(id);
    if (!located) return Platform::fail(located.error());
    const auto fileName = newFileName(located->file, newName);
    if (!fileName) return Platform::fail(fileName.error());
    MediaRelocation plan = renamePlan(located->file, fileName.value());
    // The id marks the plan as one for an audio source. Without it adoptRelocation would treat the
    // plan as one for the primary media.
    plan.sourceID = id;
    return plan;
}

Platform::Result<MediaRelocation, Platform::Error> SubtitleProject::planSourceCopy(const Platform::Uuid& id,
                                                                                   const Path& folder) const {
    const auto located = locateAudioSource(id);
    if (!located) return Platform::fail(located.error());
    return MediaRelocation{.sourceID = id, .from = located->file, .to = folder / located->file.filename()};
}

Platform::Result<Path, Platform::Error> SubtitleProject::adoptRelocation(const MediaRelocation& done) {
    if (!done.sourceID) {
        // The primary media must still be the file the plan started from. A project that now has
        // none is refused as well, since an empty optional differs from any path.
        if (primaryMedia() != done.from) return Platform::fail(RelocateError::mediaChanged());
        setPrimaryMedia(done.to);
        return done.to;
    }
    // Looked up again by id, because a position noted while planning could be out of date. The
    // path is compared in absolute form, the same form locateAudioSource gave to the plan.
    const auto found = std::find_if(audioSources_.begin(), audioSources_.end(),
                                    [&](const AudioSource& source) { return source.id == *done.sourceID; });
    if (found == audioSources_.end() || absoluteMediaURL(found->path) != done.from)
        return Platform::fail(RelocateError::mediaChanged());
    updateAudioSource(static_cast<std::size_t>(found - audioSources_.begin()), [&](AudioSource& source) {
        source.path = done.to.string();
        // A copy keeps the name the source already had; only a rename derives a new one from the
        // file.
        if (done.kind == MediaRelocation::Kind::copy) return;
        const std::string fileName = done.to.filename().string();
        // Cut at the first dot, so "scene.wav" gives "scene". Without a dot, find returns npos and
        // the whole name is kept.
        source.name = fileName.substr(0, fileName.find('.'));
    });
    return done.to;
}

// The caller chooses the folder, and it is not compared with the project's own. On success the
// project refers to the copy instead of the original.
Platform::Result<Path, Platform::Error> SubtitleProject::copyPrimaryMediaIntoProject(const Path& folder) {
    return relocateNow(*this, planPrimaryCopy(folder));
}

Platform::Result<Path, Platform::Error> SubtitleProject::copyAudioSourceIntoProject(Platform::Uuid id,
                                                                                    const Path& folder) {
    return relocateNow(*this, planSourceCopy(id, folder));
}

Platform::Result<Path, Platform::Error> SubtitleProject::renamePrimaryMedia(const std::string& newName) {
    return relocateNow(*this, planPrimaryRename(newName));
}

Platform::Result<Path, Platform::Error> SubtitleProject::renameAudioSource(Platform::Uuid id,
                                                                           const std::string& newName) {
    return relocateNow(*this, planSourceRename(id, newName));
}

} // namespace Shotmark
