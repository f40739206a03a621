/*
 * Checks how media facts turn into the text of an information panel, with no window and no media
 * file involved. Raw numbers go through the MediaInfoValues formatters on their own, then
 * MediaInfoContent::make is given hand-filled metadata, an optional stem and a list of embedded
 * tracks, and its headings, blocks and rows are compared. Labels looked up through the Localizer
 * here match whatever text it returns, while labels written out, such as "Codec" or "Taille", must
 * match letter by letter.
 */
#include "Shotmark/window/MediaInfoContent.h"
#include "Shotmark/window/MediaInfoValues.h"

#include "Platform/Localizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Shotmark;
using FramewrightCore::EmbeddedAudioTrack;
using FramewrightCore::MediaMetadata;

namespace {

TEST(MediaInfoValuesTest, ValueForms) {
    // Fractions are cut, not rounded: 59.9 gives 0:59. Hours appear from 3600 on, with minutes
    // padded: 3725 is 1 h, 2 min and 5 s, so 1:02:05. Negative, NaN and infinite values give no
    // text, and neither does 1e300, which is finite but far too large for an integer count of
    // seconds.
    const std::vector<std::pair<double, std::optional<std::string>>> durations{
        {59.9, "0:59"},           {754, "12:34"},     {3599, "59:59"},
        {3600, "1:00:00"},        {3725, "1:02:05"},  {0, "0:00"},
        {NAN, std::nullopt},      {-1, std::nullopt}, {1e300, std::nullopt},
        {INFINITY, std::nullopt},
    };
    for (const auto& [seconds, shown] : durations)
        EXPECT_EQ(MediaInfoValues::shortDuration(seconds), shown) << seconds;

    // Units are decimal and the last step below a unit is cut: 999'999 bytes stay at 999 Ko
    // instead of becoming 1000. Megabytes carry one decimal, gigabytes two.
    const std::vector<std::pair<std::int64_t, std::string>> sizes{{999'999, "999 Ko"},
                                                                  {1'000'000, "1.0 MB"},
                                                                  {1'500'000, "1.5 MB"},
                                                                  {1'000'000'000, "1.00 GB"},
                                                                  {0, "0 Ko"}};
    for (const auto& [bytes, shown] : sizes)
        EXPECT_EQ(MediaInfoValues::size(bytes), shown) << bytes;

    // The decimal appears when it is needed: 48000 / 1000 is whole, 44100 / 1000 is 44.1.
    EXPECT_EQ(MediaInfoValues::rate(48000), "48 kHz");
    EXPECT_EQ(MediaInfoValues::rate(44100), "44.1 kHz");
    EXPECT_EQ(MediaInfoValues::frameRate(25), "25 fps");
    // Frame rates are rounded to the nearest whole number, so 23.976 reads the same as 24.
    EXPECT_EQ(MediaInfoValues::frameRate(23.976), "24 fps");
    EXPECT_EQ(MediaInfoValues::frameRate(29.97), "30 fps");
    EXPECT_EQ(MediaInfoValues::resolution(1920, 1080), "1920 × 1080");

    const std::vector<std::pair<int, std::string>> channels{
        {1, "Mono"},
        {2, Platform::Localizer::text("media.stereo")},
        {3, Platform::Localizer::text("media.channels %lld", {"3"})},
        {6, "5.1"},
        {8, "7.1"},
    };
    for (const auto& [count, shown] : channels)
        EXPECT_EQ(MediaInfoValues::channels(count), shown) << count;
}

// Reduces the content to its headings in order, so one comparison covers which blocks exist and
// how they are sorted.
std::vector<std::string> headings(const MediaInfoContent& content) {
    std::vector<std::string> shown;
    for (const auto& block : content.blocks)
        shown.push_back(block.heading);
    return shown;
}

std::string text(const char* key) {
    return Platform::Localizer::text(key);
}

TEST(MediaInfoContentTest, BlocksFollowWhatTheProbeFound) {
    MediaMetadata video;
    video.fileName = "film.mov";
    video.width = 1920;
    video.height = 1080;
    video.fps = 25;
    video.videoCodec = "H.264";
    video.duration = 754;
    video.sampleRate = 48000;
    video.channels = 2;
    video.audioCodec = "AAC";
    video.fileSize = 1'500'000;

    // With no stem and no track list, the audio block is filled from the metadata's own audio
    // fields.
    const auto full = MediaInfoContent::make(video, std::nullopt, {});
    EXPECT_FALSE(full.primaryHeading); // no stem: nothing to tell apart
    EXPECT_FALSE(full.stem);
    EXPECT_EQ(full.fileName, "film.mov");
    EXPECT_EQ(headings(full), (std::vector<std::string>{text("media.video"), text("media.embeddedAudio"),
                                                        text("media.file")}));
    EXPECT_EQ(full.blocks[0].rows,
              (std::vector<MediaInfoContent::Row>{{text("media.resolution"), "1920 × 1080"},
                                                  {text("media.framerate"), "25 fps"},
                                                  {"Codec", "H.264"},
                                                  {text("media.duration"), "12:34"}}));
    EXPECT_EQ(full.blocks[1].rows[0], (MediaInfoContent::Row{"Échantillonnage", "48 kHz"}));
    EXPECT_EQ(full.blocks[2].rows[0], (MediaInfoContent::Row{text("media.size"), "1.5 MB"}));

    // Two tracks list the tracks, numbered from their id; one track shows the file's audio.
    EmbeddedAudioTrack french;
    // The id keeps its default, and the expected label "1" relies on that default being 0. The
    // second track has id 3 and is labelled 4; counting by position would have given 2.
    french.displayName = "Français";
    EmbeddedAudioTrack english;
    english.id = 3;
    english.displayName = "English";
    const std::vector<EmbeddedAudioTrack> tracks{french, english};
    const auto twoTracks = MediaInfoContent::make(video, std::nullopt, tracks);
    EXPECT_EQ(twoTracks.blocks[1].rows,
              (std::vector<MediaInfoContent::Row>{
                  {Platform::Localizer::text("media.track %lld", {"1"}), "Français"},
                  {Platform::Localizer::text("media.track %lld", {"4"}), "English"}}));
    const auto oneTrack = MediaInfoContent::make(video, std::nullopt, {tracks[0]});
    EXPECT_EQ(oneTrack.blocks[1].rows[0].label, "Échantillonnage");

    // An audio file: its duration alone makes no video block; a width without height no row.
    MediaMetadata audio;
    audio.duration = 30;
    audio.sampleRate = 44100;
    EXPECT_EQ(headings(MediaInfoContent::make(audio, std::nullopt, {})),
              std::vector<std::string>{text("media.embeddedAudio")});
    MediaMetadata widthOnly;
    widthOnly.width = 1920;
    widthOnly.fps = 24;
    // The one row left is the frame rate, since a resolution needs both dimensions.
    EXPECT_EQ(MediaInfoContent::make(widthOnly, std::nullopt, {}).blocks[0].rows.size(), 1u);
    EXPECT_TRUE(MediaInfoContent::make(MediaMetadata{}, std::nullopt, {}).blocks.empty());
}

TEST(MediaInfoContentTest, TheActiveStemHasItsOwnSection) {
    AudioSource stem;
    stem.name = "Dialogues";
    // A stem without metadata counts as still being probed: it has a title, its name in capitals,
    // but no rows yet.
    const auto probing = MediaInfoContent::make(MediaMetadata{}, stem, {});
    EXPECT_EQ(probing.primaryHeading, text("media.primarySource"));
    ASSERT_TRUE(probing.stem);
    EXPECT_EQ(probing.stem->title, Platform::Localizer::text("media.activeStem %@", {"DIALOGUES"}));
    EXPECT_TRUE(probing.stem->isExtracting);
    EXPECT_TRUE(probing.stem->rows.empty());

    stem.metadata = MediaMetadata{};
    stem.metadata->fileName = "dialogues.wav";
    stem.metadata->channels = 6;
    stem.metadata->bitDepth = 24;
    stem.metadata->duration = 3600;
    stem.metadata->fileSize = 2'000'000'000;
    const auto probed = MediaInfoContent::make(MediaMetadata{}, stem, {});
    EXPECT_FALSE(probed.stem->isExtracting);
    EXPECT_EQ(probed.stem->fileName, "dialogues.wav");
    // Fields left unset, such as the codec and the sample rate, produce no row, and the rows that
    // remain keep this order.
    EXPECT_EQ(
        probed.stem->rows,
        (std::vector<MediaInfoContent::Row>{
            {"Canaux", "5.1"}, {"Profondeur", "24 bits"}, {"Durée", "1:00:00"}, {"Taille", "2.00 GB"}}));
}

} // namespace
