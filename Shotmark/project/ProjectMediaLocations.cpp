/*
 * Works out where media files lie from the path of the project file, without keeping state. A
 * stored path is first resolved against the project folder, then compared with that folder as
 * normalised text, and the count of outside files builds on these two steps. The disk is touched
 * solely by the existence test, so symbolic links are not followed when places are compared.
 */
#include "Shotmark/project/ProjectMediaLocations.h"

#include "Shotmark/document/SubtitleProject.h"

#include "Platform/Localizer.h"

namespace Shotmark {

using Path = std::filesystem::path;

std::optional<Path> ProjectMediaLocations::projectFolder(const std::optional<Path>& fileURL) {
    if (!fileURL) return std::nullopt;
    return fileURL->parent_path();
}

bool ProjectMediaLocations::liesIn(const Path& file, const Path& folder) {
    std::string prefix = folder.lexically_normal().string();
    // The closing slash keeps sibling folders apart: "/a/film" becomes "/a/film/", which
    // "/a/film2/x.wav" does not start with. The root "/" already ends in one and stays as it is.
    if (!prefix.ends_with('/')) prefix += '/';
    return file.lexically_normal().string().starts_with(prefix);
}

MediaStatus ProjectMediaLocations::status(const std::optional<Path>& file) {
    if (!file) return MediaStatus::undefined;
    // With an error code the test does not throw; a path that cannot be examined counts as
    // missing.
    std::error_code error;
    return std::filesystem::exists(*file, error) ? MediaStatus::present : MediaStatus::missing;
}

std::string ProjectMediaLocations::relativePathText(const Path& file, const std::optional<Path>& folder) {
    if (folder && liesIn(file, *folder))
        return Platform::Localizer::text("project.relative ", {file.filename().string()});
    const Path parent = file.parent_path();
    // The root counts as a component: "/x.wav" has two and is shown whole, "/Media/x.wav" has
    // three and becomes "…/Media/x.wav".
    if (std::distance(file.begin(), file.end()) < 3) return file.string();
    return "\u2026/" + parent.filename().string() + "/" + file.filename().string();
}

std::optional<Path> ProjectMediaLocations::sourceFile(const std::string& storedPath,
                                                      const std::optional<Path>& fileURL) {
    if (storedPath.starts_with('/')) return Path(storedPath).lexically_normal();
    const auto folder = projectFolder(fileURL);
    if (!folder) return std::nullopt;
    return (*folder / storedPath).lexically_normal();
}

// Counts uses, not distinct files: two audio sources with the same outside file add two.
std::int64_t ProjectMediaLocations::externalFiles(const SubtitleProject& project,
                                                  const std::optional<Path>& fileURL) {
    std::int64_t count = 0;
    // The project itself decides whether it holds the primary file, so this part counts even when
    // `fileURL` is empty.
    if (const auto primary = project.primaryMedia(); primary && !project.pathInProject(*primary)) ++count;
    const auto folder = projectFolder(fileURL);
    for (const auto& source : project.audioSources()) {
        const bool absolute = source.path.starts_with('/');
        // Without a project folder a relative path cannot be placed, so just the absolute ones
        // count as outside.
        if (!folder) {
            count += absolute ? 1 : 0;
            continue;
        }
        // The dereference holds because a folder implies a `fileURL`, and with that sourceFile
        // returns a path for relative and absolute entries alike.
        if (!liesIn(*sourceFile(source.path, fileURL), *folder)) ++count;
    }
    return count;
}

bool ProjectMediaLocations::hasExternalMedia(const SubtitleProject& project,
                                             const std::optional<Path>& fileURL) {
    // `fileURL` is tested too because externalFiles can be above zero for a project that was never
    // saved.
    return fileURL && externalFiles(project, fileURL) > 0;
}

} // namespace Shotmark
