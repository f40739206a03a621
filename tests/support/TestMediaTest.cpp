// Decodes what the generator wrote, so tests that rely on its cuts, bars and tones can trust them.

#include "tests/support/TestMedia.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace {

// unique_ptr runs this when its scope ends, including the early return of a failed ASSERT. FFmpeg
// takes the pointer's address to null it afterwards; here that is only the parameter's copy, which
// is enough because unique_ptr gives up its own.
struct FormatCloser {
    void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecFreer {
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFreer {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFreer {
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};

// Calls `onFrame` with every decoded frame of the first stream of `type`.
void decode(const std::filesystem::path& path, AVMediaType type,
            const std::function<void(const AVFrame&)>& onFrame) {
    // FFmpeg allocates the context into this raw pointer and leaves it null on failure, so
    // ownership passes to the unique_ptr only once opening has succeeded.
    AVFormatContext* rawFormat = nullptr;
    // A failed ASSERT returns from this helper only and the test runs on, so callers check how
    // many frames or samples they got before using them.
    ASSERT_EQ(avformat_open_input(&rawFormat, path.c_str(), nullptr, nullptr), 0);
    std::unique_ptr<AVFormatContext, FormatCloser> format(rawFormat);
    ASSERT_GE(avformat_find_stream_info(format.get(), nullptr), 0);
    const int streamIndex = av_find_best_stream(format.get(), type, -1, -1, nullptr, 0);
    ASSERT_GE(streamIndex, 0);
    // Points into memory that `format` owns, so it is valid only while `format` lives.
    const AVCodecParameters* parameters = format->streams[streamIndex]->codecpar;
    std::unique_ptr<AVCodecContext, CodecFreer> codec(
        avcodec_alloc_context3(avcodec_find_decoder(parameters->codec_id)));
    // Sizes, formats and codec headers come from the container, so they must be in the codec
    // context before it is opened.
    ASSERT_GE(avcodec_parameters_to_context(codec.get(), parameters), 0);
    ASSERT_EQ(avcodec_open2(codec.get(), nullptr, nullptr), 0);
    std::unique_ptr<AVPacket, PacketFreer> packet(av_packet_alloc());
    std::unique_ptr<AVFrame, FrameFreer> frame(av_frame_alloc());
    // One packet may yield no frame or several, so this loops until the decoder has nothing more
    // to give. The same AVFrame is reused for each, so `onFrame` must copy whatever it wants to
    // keep.
    const auto receiveAll = [&] {
        while (avcodec_receive_frame(codec.get(), frame.get()) == 0)
            onFrame(*frame);
    };
    while (av_read_frame(format.get(), packet.get()) >= 0) {
        if (packet->stream_index == streamIndex) avcodec_send_packet(codec.get(), packet.get());
        // av_read_frame hands over a reference with every packet, also those of other streams, so
        // each is released before the next read.
        av_packet_unref(packet.get());
        receiveAll();
    }
    // A null packet tells the decoder that the input has ended, so it releases frames still held
    // back for reordering. Without it the last pictures could be missing and the exact frame
    // counts would fail.
    avcodec_send_packet(codec.get(), nullptr);
    receiveAll();
}

// Gives the unit of the timestamps that `decode` passes on, which carry no unit of their own. On
// failure it returns 0/1, so every time computed from it becomes 0 and the checks for later times
// fail.
AVRational streamTimeBase(const std::filesystem::path& path, AVMediaType type) {
    AVFormatContext* rawFormat = nullptr;
    if (avformat_open_input(&rawFormat, path.c_str(), nullptr, nullptr) != 0) return {0, 1};
    std::unique_ptr<AVFormatContext, FormatCloser> format(rawFormat);
    avformat_find_stream_info(format.get(), nullptr);
    const int streamIndex = av_find_best_stream(format.get(), type, -1, -1, nullptr, 0);
    return streamIndex < 0 ? AVRational{0, 1} : format->streams[streamIndex]->time_base;
}

using Picture = std::vector<std::uint8_t>; // RGB24 rows

// Callers ask for the size the file was written with, so the point sampling only converts colours
// and does not mix neighbouring pixels of a row into each other through scaling.
std::vector<Picture> decodePictures(const std::filesystem::path& path, int width, int height) {
    std::vector<Picture> pictures;
    decode(path, AVMEDIA_TYPE_VIDEO, [&](const AVFrame& frame) {
        SwsContext* converter =
            sws_getContext(frame.width, frame.height, static_cast<AVPixelFormat>(frame.format), width, height,
                           AV_PIX_FMT_RGB24, SWS_POINT, nullptr, nullptr, nullptr);
        Picture picture(static_cast<std::size_t>(width) * height * 3);
        std::uint8_t* destination[1] = {picture.data()};
        // Rows are packed without padding, which `pixel` relies on for its offsets.
        const int stride[1] = {width * 3};
        sws_scale(converter, frame.data, frame.linesize, 0, frame.height, destination, stride);
        sws_freeContext(converter);
        pictures.push_back(std::move(picture));
    });
    return pictures;
}

// For width 64, column 32 and row 24 the offset is (24 * 64 + 32) * 3 = 4704 bytes. The pointer is
// valid only as long as the picture is.
const std::uint8_t* pixel(const Picture& picture, int width, int column, int row) {
    return picture.data() + (static_cast<std::size_t>(row) * width + column) * 3;
}

// Lossy coding and the trip through YUV shift the values a little, hence a tolerance instead of
// equality.
void expectColour(const std::uint8_t* rgb, TestMedia::Rgb expected, int tolerance) {
    EXPECT_NEAR(rgb[0], expected.red, tolerance);
    EXPECT_NEAR(rgb[1], expected.green, tolerance);
    EXPECT_NEAR(rgb[2], expected.blue, tolerance);
}

TEST(TestMediaTest, ShotsCutAtTheirFirstFrameAndBarsStayBlack) {
    TestSupport::TempDir directory;
    const TestMedia::Rgb red{200, 30, 30};
    const TestMedia::Rgb blue{30, 30, 200};
    const TestMedia::Rgb green{30, 200, 30};
    TestMedia::MediaSpec spec;
    // Frames 0 to 9 are red, 10 to 19 blue, and from 20 on green blends in over 4 frames. With
    // bars of 8 rows in a height of 48, the picture area is rows 8 to 39.
    spec.video = TestMedia::VideoSpec{.width = 64,
                                      .height = 48,
                                      .frameCount = 30,
                                      .shots = {{0, red}, {10, blue}, {20, green, 4}},
                                      .blackBarHeight = 8};
    for (const char* name : {"cuts.mp4", "cuts.mkv", "cuts.mov"}) {
        SCOPED_TRACE(name);
        TestMedia::writeMedia(directory / name, spec);
        const auto pictures = decodePictures(directory / name, 64, 48);
        ASSERT_EQ(pictures.size(), 30u);
        const int tolerance = 12;
        // Frames 9 and 10 lie on either side of the hard cut, so a cut that is off by one frame
        // fails here. Column 32, row 24 is the middle of the picture area.
        expectColour(pixel(pictures[9], 64, 32, 24), red, tolerance);
        expectColour(pixel(pictures[10], 64, 32, 24), blue, tolerance);
        // The dissolve covers frames 20 to 23, so frame 24 is the first that must show the full
        // green.
        expectColour(pixel(pictures[24], 64, 32, 24), green, tolerance);
        // Midway through the blend the green channel must have left blue's 30 and not yet reached
        // green's 200: with the tolerance, strictly between 42 and 188.
        const std::uint8_t* dissolving = pixel(pictures[21], 64, 32, 24);
        EXPECT_GT(dissolving[1], blue.green + tolerance);
        EXPECT_LT(dissolving[1], green.green - tolerance);
        // Row 2 is in the top bar and row 45 in the bottom one; the empty braces make an Rgb of
        // zeros, which is black.
        expectColour(pixel(pictures[15], 64, 32, 2), {}, tolerance);
        expectColour(pixel(pictures[15], 64, 32, 45), {}, tolerance);
    }
}

TEST(TestMediaTest, NoiseChangesPixelsFromFrameToFrame) {
    TestSupport::TempDir directory;
    TestMedia::MediaSpec spec;
    // Mid-grey leaves room for the noise both ways: 128 plus or minus 40 stays within 88 to 168,
    // so nothing is clipped.
    spec.video = TestMedia::VideoSpec{
        .width = 64, .height = 48, .frameCount = 3, .shots = {{0, {128, 128, 128}}}, .noise = 40};
    TestMedia::writeMedia(directory / "noise.mkv", spec);
    const auto pictures = decodePictures(directory / "noise.mkv", 64, 48);
    ASSERT_EQ(pictures.size(), 3u);
    EXPECT_NE(pictures[0], pictures[1]);
}

TEST(TestMediaTest, TonesSoundOnlyWithinTheirTimes) {
    TestSupport::TempDir directory;
    TestMedia::MediaSpec spec;
    spec.audioTracks = {{.sampleRate = 8000,
                         .channels = 2,
                         .durationSeconds = 1.0,
                         .tones = {{0.25, 0.25, 440.0, 0.5}},
                         .codec = TestMedia::AudioCodec::PCM16}};
    TestMedia::writeMedia(directory / "tone.wav", spec);
    std::vector<std::int16_t> samples;
    decode(directory / "tone.wav", AVMEDIA_TYPE_AUDIO, [&](const AVFrame& frame) {
        // In this format the channels are interleaved in `data[0]`, left and right in turn. The
        // sample copy below depends on it.
        ASSERT_EQ(frame.format, AV_SAMPLE_FMT_S16);
        const auto* data = reinterpret_cast<const std::int16_t*>(frame.data[0]);
        // `nb_samples` counts per channel, so two channels hold twice as many values.
        samples.insert(samples.end(), data, data + frame.nb_samples * 2);
    });
    // 8000 samples a second on 2 channels for 1 second.
    ASSERT_EQ(samples.size(), 16000u);
    // Takes the loudest value of both channels between two times. One second is 16000 interleaved
    // values, so 0.25 to 0.5 covers indexes 4000 to 7999.
    const auto peak = [&](double from, double to) {
        int loudest = 0;
        for (auto index = static_cast<std::size_t>(from * 16000);
             index < static_cast<std::size_t>(to * 16000); ++index)
            loudest = std::max(loudest, std::abs(static_cast<int>(samples[index])));
        return loudest;
    };
    // PCM is lossless, so silence can be checked as exact zeros.
    EXPECT_EQ(peak(0.0, 0.25), 0);
    // Half of full scale is about 16383; the margin allows for samples that do not fall exactly on
    // the crest of the sine.
    EXPECT_NEAR(peak(0.25, 0.5), 0.5 * 32767, 200);
    EXPECT_EQ(peak(0.5, 1.0), 0);
}

// Frames at their own ticks (variable frame rate) and sound that starts late keep their times.
TEST(TestMediaTest, FramesAndSoundComeAtTheTimesAsked) {
    TestSupport::TempDir directory;
    TestMedia::MediaSpec spec;
    spec.video =
        TestMedia::VideoSpec{.width = 64, .height = 48, .frameCount = 4, .frameTicks = {0, 1, 6, 11}};
    spec.audioTracks = {{.durationSeconds = 0.5, .startSeconds = 0.25}};
    // The last frame is at tick 11 and lasts one tick, so the picture ends after 12 / 25 s.
    EXPECT_DOUBLE_EQ(spec.video->durationSeconds(), 0.48);
    for (const char* name : {"variable.mp4", "variable.mkv"}) {
        SCOPED_TRACE(name);
        TestMedia::writeMedia(directory / name, spec);
        // Turns each frame's timestamp into seconds by multiplying it with the length of one tick
        // of the stream.
        const auto times = [&](AVMediaType type) {
            const double tick = av_q2d(streamTimeBase(directory / name, type));
            std::vector<double> found;
            decode(directory / name, type, [&](const AVFrame& frame) {
                found.push_back(static_cast<double>(frame.best_effort_timestamp) * tick);
            });
            return found;
        };
        const auto frameTimes = times(AVMEDIA_TYPE_VIDEO);
        ASSERT_EQ(frameTimes.size(), 4u);
        // At 25 fps, ticks 0, 1, 6 and 11 are 0, 0.04, 0.24 and 0.44 s. A millisecond of tolerance
        // covers Matroska's rounding.
        EXPECT_NEAR(frameTimes[0], 0.0, 1e-3);
        EXPECT_NEAR(frameTimes[1], 0.04, 1e-3);
        EXPECT_NEAR(frameTimes[2], 0.24, 1e-3);
        EXPECT_NEAR(frameTimes[3], 0.44, 1e-3);
        const auto soundTimes = times(AVMEDIA_TYPE_AUDIO);
        ASSERT_FALSE(soundTimes.empty());
        // The wider margin leaves room for AAC's priming of about 21 ms.
        EXPECT_NEAR(soundTimes.front(), 0.25, 0.03);
    }
    TestMedia::MediaSpec unordered;
    // A repeated tick does not rise, so the generator must refuse it.
    unordered.video = TestMedia::VideoSpec{.frameCount = 2, .frameTicks = {0, 0}};
    EXPECT_THROW(TestMedia::writeMedia(directory / "unordered.mp4", unordered), std::runtime_error);
}

// Whether a decoded sound frame has a sample above a quarter of full scale on its first channel.
bool isLoud(const AVFrame& frame) {
    const auto format = static_cast<AVSampleFormat>(frame.format);
    // Planar formats give each channel a plane of its own, so the first channel is contiguous;
    // interleaved ones need a step over the other channels.
    const int step = av_sample_fmt_is_planar(format) ? 1 : frame.ch_layout.nb_channels;
    for (int index = 0; index < frame.nb_samples; ++index) {
        const int at = index * step;
        // Float samples already have full scale at 1; the others are read as 16-bit and divided to
        // match.
        const double value =
            format == AV_SAMPLE_FMT_FLT || format == AV_SAMPLE_FMT_FLTP
                ? reinterpret_cast<const float*>(frame.extended_data[0])[at]
                : reinterpret_cast<const std::int16_t*>(frame.extended_data[0])[at] / 32768.0;
        if (value > 0.25) return true;
    }
    return false;
}

// A hole in the sound's timestamps: the frames after it come that much later, their tones at their times.
TEST(TestMediaTest, AHoleInTheSoundsTimestampsPutsTheRestLater) {
    TestSupport::TempDir directory;
    for (const auto& [name, codec] :
         {std::pair{"hole.mkv", TestMedia::AudioCodec::FLAC}, {"hole.mp4", TestMedia::AudioCodec::AAC}}) {
        SCOPED_TRACE(name);
        TestMedia::MediaSpec spec;
        // The sound plays from 0 to 0.5 s and again from 2.5 to 3.0 s. The tone's 2.7 s is a
        // stamped time, which lies 0.7 s into the sound itself.
        spec.audioTracks = {{.durationSeconds = 1.0,
                             .hole = TestMedia::TimestampHole{0.5, 2.0},
                             .tones = {{2.7, 0.1, 1000.0, 0.5}},
                             .codec = codec}};
        TestMedia::writeMedia(directory / name, spec);
        const double tick = av_q2d(streamTimeBase(directory / name, AVMEDIA_TYPE_AUDIO));
        std::vector<std::pair<double, double>> frames; // start, end
        std::vector<double> loudFrames;
        decode(directory / name, AVMEDIA_TYPE_AUDIO, [&](const AVFrame& frame) {
            const double start = static_cast<double>(frame.best_effort_timestamp) * tick;
            frames.emplace_back(start, start + static_cast<double>(frame.nb_samples) / frame.sample_rate);
            if (isLoud(frame)) loudFrames.push_back(start);
        });
        ASSERT_FALSE(frames.empty());
        std::vector<double> gaps;
        // Compares each frame's start with the end of the one before. Differences up to 10 ms are
        // ignored, so rounded timestamps do not count as holes.
        for (std::size_t index = 1; index < frames.size(); ++index)
            if (frames[index].first - frames[index - 1].second > 0.01)
                gaps.push_back(frames[index].first - frames[index - 1].second);
        ASSERT_EQ(gaps.size(), 1u);
        EXPECT_NEAR(gaps.front(), 2.0, 2e-3);
        EXPECT_NEAR(frames.back().second, 3.0, 0.1);
        ASSERT_FALSE(loudFrames.empty());
        // Loud frames are recorded by their start, which can differ from the tone's edges by part
        // of a frame, hence the wide margin.
        EXPECT_NEAR(loudFrames.front(), 2.7, 0.1);
        EXPECT_NEAR(loudFrames.back(), 2.8, 0.1);
    }
}

// A picture that starts late keeps its own grid: frames at start + n / rate, sound still from zero.
TEST(TestMediaTest, APictureStartingLateComesAtItsOwnTimes) {
    TestSupport::TempDir directory;
    // At 25 fps, 0.5 s is 12.5 ticks and falls between the grid's ticks, while 0.04 s is exactly
    // one tick.
    for (const double start : {0.5, 0.04}) {
        for (const char* name : {"late.mp4", "late.mkv", "late.mov"}) {
            SCOPED_TRACE(std::string(name) + " from " + std::to_string(start));
            TestMedia::MediaSpec spec;
            spec.video =
                TestMedia::VideoSpec{.width = 64, .height = 48, .frameCount = 5, .startSeconds = start};
            // AAC's priming starts before zero, and Matroska shifts every stream by it.
            const bool matroska = std::string(name).ends_with(".mkv");
            spec.audioTracks = {
                {.durationSeconds = 0.8,
                 .codec = matroska ? TestMedia::AudioCodec::FLAC : TestMedia::AudioCodec::AAC}};
            // Five frames at 25 fps last 0.2 s.
            EXPECT_DOUBLE_EQ(spec.video->endSeconds(), start + 0.2);
            TestMedia::writeMedia(directory / name, spec);
            const double tick = av_q2d(streamTimeBase(directory / name, AVMEDIA_TYPE_VIDEO));
            std::vector<double> frameTimes;
            decode(directory / name, AVMEDIA_TYPE_VIDEO, [&](const AVFrame& frame) {
                frameTimes.push_back(static_cast<double>(frame.best_effort_timestamp) * tick);
            });
            ASSERT_EQ(frameTimes.size(), 5u);
            for (int frame = 0; frame < 5; ++frame)
                EXPECT_NEAR(frameTimes[frame], start + frame * 0.04, 1e-3) << "frame " << frame;
        }
    }
    TestMedia::MediaSpec early;
    // A start before zero must be refused.
    early.video = TestMedia::VideoSpec{.frameCount = 2, .startSeconds = -0.5};
    EXPECT_THROW(TestMedia::writeMedia(directory / "early.mp4", early), std::runtime_error);
}

} // namespace
