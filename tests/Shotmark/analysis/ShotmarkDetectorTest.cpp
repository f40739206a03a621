/*
 * Runs the detector over short movies generated in a temporary folder and checks the cut times,
 * the progress reports and the errors. Nearly every test goes through detect(), which gathers the
 * reports while the detector works and hands them back beside its result, so one run can be judged
 * on both. Expected cuts are written as frame numbers and turned into seconds for comparison; the
 * AVI test instead takes its times from ffprobe and the player's origin.
 */
#include "Shotmark/analysis/ShotmarkDetector.h"

#include "tests/FramewrightPlayer/PlayerView.h"
#include "tests/Shotmark/analysis/AnalysisFixtures.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using Shotmark::ShotmarkDetector;
using namespace AnalysisFixtures;

namespace {

struct Report {
    double fraction;
    int cuts;
};

struct Run {
    Platform::Result<std::vector<double>, Platform::Error> cuts;
    std::vector<Report> reports;
};

// With a stop source, the stop is requested from inside the first report, after that report is
// stored, so a test knows exactly how far the run had got. Without one, the detector gets a
// default stop_token, which can never be triggered.
Run detect(const std::filesystem::path& movie, float sensitivity = 0.5f, std::stop_source* stop = nullptr) {
    std::vector<Report> reports;
    const ShotmarkDetector detector(sensitivity);
    auto cuts = detector.detect(
        movie,
        [&](double fraction, int count) {
            reports.push_back({fraction, count});
            if (stop) stop->request_stop();
        },
        stop ? stop->get_token() : std::stop_token{});
    return {std::move(cuts), std::move(reports)};
}

// The size check comes first because the loop indexes both lists; when it fails it leaves only
// this helper, not the calling test. At 25 frames a second, frame 50 is expected at 2.0 s and
// anything from about 1.96 to 2.04 s passes.
void expectCutsAtFrames(const std::vector<double>& cuts, const std::vector<int>& frames) {
    ASSERT_EQ(cuts.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i)
        EXPECT_NEAR(cuts[i], frames[i] / frameRate, 1.0 / frameRate);
}

TestMedia::VideoSpec shotsOf(std::vector<TestMedia::Shot> shots, int frames, int noise = 0) {
    TestMedia::VideoSpec video;
    video.width = 320;
    video.height = 180;
    video.frameCount = frames;
    video.shots = std::move(shots);
    video.noise = noise;
    return video;
}

} // namespace

class ShotmarkDetection : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so tests can reuse names such as cuts.mp4
    // without meeting each other's files.
    TestSupport::TempDir dir;
};

TEST_F(ShotmarkDetection, FindsEachHardCutWithinOneFrameInEveryContainer) {
    for (const char* name : {"cuts.mp4", "cuts.mov", "cuts.mkv"}) {
        SCOPED_TRACE(name);
        const auto run = detect(write(dir / name, cutsMovie()));
        ASSERT_TRUE(run.cuts.ok()) << run.cuts.error().detail;
        expectCutsAtFrames(*run.cuts, cutFrames);
    }
}

// An AVI's index lists one time per picture and the player shows picture n at the n-th of them; with
// B-frames the decoder gives each picture out on the next packet, labelled with that packet's time. Four
// shots of 25 pictures, made by ffmpeg: each change is found at the time the player shows its first
// picture, on ffprobe's list of packets less libmpv's own start.
TEST_F(ShotmarkDetection, ShotChangesOfAnAviLieOnThePicturesThePlayerShowsAtThem) {
    // Each colour source gives 25 pictures, concat joins them to 100, and split hands the same
    // pictures to two outputs. The labels b2 and b0 end in the B-frame count, which is how the
    // loop below picks the output for each file.
    const std::string shots = "color=c=red:s=160x90:r=25:d=1[a];color=c=lime:s=160x90:r=25:d=1[b];"
                              "color=c=blue:s=160x90:r=25:d=1[c];color=c=yellow:s=160x90:r=25:d=1[d];"
                              "[a][b][c][d]concat=n=4,split[b2][b0]";
    const auto movie = [&](const char* bFrames) { return dir / ("shots-" + std::string(bFrames) + ".avi"); };
    // Both in one run of ffmpeg, on one thread: starting it costs more than these pictures.
    std::string command = "ffmpeg -v error -y -filter_complex_threads 1 -filter_complex '" + shots + "'";
    for (const char* bFrames : {"2", "0"})
        command += std::string(" -map '[b") + bFrames + "]' -threads 1 -c:v mpeg4 -q:v 2 -bf " + bFrames +
                   " '" + movie(bFrames).string() + "'";
    // The shell runs echo only if ffmpeg succeeded, so this output stands for its exit status.
    ASSERT_EQ(commandOutput(command + " && echo made"), "made\n");
    for (const char* bFrames : {"2", "0"}) {
        SCOPED_TRACE(testing::Message() << bFrames << " B-frames");
        std::istringstream lines(commandOutput("ffprobe -v error -select_streams v:0 -show_entries "
                                               "packet=pts_time,dts_time -of csv=p=0 '" +
                                               movie(bFrames).string() + "'"));
        std::vector<double> listed;
        // Each line holds pts, then dts. A line "N/A,0.080000" is read from after the comma and
        // gives 0.08; for "0.120000,0.080000" stod stops at the comma and gives the pts, 0.12.
        for (std::string line; std::getline(lines, line);)
            listed.push_back(std::stod(line.substr(0, 3) == "N/A" ? line.substr(line.find(',') + 1) : line));
        // Packets are listed in the order they are stored, which with B-frames is not the order of
        // display. Sorting makes entry n the time of the n-th picture shown.
        std::sort(listed.begin(), listed.end());
        ASSERT_EQ(listed.size(), 100u);
        const double origin = PlayerView::of(movie(bFrames)).origin;

        const auto run = detect(movie(bFrames));
        ASSERT_TRUE(run.cuts.ok()) << run.cuts.error().detail;
        ASSERT_EQ(run.cuts->size(), 3u);
        // Shot 1 begins at picture 25, shot 2 at 50 and shot 3 at 75. Pictures are 40 ms apart, so
        // a tolerance of 1 ms fails a cut that is even one picture off.
        for (std::size_t shot = 1; shot <= 3; ++shot)
            EXPECT_NEAR((*run.cuts)[shot - 1], listed[shot * 25] - origin, 1e-3) << "shot " << shot;
    }
}

TEST_F(ShotmarkDetection, ReportsProgressEverySixtyFramesThenTheFinalCount) {
    const auto run = detect(write(dir / "cuts.mp4", cutsMovie()));
    // The movie has 150 frames: reports follow frames 60 and 120, and the third is the final one.
    ASSERT_EQ(run.reports.size(), 3u);
    // The 60th frame is shown at 59/25 s of a 6 s movie.
    EXPECT_NEAR(run.reports[0].fraction, (59 / frameRate) / 6.0, 0.01);
    EXPECT_NEAR(run.reports[1].fraction, (119 / frameRate) / 6.0, 0.01);
    EXPECT_EQ(run.reports[0].cuts, 0) << "no running count before 500 scores";
    EXPECT_EQ(run.reports[2].fraction, 1.0);
    EXPECT_EQ(run.reports[2].cuts, 3);
}

TEST_F(ShotmarkDetection, NoCutInAStaticNoisyShotNorInASlowDissolve) {
    struct Case {
        const char* name;
        TestMedia::VideoSpec video;
    };
    const Case cases[] = {
        {"static.mp4", shotsOf({{0, {110, 120, 100}}}, 150, 30)},
        {"dissolve.mp4", shotsOf({{0, {200, 40, 40}}, {40, {40, 60, 200}, 50}}, 150, 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This is the top of the sensitivity range, not the 0.5 that detect() uses by default, so
        // noise and slow change must stay below the threshold even there.
        const auto run = detect(write(dir / c.name, {c.video, {}}), 1.0f);
        ASSERT_TRUE(run.cuts.ok());
        EXPECT_THAT(*run.cuts, ::testing::IsEmpty());
    }
}

TEST_F(ShotmarkDetection, AOneFrameFlashCountsOnceAndItsEndIsNoCut) {
    // Frame 50 alone is white and frame 51 returns to the first colour. A second cut for that
    // return would fail the size check in expectCutsAtFrames.
    const auto video = shotsOf({{0, {60, 60, 160}}, {50, {250, 250, 250}}, {51, {60, 60, 160}}}, 120, 4);
    const auto run = detect(write(dir / "flash.mp4", {video, {}}));
    ASSERT_TRUE(run.cuts.ok());
    expectCutsAtFrames(*run.cuts, {50});
}

TEST_F(ShotmarkDetection, ASingleFrameMovieHasNoScoreAndOneFinalReport) {
    // A single frame has no predecessor to be compared with, yet the run still ends with its
    // report at 1.0.
    const auto run = detect(write(dir / "one.mp4", {shotsOf({{0, {10, 200, 10}}}, 1), {}}));
    ASSERT_TRUE(run.cuts.ok());
    EXPECT_TRUE(run.cuts->empty());
    ASSERT_EQ(run.reports.size(), 1u);
    EXPECT_EQ(run.reports[0].fraction, 1.0);
    EXPECT_EQ(run.reports[0].cuts, 0);
}

TEST_F(ShotmarkDetection, AFileWithoutVideoGivesNoCutsAndNoReport) {
    // Missing video is a success with an empty list, not an error, and unlike the one-frame movie
    // it does not even produce the final report.
    const auto run = detect(write(dir / "tone.wav", audioOnly(tonesTrack(2, {{0.5, 0.5, 440}}))));
    ASSERT_TRUE(run.cuts.ok());
    EXPECT_TRUE(run.cuts->empty());
    EXPECT_TRUE(run.reports.empty());
}

TEST_F(ShotmarkDetection, UnreadableFilesAreErrors) {
    // Three ways to fail: no file at all, a file that is no movie despite its name, and a folder.
    for (const auto& path :
         {dir / "missing.mp4", dir.write("text.mp4", "plain text, not a movie"), dir.path()}) {
        SCOPED_TRACE(path);
        const auto run = detect(path);
        ASSERT_FALSE(run.cuts.ok());
        EXPECT_FALSE(run.cuts.error().detail.empty());
    }
}

TEST_F(ShotmarkDetection, AStopRequestEndsTheRunWithoutAFinalReport) {
    std::stop_source stop;
    // The first report comes at frame 60 of 150, well before the end. A second report would mean
    // the detector had read on for another 60 frames after the stop.
    const auto run = detect(write(dir / "cuts.mp4", cutsMovie()), 0.5f, &stop);
    ASSERT_FALSE(run.cuts.ok());
    EXPECT_EQ(run.cuts.error().key, "error.cancelled");
    ASSERT_EQ(run.reports.size(), 1u) << "the stop came with the first report";
    EXPECT_LT(run.reports[0].fraction, 1.0);
}

TEST(ShotmarkDetectorSensitivity, IsClampedToTheUnitRange) {
    EXPECT_EQ(ShotmarkDetector(1.7f).sensitivity(), 1.0f);
    EXPECT_EQ(ShotmarkDetector(-0.3f).sensitivity(), 0.0f);
    EXPECT_EQ(ShotmarkDetector(0.8f).sensitivity(), 0.8f);
}
