/*
 * Describes small synthetic movies and tracks as specs, writes them to disk, and runs shell
 * commands whose output a test wants to compare. The specs are plain values, so a test can adjust
 * one before passing it to write, which hands the path back for use inside an expression.
 */
#include "tests/Shotmark/analysis/AnalysisFixtures.h"

#include <cstdio>

namespace AnalysisFixtures {

TestMedia::MediaSpec cutsMovie() {
    TestMedia::VideoSpec video;
    video.width = 320;
    video.height = 180;
    video.frameCount = 150;
    video.shots = {{0, {200, 30, 30}},
                   {cutFrames[0], {20, 40, 210}},
                   {cutFrames[1], {30, 190, 60}},
                   {cutFrames[2], {230, 230, 220}}};
    return {video, {}};
}

TestMedia::AudioSpec tonesTrack(double seconds, std::vector<TestMedia::Tone> tones) {
    TestMedia::AudioSpec track;
    track.sampleRate = 8000;
    track.channels = 1;
    track.durationSeconds = seconds;
    track.tones = std::move(tones);
    track.codec = TestMedia::AudioCodec::PCM16;
    return track;
}

TestMedia::MediaSpec audioOnly(TestMedia::AudioSpec track) {
    return {std::nullopt, {std::move(track)}};
}

std::filesystem::path write(const std::filesystem::path& path, const TestMedia::MediaSpec& spec) {
    TestMedia::writeMedia(path, spec);
    return path;
}

std::string commandOutput(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return output;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, read);
    // Output of a command that exits with an error is dropped, so a caller comparing the text sees
    // a mismatch even if something was printed first.
    return pclose(pipe) == 0 ? output : std::string{};
}

} // namespace AnalysisFixtures
