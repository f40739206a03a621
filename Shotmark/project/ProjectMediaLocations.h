#pragma once

#include "Shotmark/project/MediaStatus.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace Shotmark {

class SubtitleProject;

// Where a project's media files lie, as the project media panel and the toolbar tell it. Paths are
// compared once "." and ".." are worked out, so a stored "../x.wav" lies outside the project folder.
class ProjectMediaLocations {
public:
    using Path = std::filesystem::path;

    // The folder of the project file; none for a project that was never saved.
    static std::optional<Path> projectFolder(const std::optional<Path>& fileURL);
    // The file lies in the folder or below it (the folder's path followed by "/").
    static bool liesIn(const Path& file, const Path& folder);
    // One existence test (a file or a folder), nothing opened.
    static MediaStatus status(const std::optional<Path>& file);
    // "project.relative " with the file's name when it lies in the folder; else the path, shortened to
    // "…/" + its folder's name + "/" + its name when it has three components or more.
    static std::string relativePathText(const Path& file, const std::optional<Path>& folder);
    // An audio source's file: an absolute stored path as it stands, a relative one below the project
    // folder; none for a relative path of a project never saved.
    static std::optional<Path> sourceFile(const std::string& storedPath, const std::optional<Path>& fileURL);
    // The media files outside the project folder: the primary file when the project does not hold it
    // in its folder, and the audio sources whose file lies elsewhere (relative paths of a project never
    // saved never count).
    static std::int64_t externalFiles(const SubtitleProject& project, const std::optional<Path>& fileURL);
    // Some media file lies outside the folder of a saved project.
    static bool hasExternalMedia(const SubtitleProject& project, const std::optional<Path>& fileURL);
};

} // namespace Shotmark
