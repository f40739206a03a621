// The times read from Matroska's block headers are those libavformat gives the packets it reads, track by
// track; where the headers alone may not tell them, none are given and the packets are read instead.
#include "FramewrightCore/MatroskaBlockTimes.h"
#include "FramewrightCore/MediaFile.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestMedia.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

using FramewrightCore::MatroskaBlockTimes;
using FramewrightCore::MediaFile;

namespace {

// The first video stream's packet times as libavformat reads them, in the order stored.
std::vector<std::int64_t> videoPacketTimes(const std::filesystem::path& file) {
    auto media = MediaFile::open(file);
    if (!media) return {};
    const AVStream* video = media->firstStream(AVMEDIA_TYPE_VIDEO);
    std::vector<std::int64_t> times;
    AVPacket* packet = av_packet_alloc();
    while (video && av_read_frame(media->context(), packet) >= 0) {
        if (packet->stream_index == video->index) times.push_back(packet->pts);
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    return times;
}

TestMedia::MediaSpec pausingPicturesUnderTwoSounds() {
    TestMedia::MediaSpec spec;
    spec.video = TestMedia::VideoSpec{.frameCount = 60, .bFrames = 2};
    for (int frame = 0; frame < 60; ++frame)
        spec.video->frameTicks.push_back(frame < 30 ? frame : 29 + 40 * (frame - 29));
    spec.audioTracks = {{.durationSeconds = 50},
                        {.durationSeconds = 50, .codec = TestMedia::AudioCodec::FLAC}};
    return spec;
}

void copyTheStart(const std::filesystem::path& from, const std::filesystem::path& to, std::size_t bytes) {
    std::ifstream in(from, std::ios::binary);
    std::vector<char> start(bytes);
    in.read(start.data(), static_cast<std::streamsize>(bytes));
    std::ofstream(to, std::ios::binary).write(start.data(), in.gcount());
}

TEST(MatroskaBlockTimesTest, ThePicturesHaveTheTimesOfTheirPackets) {
    TestSupport::TempDir folder;
    const auto file = folder / "pauses.mkv";
    TestMedia::writeMedia(file, pausingPicturesUnderTwoSounds());
    const auto expected = videoPacketTimes(file);
    ASSERT_EQ(expected.size(), 60u);
    EXPECT_EQ(MatroskaBlockTimes::ofTheFirstVideoTrack(file), expected);
}

// A file cut short, at a block's end or inside one: the times of the packets libavformat still reads, or
// none, never others.
TEST(MatroskaBlockTimesTest, AFileCutShortGivesItsPacketsOrNone) {
    TestSupport::TempDir folder;
    const auto whole = folder / "whole.mkv";
    TestMedia::writeMedia(whole, pausingPicturesUnderTwoSounds());
    const auto size = std::filesystem::file_size(whole);
    for (const std::size_t cut : {size / 4, size / 3 + 7, size / 2 + 3, size * 2 / 3 + 1, size - 5}) {
        const auto file = folder / ("cut" + std::to_string(cut) + ".mkv");
        copyTheStart(whole, file, cut);
        if (const auto read = MatroskaBlockTimes::ofTheFirstVideoTrack(file)) {
            EXPECT_EQ(*read, videoPacketTimes(file)) << cut << " of " << size << " bytes";
        }
    }
}

TEST(MatroskaBlockTimesTest, GivesNoneWithoutMatroskaPictures) {
    TestSupport::TempDir folder;
    const auto mp4 = folder / "pictures.mp4";
    TestMedia::MediaSpec pictures;
    pictures.video = TestMedia::VideoSpec{};
    TestMedia::writeMedia(mp4, pictures);
    EXPECT_FALSE(MatroskaBlockTimes::ofTheFirstVideoTrack(mp4).has_value()) << "not Matroska";
    const auto sound = folder / "sound.mkv";
    TestMedia::writeMedia(sound, TestMedia::MediaSpec{.audioTracks = {{}}});
    EXPECT_FALSE(MatroskaBlockTimes::ofTheFirstVideoTrack(sound).has_value()) << "no pictures";
}

} // namespace
