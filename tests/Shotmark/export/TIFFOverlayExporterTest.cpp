/*
 * Exports subtitles as TIFF files into temporary folders and checks what is on disk afterwards:
 * names, raw tags, decoded pixels, and the files left by a refusal, a cancel or a failure.
 * exportOverlays() gives either a count of the files written or an error with a key. Several tests
 * change one Options value between calls, so a later step starts from the fields and the folder
 * the earlier ones left.
 */
#include "Shotmark/export/TIFFOverlayExporter.h"

#include "OverlayPictureProbe.h"

#include "tests/support/TempDir.h"
#include "tests/support/TextRows.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstring>

using namespace Shotmark;

namespace {

// The position and the two times matter beyond drawing, as they make up the name of the exported
// file.
SubtitleEntry subtitle(std::int64_t position, double start, double end, std::string text) {
    SubtitleEntry entry;
    entry.position = position;
    entry.timeStart = start;
    entry.timeEnd = end;
    entry.lines = {std::move(text)};
    return entry;
}

// The values of the baseline TIFF tags of the first picture (little-endian files, as written here).
std::map<int, std::vector<unsigned>> tiffTags(const std::string& bytes) {
    // Each byte goes through uint8_t first: where char is signed, a byte such as 0x80 would turn
    // negative and fill the upper bits.
    const auto read16 = [&](std::size_t at) {
        return unsigned(std::uint8_t(bytes[at])) | unsigned(std::uint8_t(bytes[at + 1])) << 8;
    };
    const auto read32 = [&](std::size_t at) { return read16(at) | read16(at + 2) << 16; };
    std::map<int, std::vector<unsigned>> tags;
    // "II" marks little-endian order. Other bytes give an empty map, and at() in the test then
    // throws.
    if (bytes.substr(0, 2) != "II") return tags;
    // The header holds the directory's offset at byte 4. The directory starts with a 16-bit count,
    // followed by entries of 12 bytes: tag, type, number of values, and the values or their
    // offset.
    const std::size_t directory = read32(4);
    for (unsigned i = 0, count = read16(directory); i < count; ++i) {
        const std::size_t entry = directory + 2 + i * 12;
        const unsigned tag = read16(entry), type = read16(entry + 2), n = read32(entry + 4);
        // Type 3 is a 16-bit value; others are read as 32 bits.
        const unsigned size = type == 3 ? 2 : 4;
        // Values that fit in 4 bytes stand in the entry itself. The four 16-bit sample sizes take
        // 8 bytes, so for them the entry holds an offset.
        const std::size_t values = n * size <= 4 ? entry + 8 : read32(entry + 8);
        // Eight values are enough for the tags compared here and keep long lists, such as strip
        // offsets, short.
        for (unsigned k = 0; k < n && k < 8; ++k)
            tags[int(tag)].push_back(size == 2 ? read16(values + k * 2) : read32(values + k * 4));
    }
    return tags;
}

} // namespace

TEST(TIFFOverlayExporterTest, WritesOneDeepTransparentPicturePerGroup) {
    TestSupport::TempDir folder;
    // Neither folder of this path exists yet, so the export has to create both levels.
    const auto output = folder / "missing" / "overlays";
    SubtitleEntry above = subtitle(2, 3, 6, "Second");
    // Row 1 puts this subtitle at the top, apart from the one it shares a picture with.
    above.verticalPosition = 1;
    TIFFOverlayExporter::Options options{
        .entries = {subtitle(1, 0, 4, "Premier"), above, subtitle(3, 6, 8, "Troisi\u00e8me")},
        .style = SubtitleStyleProfile::defaultStyle(),
        .width = 1920,
        .height = 1080,
        .outputDirectory = output,
        .composite = true};
    const auto result = TIFFOverlayExporter::exportOverlays(options);
    // The message is evaluated only on failure, so error() is not called on a successful result.
    ASSERT_TRUE(result) << result.error().key;
    // Subtitles 1 and 2 overlap from 3 to 4 s and share a picture that lasts until 6 s. The third
    // starts just then and gets its own.
    EXPECT_EQ(result->filesWritten, 2);

    const auto first = output / "Overlay_001_00h00m00s000_00h00m06s000.tiff";
    ASSERT_TRUE(std::filesystem::exists(first));
    const auto tags = tiffTags(TestSupport::readFile(first));
    EXPECT_EQ(tags.at(256), std::vector<unsigned>{1920});             // width
    EXPECT_EQ(tags.at(257), std::vector<unsigned>{1080});             // height
    EXPECT_EQ(tags.at(258), (std::vector<unsigned>{16, 16, 16, 16})); // bits per sample
    EXPECT_EQ(tags.at(338), std::vector<unsigned>{1});                // associated alpha
    EXPECT_EQ(tags.at(259), std::vector<unsigned>{5});                // LZW
    // Four samples of 2 bytes for each of 1920 x 1080 pixels come to 16,588,800 bytes, nearly all
    // transparent, which LZW packs well.
    EXPECT_LT(std::filesystem::file_size(first), 2'000'000u) << "16.6 MB uncompressed";

    const QImage picture(QString::fromStdString(first.string()));
    ASSERT_EQ(picture.size(), QSize(1920, 1080));
    EXPECT_TRUE(picture.hasAlphaChannel());
    for (const QPoint corner : {QPoint(0, 0), QPoint(1919, 0), QPoint(0, 1079), QPoint(1919, 1079)})
        EXPECT_EQ(qAlpha(picture.pixel(corner)), 0);
    // Both subtitles of the group are drawn: one at the top, one at the bottom.
    const QRect ink = ExportTest::paintedBounds(picture);
    EXPECT_LT(ink.top(), 120);
    EXPECT_GT(ink.bottom(), 1000);
    ExportTest::keepForReview(picture, "tiff-group.png");

    options.composite = false;
    const auto separate = TIFFOverlayExporter::exportOverlays(options);
    ASSERT_TRUE(separate);
    // The count is that of this run: the pictures of the first export still lie in the folder.
    EXPECT_EQ(separate->filesWritten, 3);
    EXPECT_TRUE(std::filesystem::exists(output / "Overlay_002_00h00m03s000_00h00m06s000.tiff"));
}

TEST(TIFFOverlayExporterTest, RefusesAMissingSizeAndAFolderThatCannotBeMade) {
    TestSupport::TempDir folder;
    TIFFOverlayExporter::Options options{
        .entries = {subtitle(1, 0, 1, "a")}, .width = 0, .height = 1080, .outputDirectory = folder.path()};
    EXPECT_EQ(TIFFOverlayExporter::exportOverlays(options).error().key, "export.tiffNoVideoSize");
    // Above 8192 a side one 16-bit picture passes 512 MB: refused before any is made.
    for (const auto& [width, height] : {std::pair{8193.0, 1080.0}, std::pair{1920.0, 16384.0}}) {
        // Each pair breaks the limit on one side only, so width and height are both shown to be
        // checked.
        options.width = width;
        options.height = height;
        EXPECT_EQ(TIFFOverlayExporter::exportOverlays(options).error().key, "export.tiffTooLarge %lld");
    }
    // The refusals above come before any file is created in the output folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    options.width = 640;
    options.height = 360;
    // A regular file stands where a parent folder is needed, so creating the folder fails whatever
    // the user's rights.
    options.outputDirectory = folder.write("file", "x") / "below";
    EXPECT_EQ(TIFFOverlayExporter::exportOverlays(options).error().key, "export.folderFailed");

    options.outputDirectory = folder / "empty";
    options.entries = {subtitle(1, 0, 1, "")};
    const auto nothing = TIFFOverlayExporter::exportOverlays(options);
    ASSERT_TRUE(nothing);
    // Subtitles without text are no error: the export succeeds with nothing written.
    EXPECT_EQ(nothing->filesWritten, 0);
}

TEST(TIFFOverlayExporterTest, ACancelOrAFailureLeavesNoNewPictureAndKeepsOlderOnes) {
    TestSupport::TempDir folder;
    // This is the very name the first subtitle will get, so replacing it too early would change
    // its content.
    const auto older = folder.write("Overlay_001_00h00m00s000_00h00m01s000.tiff", "older");
    TIFFOverlayExporter::Options options{.entries = {subtitle(1, 0, 1, "Un"), subtitle(2, 2, 3, "Deux")},
                                         .style = SubtitleStyleProfile::defaultStyle(),
                                         .width = 640,
                                         .height = 360,
                                         .outputDirectory = folder.path()};
    // Hidden files are listed too, so a leftover ".part" would be seen. The order of a directory
    // listing is not fixed, so only lists of one name are compared as a whole.
    const auto filesIn = [&] {
        std::vector<std::string> names;
        for (const auto& file : std::filesystem::directory_iterator(folder.path()))
            names.push_back(file.path().filename().string());
        return names;
    };

    ExportProgress cancelled;
    // Cancelled before the export starts, so the outcome does not depend on timing.
    cancelled.cancel();
    EXPECT_EQ(TIFFOverlayExporter::exportOverlays(options, cancelled).error().key, "export.cancelled");
    EXPECT_EQ(filesIn(), std::vector<std::string>{older.filename().string()});
    EXPECT_EQ(TestSupport::readFile(older), "older");

    // The second picture cannot be written: the first is not put in place either.
    const auto blocked = folder / ".Overlay_002_00h00m02s000_00h00m03s000.tiff.part";
    // A folder under the second picture's temporary name keeps a file from being opened there, and
    // its content keeps a plain remove from clearing it.
    std::filesystem::create_directories(blocked / "inside");
    // A new progress is needed, as the one above stays cancelled.
    ExportProgress failing;
    EXPECT_FALSE(TIFFOverlayExporter::exportOverlays(options, failing));
    EXPECT_EQ(TestSupport::readFile(older), "older");
    // With the obstacle gone, the list shows whether the first picture's temporary file was
    // cleaned up as well.
    std::filesystem::remove_all(blocked);
    EXPECT_EQ(filesIn(), std::vector<std::string>{older.filename().string()}) << "no picture is left behind";

    ExportProgress progress;
    const auto written = TIFFOverlayExporter::exportOverlays(options, progress);
    ASSERT_TRUE(written);
    EXPECT_EQ(written->filesWritten, 2);
    EXPECT_EQ(progress.fraction(), 1.0);
    EXPECT_NE(TestSupport::readFile(older), "older");
    // The first picture took the place of the older file, so two pictures make two files, not
    // three.
    EXPECT_EQ(filesIn().size(), 2u);
}

TEST(TIFFOverlayExporterTest, ABreakInsideALineStartsARowOfThePicture) {
    TestSupport::TempDir folder;
    SubtitleStyleProfile style = SubtitleStyleProfile::defaultStyle();
    // Rows are counted by alpha: a background box would fill the gap between them and make them
    // one.
    style.outlineEnabled = false;
    style.backgroundEnabled = false;
    const TIFFOverlayExporter::Options options{.entries = {subtitle(1, 0, 1, "HAUT\rBAS")},
                                               .style = style,
                                               .width = 640,
                                               .height = 360,
                                               .outputDirectory = folder.path()};
    ASSERT_TRUE(TIFFOverlayExporter::exportOverlays(options));
    const QImage picture(
        QString::fromStdString((folder / "Overlay_001_00h00m00s000_00h00m01s000.tiff").string()));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(TestSupport::textRows(picture, [](QRgb pixel) { return qAlpha(pixel) >= 128; }), 2);
}
