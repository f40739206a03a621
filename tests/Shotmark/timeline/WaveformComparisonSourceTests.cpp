/*
 * Checks which file the waveform comparison reads for the ID stored in the project. The ID is
 * either the word "video" or the ID of one of the project's audio sources, and the answer is empty
 * when it leads to no usable local file. The project file's own path matters for relative source
 * paths alone.
 */
#include "Shotmark/timeline/WaveformComparisonSource.h"

#include "Shotmark/document/SubtitleProject.h"

#include <gtest/gtest.h>

namespace Shotmark {
namespace {

using Path = std::filesystem::path;

TEST(WaveformComparisonSourceTest, VideoChoiceFallsBackToTheAudioOnlyFile) {
    SubtitleProject project;
    // A new project has no comparison chosen, so there is no file even though the project itself
    // has been saved.
    EXPECT_FALSE(WaveformComparisonSource::file(project, Path("/p/a.smk")));
    project.setWaveformComparisonID("video");
    EXPECT_FALSE(WaveformComparisonSource::file(project, Path("/p/a.smk")));
    project.setAudioOnlyURL(Path("/media/voice.wav"));
    EXPECT_EQ(WaveformComparisonSource::file(project, std::nullopt), Path("/media/voice.wav"));
    project.setVideoURL(Path("/media/film.mov"));
    // Once there is a video it is the answer, no longer the audio file. Both paths are absolute,
    // so no project file is needed.
    EXPECT_EQ(WaveformComparisonSource::file(project, std::nullopt), Path("/media/film.mov"));
}

TEST(WaveformComparisonSourceTest, AnAudioSourceIsALocalFileBesideTheProjectOrAbsolute) {
    SubtitleProject project;
    AudioSource source;
    struct Case {
        const char* path;
        std::optional<Path> projectFile;
        std::optional<Path> expected;
    };
    // Relative paths start from the folder of the project file. The "../" row expects a normalized
    // result, since std::filesystem::path compares element by element and "/work/film/../mix.wav"
    // would not equal "/work/mix.wav". A path with a scheme gives nothing, not even with file:.
    const Case cases[] = {
        {"/media/mix.wav", std::nullopt, Path("/media/mix.wav")},
        {"audio/mix.wav", Path("/work/film/project.smk"), Path("/work/film/audio/mix.wav")},
        {"../mix.wav", Path("/work/film/project.smk"), Path("/work/mix.wav")},
        {"audio/mix.wav", std::nullopt, std::nullopt}, // never saved: nothing to be relative to
        {"https://example.com/mix.wav", Path("/work/film/project.smk"), std::nullopt},
        {"file:///media/mix.wav", Path("/work/film/project.smk"), std::nullopt},
        {"", Path("/work/film/project.smk"), std::nullopt},
    };
    for (const Case& c : cases) {
        source.path = c.path;
        // The same source goes in again with a new path, replacing the list of the row before; its
        // ID stays the same.
        project.setAudioSources({source});
        project.setWaveformComparisonID(source.id.string());
        EXPECT_EQ(WaveformComparisonSource::file(project, c.projectFile), c.expected) << c.path;
    }
    project.setWaveformComparisonID("not an id");
    EXPECT_FALSE(WaveformComparisonSource::file(project, Path("/p/a.smk")));
    // This one is a well-formed ID, unlike the text above, but it belongs to no source of the
    // project.
    project.setWaveformComparisonID(Platform::Uuid::random().string());
    EXPECT_FALSE(WaveformComparisonSource::file(project, Path("/p/a.smk")));
}

} // namespace
} // namespace Shotmark
