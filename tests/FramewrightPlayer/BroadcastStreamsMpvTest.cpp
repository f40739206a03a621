// Broadcast streams on a real libmpv, made with the ffmpeg command line. MPEG-2 as ffmpeg writes it by
// default (`-g 12 -bf 2`: open GOPs, the two pictures shown ahead of each key frame decoded from the GOP
// before it) at 25 a second, the picture ahead of a key frame frozen for 1.2 s, in a transport stream and its
// MP4 remux, and interlaced at 720x576; beside them the closed-GOP and H.264 twins. Every
// picture of a stretch is reached by a seek and a step, and the frozen one at every time asked inside the
// freeze. Two transport streams joined end to end, the second one's clock 100 s on, as a spliced recording:
// the jump is a pause like any other. The pictures expected are the file's own, as ffprobe lists them on
// libmpv's clock, each in the colour of the frame of the rate it was made on.
#include "tests/FramewrightPlayer/CommandLineMedia.h"
#include "tests/FramewrightPlayer/FrameColours.h"
#include "tests/FramewrightPlayer/ShownPicturesFixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

namespace {

constexpr double broadcastRate = 25;

QString pathText(const std::filesystem::path& file) {
    return QString::fromStdString(file.string());
}

// The first frame's time on a stream's clock: after the B-pictures' lead, so that the muxer moves no stream.
constexpr double clockStart = 1;

// `seconds` at 25 a second from frame `firstFrame` on, on the clock from that frame's time, each frame in the
// colour of its own number, the frames `pictureFilter` keeps, under a tone; coded with `encoding` at `size`.
void writeBroadcast(const std::filesystem::path& file, const QString& size, int firstFrame, double seconds,
                    const QString& pictureFilter, const QStringList& encoding) {
    const int lastFrame = firstFrame + static_cast<int>(seconds * broadcastRate);
    const QString pictures = QString("color=c=black:s=16x9:r=25,trim=end_frame=%1,format=rgb24,%2,"
                                     "trim=start_frame=%3,setpts=PTS-STARTPTS,scale=%4:flags=neighbor,"
                                     "format=yuv420p%5")
                                 .arg(lastFrame)
                                 .arg(FrameColours::colourOfFrameFilter())
                                 .arg(firstFrame)
                                 .arg(size)
                                 .arg(pictureFilter.isEmpty() ? QString() : "," + pictureFilter);
    const QString tone = QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds);
    CommandLineMedia::run("ffmpeg", QStringList{"-v", "error", "-y", "-nostdin", "-f", "lavfi", "-i",
                                                pictures, "-f", "lavfi", "-i", tone, "-fps_mode", "vfr",
                                                "-c:a", "mp2", "-output_ts_offset",
                                                QString::number(clockStart + firstFrame / broadcastRate)} +
                                        encoding + QStringList{pathText(file)});
}

// The frames left out after the picture of frame 47, so that it stands 1.24 s to frame 78: the key frame
// of the GOP after it (frames counted from zero, twelve to a GOP), the frozen picture the last shown ahead
// of it.
const QString freeze = "select='not(between(n\\,48\\,77))'";
constexpr double freezeSeconds = 5;

struct BroadcastStream {
    const char* name;
    const char* size = "160x90";
    // The video codec and its options, separated by blanks.
    const char* video;
    // Where the stream is copied to without decoding; none: the transport stream itself.
    const char* remuxedTo = nullptr;
};

void PrintTo(const BroadcastStream& stream, std::ostream* out) {
    *out << stream.name;
}

// Scene detection is off: every frame is a colour of its own, and would be a key frame.
constexpr const char* openGops = "-c:v mpeg2video -g 12 -bf 2 -sc_threshold 1000000000 -q:v 2";
constexpr const char* closedGops = "-c:v mpeg2video -g 12 -bf 2 -sc_threshold 1000000000 -q:v 2 -flags +cgop";
constexpr const char* h264 = "-c:v libx264 -g 12 -bf 2 -sc_threshold 0";

const BroadcastStream broadcastStreams[] = {
    {.name = "openGopTransportStream", .video = openGops},
    {.name = "openGopMp4", .video = openGops, .remuxedTo = "mp4"},
    {.name = "interlacedOpenGopTransportStream",
     .size = "720x576",
     .video = "-c:v mpeg2video -g 12 -bf 2 -sc_threshold 1000000000 -q:v 2 -flags +ilme+ildct -top 1"},
    {.name = "closedGopTransportStream", .video = closedGops},
    {.name = "closedGopMp4", .video = closedGops, .remuxedTo = "mp4"},
    {.name = "h264TransportStream", .video = h264},
    {.name = "h264Mp4", .video = h264, .remuxedTo = "mp4"},
};

std::filesystem::path fileOf(const std::filesystem::path& folder, const BroadcastStream& stream) {
    return folder / (std::string(stream.name) + "." + (stream.remuxedTo ? stream.remuxedTo : "ts"));
}

void makeBroadcastStream(const std::filesystem::path& folder, const BroadcastStream& stream) {
    const auto source = folder / (std::string(stream.name) + "-source.ts");
    writeBroadcast(source, stream.size, 0, freezeSeconds, freeze,
                   QString(stream.video).split(' ') + QStringList{"-f", "mpegts"});
    if (!stream.remuxedTo) return std::filesystem::rename(source, fileOf(folder, stream));
    CommandLineMedia::run("ffmpeg", {"-v", "error", "-y", "-nostdin", "-i", pathText(source), "-c", "copy",
                                     pathText(fileOf(folder, stream))});
}

class BroadcastStreamsTest : public ::testing::TestWithParam<BroadcastStream>,
                             protected ShownPicturesFixture {
protected:
    static void SetUpTestSuite() {
        media = new TestSupport::TempDir();
        for (const auto& stream : broadcastStreams)
            makeBroadcastStream(media->path(), stream);
    }
    static void TearDownTestSuite() { delete media; }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(
            load(fileOf(media->path(), GetParam()), broadcastRate, ListedPictures::Colours::frameOfTheRate));
    }

    static inline TestSupport::TempDir* media = nullptr;
};

// The pictures ahead of the key frames at 0.48 and 1.44, every picture from there to the freeze, times
// inside it (its first and last frames, a typed time between two), and the pictures after it. Each seek is
// taken from the packets libmpv holds, as every one after the first few.
TEST_P(BroadcastStreamsTest, SeeksReachEveryPictureAndTheFrozenOne) {
    expectSeeksLand({0.40, 0.44, 1.28, 1.32, 1.36, 1.40,  1.44,  1.48, 1.52, 1.56, 1.60, 1.64, 1.68,
                     1.72, 1.76, 1.80, 1.84, 1.88, 1.935, 1.975, 2.57, 3.08, 3.12, 3.16, 1.36, 0.44});
}

// Across the pictures ahead of a key frame, onto the frozen picture and out of the freeze both ways.
TEST_P(BroadcastStreamsTest, StepsReachEveryPictureAndCrossTheFreeze) {
    expectStepsFrom({1.32, 1.80, 1.88, 3.08});
}

INSTANTIATE_TEST_SUITE_P(, BroadcastStreamsTest, ::testing::ValuesIn(broadcastStreams),
                         [](const auto& info) { return std::string(info.param.name); });

// Two transport streams of 2 s joined with `cat`, the second one's clock 100 s on: the first one's last
// picture stands from 1.96 to 102 s, its sound ends at 2 s and the second one's starts at 102 s.
constexpr double partSeconds = 2;
constexpr int clockJumpFrames = 2500;

class ClockJumpTest : public ::testing::Test, protected ShownPicturesFixture {
protected:
    static void SetUpTestSuite() {
        media = new TestSupport::TempDir();
        const QStringList encoding = QString(openGops).split(' ') + QStringList{"-f", "mpegts"};
        const auto first = *media / "first.ts";
        const auto second = *media / "second.ts";
        const int secondStart = static_cast<int>(partSeconds * broadcastRate);
        writeBroadcast(first, "160x90", 0, partSeconds, {}, encoding);
        writeBroadcast(second, "160x90", clockJumpFrames + secondStart, partSeconds, {}, encoding);
        std::ofstream joined(spliced(), std::ios::binary);
        joined << std::ifstream(first, std::ios::binary).rdbuf()
               << std::ifstream(second, std::ios::binary).rdbuf();
    }
    static void TearDownTestSuite() { delete media; }

    static std::filesystem::path spliced() { return *media / "spliced.ts"; }

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(load(spliced(), broadcastRate, ListedPictures::Colours::frameOfTheRate));
    }

    static inline TestSupport::TempDir* media = nullptr;
};

// Inside the jump on the frames of the rate, a typed time between two, and either side of it.
TEST_F(ClockJumpTest, SeeksIntoTheJumpShowThePictureHeldThere) {
    expectSeeksLand({1.975, 2.0, 2.47, 4.97, 101.51, 1.0, 101.96, 102.5, 50.0});
}

TEST_F(ClockJumpTest, StepsGoAFrameOfTheRateAcrossTheJump) {
    expectStepsFrom({1.92, 101.96});
}

} // namespace
