/*
 * Checks how an audio track inside a media file is described. One group of tests feeds channel
 * counts, language tags and codec names straight to makeDisplayName. Another writes small files
 * with known tracks and compares what the reader lists. The FourCharCode tests cover the text form
 * of a four-byte code and need no fixture, as no locale is involved. The others share a fixture
 * that fixes ICU's default locale before each test body, so that expected names such as "French"
 * hold on every machine.
 */
#include "FramewrightCore/EmbeddedAudioTrack.h"
#include "FramewrightCore/EmbeddedAudioTrackReader.h"
#include "FramewrightCore/FourCharCode.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestMedia.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

using FramewrightCore::EmbeddedAudioTrack;
using FramewrightCore::EmbeddedAudioTrackReader;
using FramewrightCore::fourCharCodeString;

namespace {

// Language names come from ICU's default locale; each test chooses it and restores the previous one.
class EmbeddedAudioTrackTest : public testing::Test {
protected:
    // The initializer saves the old default before the body replaces it. The default is
    // process-wide, so without the restore in the destructor a test's choice would reach later
    // tests.
    EmbeddedAudioTrackTest() : previous_(icu::Locale::getDefault()) { useLocale("en_US"); }
    ~EmbeddedAudioTrackTest() override { useLocale(previous_.getName()); }

    static void useLocale(const char* name) {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(name), status);
        ASSERT_TRUE(U_SUCCESS(status));
    }

private:
    icu::Locale previous_;
};

TEST_F(EmbeddedAudioTrackTest, LabelsJoinChannelsLanguageAndCodec) {
    using Tag = std::optional<std::string>;
    // An unknown language falls back to its tag in capitals ("qaa" gives QAA). Absent, empty and
    // "und" tags in either case drop the parentheses, and an empty codec drops the dash as an
    // absent one does. Channel counts without a layout name, zero included, become "N ch".
    const struct {
        int channels;
        Tag language;
        Tag codec;
        const char* label;
    } rows[] = {
        {2, "fra", "aac", "Stéréo (French) — aac"},
        {6, "en", "ac-3", "5.1 Surround (English) — ac-3"},
        {6, std::nullopt, std::nullopt, "5.1 Surround"},
        {1, "ger", "", "Mono (German)"},
        {8, "und", "lpcm", "7.1 Surround — lpcm"},
        {4, "UND", std::nullopt, "4 ch"},
        {3, "", std::nullopt, "3 ch"},
        {0, std::nullopt, std::nullopt, "0 ch"},
        {2, "qaa", std::nullopt, "Stéréo (QAA)"},
        {2, "x y", std::nullopt, "Stéréo (X Y)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        EXPECT_EQ(EmbeddedAudioTrack::makeDisplayName(row.channels, row.language, row.codec), row.label);
    }
}

TEST_F(EmbeddedAudioTrackTest, LanguageNamesFollowTheDefaultLocale) {
    useLocale("fr_FR");
    EXPECT_EQ(EmbeddedAudioTrack::makeDisplayName(2, "eng", "aac"), "Stéréo (anglais) — aac");
}

TEST(FourCharCodeTest, TextKeepsEveryByteAndTrimsBlanks) {
    EXPECT_EQ(fourCharCodeString(FramewrightCore::fourCharCode("aac ")), "aac");
    EXPECT_EQ(fourCharCodeString(FramewrightCore::fourCharCode("lpcm")), "lpcm");
    // Bytes are read as Latin-1: 0xA0 is a no-break space and 0x09 a tab, so both are trimmed from
    // the front. Below, 0xE9 becomes the two UTF-8 bytes of é, while a zero byte stays, hence the
    // explicit length 4.
    EXPECT_EQ(fourCharCodeString(0xA0096162u), "ab");
    EXPECT_EQ(fourCharCodeString(0x61E92020u), "a\u00e9");
    EXPECT_EQ(fourCharCodeString(0x00616263u), std::string("\0abc", 4));
    EXPECT_EQ(fourCharCodeString(0x20202020u), "");
}

TEST_F(EmbeddedAudioTrackTest, ReaderListsEveryAudioTrackOfAFile) {
    TestSupport::TempDir directory;
    TestMedia::MediaSpec spec;
    spec.video = TestMedia::VideoSpec{.frameCount = 5};
    spec.audioTracks = {
        {.channels = 2, .durationSeconds = 0.2, .codec = TestMedia::AudioCodec::AAC, .language = "fre"},
        {.channels = 6, .durationSeconds = 0.2, .codec = TestMedia::AudioCodec::AC3, .language = "eng"},
        {.channels = 1, .durationSeconds = 0.2, .codec = TestMedia::AudioCodec::FLAC},
    };
    const auto path = directory / "tracks.mkv";
    TestMedia::writeMedia(path, spec);

    // Indexes count audio tracks alone, from 0, although the file also holds a video. The language
    // stays as tagged, "fre", while the label spells it out.
    const std::vector<EmbeddedAudioTrack> expected = {
        {0, "Stéréo (French) — aac", 2, "fre", "aac"},
        {1, "5.1 Surround (English) — ac-3", 6, "eng", "ac-3"},
        {2, "Mono — flac", 1, std::nullopt, "flac"},
    };
    EXPECT_EQ(EmbeddedAudioTrackReader::read(path), expected);
}

TEST_F(EmbeddedAudioTrackTest, ReaderNamesPcmByItsCodeAndFindsNothingInUnreadableFiles) {
    TestSupport::TempDir directory;
    TestMedia::MediaSpec spec;
    spec.audioTracks = {{.channels = 2, .durationSeconds = 0.2, .codec = TestMedia::AudioCodec::PCM24}};
    const auto path = directory / "pcm.mov";
    TestMedia::writeMedia(path, spec);
    const auto tracks = EmbeddedAudioTrackReader::read(path);
    // Stops here on a wrong count, as tracks[0] needs an element.
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].codecName, "lpcm");

    EXPECT_TRUE(EmbeddedAudioTrackReader::read(directory / "missing.mp4").empty());
    EXPECT_TRUE(EmbeddedAudioTrackReader::read(directory.write("text.mp4", "hello")).empty());
}

} // namespace
