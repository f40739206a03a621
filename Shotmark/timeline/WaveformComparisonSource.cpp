/*
 * Turns the project's stored comparison choice into a file path. The fixed video choice is
 * answered first; any other is parsed as an id, looked up among the audio sources, and its path
 * handed to localFile, which turns away locations and resolves relative paths. Whether the file
 * exists is not checked here.
 */
#include "Shotmark/timeline/WaveformComparisonSource.h"

#include "Shotmark/document/SubtitleProject.h"

#include "Platform/Regex.h"
#include "Platform/Uuid.h"

#include <algorithm>

namespace Shotmark::WaveformComparisonSource {

namespace {

constexpr const char* videoChoice = "video";

// "scheme:" as a URL starts, but not a drive-like single letter.
bool looksLikeLocation(const std::string& path) {
    // At least two characters must precede the colon, so "http:" matches and "C:" does not.
    static const Platform::Regex scheme("^[A-Za-z][A-Za-z0-9+.-]+:");
    return scheme.search(path);
}

std::optional<Path> localFile(const std::string& path, const std::optional<Path>& projectFile) {
    if (path.empty() || looksLikeLocation(path) || path.find('\0') != std::string::npos) return std::nullopt;
    if (path.front() == '/') return Path(path).lexically_normal();
    if (!projectFile) return std::nullopt;
    // For a project file in /work/a the path "../b.wav" becomes /work/b.wav. Normalising works on
    // the text alone and does not follow symbolic links.
    return (projectFile->parent_path() / path).lexically_normal();
}

} // namespace

std::optional<Path> file(const SubtitleProject& project, const std::optional<Path>& projectFile) {
    const auto& choice = project.waveformComparisonID();
    if (!choice) return std::nullopt;
    if (*choice == videoChoice) return project.videoURL() ? project.videoURL() : project.audioOnlyURL();
    const auto id = Platform::Uuid::parse(*choice);
    if (!id) return std::nullopt;
    const auto& sources = project.audioSources();
    const auto source =
        std::find_if(sources.begin(), sources.end(), [&](const AudioSource& s) { return s.id == *id; });
    if (source == sources.end()) return std::nullopt;
    return localFile(source->path, projectFile);
}

} // namespace Shotmark::WaveformComparisonSource
