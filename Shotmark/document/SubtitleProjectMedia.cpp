#include "Shotmark/document/SubtitleProject.h"

#include "Shotmark/document/MediaBookmarkStore.h"
#include "Shotmark/document/MediaFileSystem.h"
#include "Shotmark/document/RelocateError.h"

namespace Shotmark {

namespace {

using Path = std::filesystem::path;

bool fileExists(const Path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
}

// The bookmark of the path when it resolves (refreshed under the file's current path when it is
// stale), else the plain path when a file is there.
std::optional<Path> resolveAbsolutePath(const std::string& path) {
    MediaBookmarkStore store;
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
    const std::string extension = current.extension().string();
    if (extension.size() <= 1 || newName.ends_with(extension)) return newName;
    return newName + extension;
}

// Copies `source` into `folder` under its own name. An identical file already there is used as it
// is; a different one is refused rather than adopted.
Platform::Result<Path, Platform::Error> copyInto(const Path& source, const Path& folder) {
    const Path destination = folder / source.filename();
    if (fileExists(destination)) {
        if (MediaFileSystem::sameContents(source, destination)) return destination;
        return Platform::fail(RelocateError::alreadyExists(destination.filename().string()));
    }
    auto copied = MediaFileSystem::copyWithoutReplacing(source, destination);
    if (!copied) return Platform::fail(copied.error());
    return destination;
}

Platform::Result<Path, Platform::Error> renameFile(const Path& current, const std::string& newName) {
    const std::string fileName = withExtensionOf(current, newName);
    if (!MediaFileSystem::isPlainFileName(newName) || !MediaFileSystem::isPlainFileName(fileName))
        return Platform::fail(RelocateError::invalidName(newName));
    const Path destination = current.parent_path() / fileName;
    if (destination == current) return destination;
    auto moved = MediaFileSystem::moveWithoutReplacing(current, destination);
    if (!moved) return Platform::fail(moved.error());
    return destination;
}

} // namespace

std::optional<Path> SubtitleProject::resolvePending(std::optional<std::string>& pendingPath,
                                                    std::optional<Path>& url, Field urlField,
                                                    Field pendingField,
                                                    const std::optional<Path>& projectFile) {
    const auto stored = pendingPath ? pendingPath : (url ? std::optional(url->string()) : std::nullopt);
    if (!stored) return std::nullopt;
    const auto resolved = resolveAbsolutePath(absoluteMediaPath(*stored, projectFile));
    if (!resolved) return std::nullopt;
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

std::optional<Path> SubtitleProject::resolveMediaPath(const AudioSource& source,
                                                      const std::optional<Path>& projectFile) const {
    return resolveAbsolutePath(absoluteMediaPath(source.path, projectFile));
}

AudioSource SubtitleProject::addAudioSource(const Path& file) {
    AudioSource source{Platform::Uuid::random(), file.stem().string(), file.string(), std::nullopt};
    auto sources = audioSources_;
    sources.push_back(source);
    setAudioSources(std::move(sources));
    MediaBookmarkStore().storeBookmarkOf(file);
    return source;
}

void SubtitleProject::removeAudioSource(Platform::Uuid id) {
    auto sources = audioSources_;
    std::erase_if(sources, [&id](const AudioSource& source) { return source.id == id; });
    setAudioSources(std::move(sources));
    if (activeAudioSourceID_ == id) setActiveAudioSourceID(std::nullopt);
}

bool SubtitleProject::pathInProject(const Path& file) const {
    if (!projectFileURL_) return false;
    return file.string().starts_with(projectFileURL_->parent_path().string() + "/");
}

Path SubtitleProject::absoluteMediaURL(const std::string& storedPath) const {
    return absoluteMediaPath(storedPath, projectFileURL_);
}

void SubtitleProject::setPrimaryMedia(const Path& file) {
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
    const Path file = absoluteMediaURL(found->path);
    if (!fileExists(file)) return Platform::fail(RelocateError::sourceMissing());
    return LocatedSource{static_cast<std::size_t>(found - audioSources_.begin()), file};
}

void SubtitleProject::updateAudioSource(std::size_t index, const std::function<void(AudioSource&)>& change) {
    auto sources = audioSources_;
    change(sources[index]);
    setAudioSources(std::move(sources));
    MediaBookmarkStore().storeBookmarkOf(Path(audioSources_[index].path));
}

// The video, else the audio-only file, which must exist.
Platform::Result<Path, Platform::Error> SubtitleProject::locatePrimaryMedia() const {
    const auto file = primaryMedia();
    if (!file) return Platform::fail(RelocateError::noSource());
    if (!fileExists(*file)) return Platform::fail(RelocateError::sourceMissing());
    return *file;
}

Platform::Result<Path, Platform::Error> SubtitleProject::copyPrimaryMediaIntoProject(const Path& folder) {
    const auto source = locatePrimaryMedia();
    if (!source) return source;
    auto copy = copyInto(source.value(), folder);
    if (copy) setPrimaryMedia(copy.value());
    return copy;
}

Platform::Result<Path, Platform::Error> SubtitleProject::copyAudioSourceIntoProject(Platform::Uuid id,
                                                                                    const Path& folder) {
    const auto located = locateAudioSource(id);
    if (!located) return Platform::fail(located.error());
    auto copy = copyInto(located->file, folder);
    if (copy)
        updateAudioSource(located->index, [&](AudioSource& source) { source.path = copy.value().string(); });
    return copy;
}

Platform::Result<Path, Platform::Error> SubtitleProject::renamePrimaryMedia(const std::string& newName) {
    const auto current = locatePrimaryMedia();
    if (!current) return current;
    auto renamed = renameFile(current.value(), newName);
    if (renamed) setPrimaryMedia(renamed.value());
    return renamed;
}

Platform::Result<Path, Platform::Error> SubtitleProject::renameAudioSource(Platform::Uuid id,
                                                                           const std::string& newName) {
    const auto located = locateAudioSource(id);
    if (!located) return Platform::fail(located.error());
    auto renamed = renameFile(located->file, newName);
    if (!renamed) return renamed;
    updateAudioSource(located->index, [&](AudioSource& source) {
        source.path = renamed.value().string();
        const std::string fileName = renamed.value().filename().string();
        source.name = fileName.substr(0, fileName.find('.'));
    });
    return renamed;
}

} // namespace Shotmark
