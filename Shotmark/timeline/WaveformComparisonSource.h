#pragma once

#include <filesystem>
#include <optional>

namespace Shotmark {

class SubtitleProject;

// The file whose waveform the timeline shows beside the active audio, from the project's choice:
// "video" is the video (or the audio-only file of a project without one), any other choice the id
// of an extra audio source. A source's path is a local file path, never a location of any other
// kind: absolute, or relative to the folder of the project file.
namespace WaveformComparisonSource {

using Path = std::filesystem::path;

// None when nothing is chosen, the choice is unknown, the path is not a plain local path, or a
// relative path has no saved project to be relative to.
std::optional<Path> file(const SubtitleProject& project, const std::optional<Path>& projectFile);

} // namespace WaveformComparisonSource

} // namespace Shotmark
