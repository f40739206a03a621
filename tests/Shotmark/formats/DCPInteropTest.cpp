/*
 * Checks the writing and reading of Interop DCP subtitle documents, separately and as a round
 * trip. The exporter tests compare the XML text and the files put on disk; the reader tests feed
 * small documents built around a list of subtitles. The round trip writes entries, reads them back
 * and writes them again, which ties the two halves to the same rules for time, line order and
 * placement. The fraction of a second counts in ticks of 4 ms, so 250 ticks make one second.
 */
#include "Shotmark/formats/DCPInteropExporter.h"
#include "Shotmark/formats/DCPInteropReader.h"

#include "FormatsTestSupport.h"

#include "Platform/Regex.h"

#include <gtest/gtest.h>

using namespace Shotmark;
using FormatsTest::entry;

namespace {

// Puts a fixed text in place of the document's identifier, which differs from one export to the
// next, so that whole documents can be compared.
std::string withoutId(const std::string& xml) {
    static const Platform::Regex id("urn:uuid:[0-9a-f-]{36}");
    return id.replaceAll(xml, "urn:uuid:ID");
}

// The export name differs from the name in the font's path, so a test can tell which of the two
// ended up in the document.
DCPInteropExporter::Options optionsWithFont() {
    DCPInteropExporter::Options options;
    options.movieTitle = "Film";
    options.language = "FR";
    options.fps = 25;
    options.fontURL = "/fonts/Mon Fichier.ttf";
    options.fontID = "MaPolice";
    options.exportFontFilename = "MaPolice.ttf";
    return options;
}

// Wraps the subtitles in the least the reader needs here: a root and a Font without attributes,
// with no identifier or reel.
std::string document(std::string_view subtitles) {
    return "<DCSubtitle Version=\"1.0\"><Font>" + std::string(subtitles) + "</Font></DCSubtitle>";
}

} // namespace

TEST(DCPInteropExporter, wholeDocument) {
    auto first = entry(1, 0.0, 2.0, {"Bonjour", "à tous"});
    auto second = entry(2, 2.0, 4.0, {"Haut"});
    // A non-zero vertical position switches the text from bottom to top alignment in the expected
    // XML.
    second.verticalPosition = 3;
    second.isItalic = true;
    second.hAlignment = SubtitleHAlignment::left;
    // The document puts alpha first, so this opaque yellow becomes FFFFFF00.
    second.textColorOverride = CodableColor{1, 1, 0, 1};
    second.speaker = "Marie";
    const std::string xml = DCPInteropExporter::makeXML({first, second}, optionsWithFont());
    // The first subtitle ends at 2.0 s, just when the second starts, so its end is pulled back by
    // two frames: 2.0 - 2/25 = 1.92 s, written as 1 s and 230 ticks of 4 ms. The document opens
    // with a blank subtitle of no length, spot number 0. Of two bottom lines the upper one has the
    // larger VPosition, 15 over 8, as it counts up from the bottom.
    EXPECT_EQ(withoutId(xml), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                              "<DCSubtitle Version=\"1.0\">\n"
                              "  <SubtitleID>urn:uuid:ID</SubtitleID>\n"
                              "  <MovieTitle>Film</MovieTitle>\n"
                              "  <ReelNumber>1</ReelNumber>\n"
                              "  <Language>FR</Language>\n"
                              "  <LoadFont Id=\"MaPolice\" URI=\"MaPolice.ttf\"/>\n"
                              "  <Font Id=\"MaPolice\" Color=\"FFFFFFFF\" Size=\"42\" Effect=\"border\" "
                              "EffectColor=\"FF000000\" Weight=\"bold\">\n"
                              "    <Subtitle SpotNumber=\"0\" TimeIn=\"00:00:00:000\" "
                              "TimeOut=\"00:00:00:000\" FadeUpTime=\"0\" FadeDownTime=\"0\">\n"
                              "      <Text VPosition=\"8\" VAlign=\"bottom\"> </Text>\n"
                              "    </Subtitle>\n"
                              "    <Subtitle SpotNumber=\"1\" TimeIn=\"00:00:00:000\" "
                              "TimeOut=\"00:00:01:230\" FadeUpTime=\"0\" FadeDownTime=\"0\">\n"
                              "      <Text VPosition=\"15\" VAlign=\"bottom\">Bonjour</Text>\n"
                              "      <Text VPosition=\"8\" VAlign=\"bottom\">à tous</Text>\n"
                              "    </Subtitle>\n"
                              "    <Subtitle SpotNumber=\"2\" TimeIn=\"00:00:02:000\" "
                              "TimeOut=\"00:00:04:000\" FadeUpTime=\"0\" FadeDownTime=\"0\">\n"
                              "      <Text VPosition=\"8\" VAlign=\"top\" HAlign=\"left\" Italic=\"yes\" "
                              "Color=\"FFFFFF00\">MARIE : Haut</Text>\n"
                              "    </Subtitle>\n"
                              "  </Font>\n"
                              "</DCSubtitle>\n");
    // The same input gives another document each time because of the new identifier.
    EXPECT_NE(xml, DCPInteropExporter::makeXML({first, second}, optionsWithFont()));
}

TEST(DCPInteropExporter, layoutValues) {
    DCPInteropExporter::Options options;
    options.style.outlineEnabled = false;
    // Captures the options by reference, so each call writes the values set just before it.
    const auto font = [&] { return DCPInteropExporter::makeXML({}, options); };
    EXPECT_NE(font().find("  <Font Color=\"FFFFFFFF\" Size=\"42\" Effect=\"shadow\""), std::string::npos);
    EXPECT_EQ(font().find("LoadFont"), std::string::npos);
    // The size is held between 20 and 80: 12 is raised to 20 and 120 lowered to 80.
    options.dcpFontSize = 12;
    EXPECT_NE(font().find("Size=\"20\""), std::string::npos);
    options.dcpFontSize = 120;
    EXPECT_NE(font().find("Size=\"80\""), std::string::npos);
    // The margin is rounded and held between 2 and 50: 8.5 gives 9, 0.4 gives 2 and 73 gives 50. A
    // margin that is not a number falls back to 8. The opening blank subtitle carries the value,
    // so no entries are needed.
    const std::pair<double, const char*> margins[] = {
        {8.5, "\"9\""}, {0.4, "\"2\""}, {73, "\"50\""}, {NAN, "\"8\""}};
    for (const auto& [margin, base] : margins) {
        options.dcpBottomMargin = margin;
        EXPECT_NE(font().find(std::string("<Text VPosition=") + base + " VAlign=\"bottom\"> </Text>"),
                  std::string::npos)
            << margin;
    }
    options = {};
    options.movieTitle = "A & \"B\"";
    options.fontURL = "/x/Police&Co.otf";
    options.fontID = "Police\"&Co";
    // The text is already the characters of an entity. It has to be escaped again, or a reader
    // would turn it into a bare ampersand.
    const std::string text = DCPInteropExporter::makeXML({entry(1, 1, 2, {"&amp;", ""})}, options);
    EXPECT_NE(text.find("<MovieTitle>A &amp; &quot;B&quot;</MovieTitle>"), std::string::npos);
    EXPECT_NE(text.find("<LoadFont Id=\"Police&quot;&amp;Co\" URI=\"Police&amp;Co.otf\"/>"),
              std::string::npos);
    EXPECT_NE(text.find("<Font Id=\"Police&quot;&amp;Co\" "), std::string::npos);
    EXPECT_NE(text.find(">&amp;amp;</Text>"), std::string::npos);
    // An entry whose lines are empty still yields a Text element, with nothing in it.
    const std::string empty = DCPInteropExporter::makeXML({entry(1, 1, 2, {"", ""})}, options);
    EXPECT_NE(empty.find("VAlign=\"bottom\"></Text>"), std::string::npos);
}

TEST(DCPInteropExporter, gapPassKeepsOneFrame) {
    const std::string xml =
        DCPInteropExporter::makeXML({entry(1, 1.0, 3.0, {"a"}), entry(2, 1.02, 4.0, {"b"})}, [] {
            DCPInteropExporter::Options options;
            options.fps = 25;
            return options;
        }());
    EXPECT_NE(xml.find("TimeIn=\"00:00:01:000\" TimeOut=\"00:00:01:010\""), std::string::npos);
}

TEST(DCPInteropReader, timesAndSkippedSubtitles) {
    // After a colon the last group counts ticks of 4 ms: 125 make 0.5 s and 500 make 2 s. After a
    // point or a comma the same digits are a decimal fraction, so 500 is half a second.
    EXPECT_EQ(DCPInteropReader::parseTime("00:00:01:125"), 1.5);
    EXPECT_EQ(DCPInteropReader::parseTime("00:00:01.500"), 1.5);
    EXPECT_EQ(DCPInteropReader::parseTime("00:00:01,500"), 1.5);
    EXPECT_EQ(DCPInteropReader::parseTime("00:00:01:500"), 3.0);
    EXPECT_FALSE(DCPInteropReader::parseTime("00:00:01:x"));
    // Five of the seven subtitles are dropped: one of no length, one that ends before it starts,
    // one with only blanks, one whose Text sits inside a Font, and one holding just a control
    // character.
    const auto read = DCPInteropReader::parse(document(
        "<Subtitle TimeIn='00:00:05:000' TimeOut='00:00:05:000'><Text>Nul</Text></Subtitle>"
        "<Subtitle TimeIn='00:00:06:000' TimeOut='00:00:05:000'><Text>Inverse</Text></Subtitle>"
        "<Subtitle TimeIn='00:00:07:000' TimeOut='00:00:08:000'><Text> </Text><Text></Text></Subtitle>"
        "<Subtitle TimeIn='00:00:09:000' TimeOut='00:00:10:000'><Font><Text>Imbriqué</Text></Font></Subtitle>"
        "<Subtitle TimeIn='00:00:11:000' TimeOut='00:00:12:000'><Text>MARIE : Bonjour</Text></Subtitle>"
        "<Subtitle TimeIn='00:00:13:000' TimeOut='00:00:14:000'><Text>&#1;</Text></Subtitle>"
        "<Subtitle TimeIn='00:00:15:000' TimeOut='00:00:16:000'>"
        "<Text><Font Italic='yes'>rouge</Font> <Font>et</Font> bleu&#1;</Text></Subtitle>"));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].speaker, "MARIE");
    EXPECT_EQ(read[0].lines, std::vector<std::string>{"Bonjour"});
    // Positions number the subtitles that were kept, so the fifth in the document is the first
    // here.
    EXPECT_EQ(read[0].position, 1);
    // The blank between two runs of text is text; a control character is not.
    EXPECT_EQ(read[1].lines, std::vector<std::string>{"rouge et bleu"});
    // Malformed and empty input give an empty list, not an error.
    EXPECT_TRUE(DCPInteropReader::parse("<DCSubtitle").empty());
    EXPECT_TRUE(DCPInteropReader::parse("").empty());
}

TEST(DCPInteropReader, lineOrderAndPlacement) {
    // For bottom alignment the larger VPosition is the upper line, so 15 comes before 8; for top
    // alignment the smaller one comes first. Attribute values match in either case, as RIGHT and
    // YES show.
    const auto read = DCPInteropReader::parse(document(
        "<Subtitle TimeIn='00:00:01:000' TimeOut='00:00:02:000'>"
        "<Text VPosition='8' VAlign='bottom'>bas</Text><Text VPosition='15' "
        "VAlign='bottom'>haut</Text></Subtitle>"
        "<Subtitle TimeIn='00:00:01:000' TimeOut='00:00:02:000'>"
        "<Text VPosition='15' VAlign='top' HAlign='RIGHT'>deux</Text><Text VPosition='8' "
        "Italic='YES'>un</Text></Subtitle>"
        "<Subtitle TimeIn='00:00:01:000' TimeOut='00:00:02:000'>"
        "<Text VPosition='30'>A</Text><Text VPosition='1'>B</Text><Text VPosition='20'>C</Text></Subtitle>"
        "<Subtitle TimeIn='00:00:01:000' TimeOut='00:00:02:000'><Text VPosition='24' "
        "VAlign='top'>Pourcent</Text></Subtitle>"));
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0].lines, (std::vector<std::string>{"haut", "bas"}));
    EXPECT_EQ(read[0].verticalPosition, 0);
    EXPECT_EQ(read[1].lines, (std::vector<std::string>{"un", "deux"}));
    EXPECT_EQ(read[1].verticalPosition, 15);
    EXPECT_EQ(read[1].hAlignment, SubtitleHAlignment::right);
    EXPECT_TRUE(read[1].isItalic);
    // Three texts keep their document order despite the positions 30, 1 and 20, and the last two
    // are joined by a blank because an entry holds two lines.
    EXPECT_EQ(read[2].lines, (std::vector<std::string>{"A", "B C"}));
    // From the top, 24 is taken as a percentage of the height and turned into row 6, whereas the
    // 15 above was kept as a row.
    EXPECT_EQ(read[3].verticalPosition, 6);
}

TEST(DCPInterop, writeThenReadThenWriteGivesTheSameDocument) {
    std::vector<SubtitleEntry> written;
    for (int index = 1; index <= 25; ++index) {
        // Starts are 3.1 s apart and each entry lasts 2 s, which leaves 1.1 s between them, so the
        // gap pass has no end to move.
        auto made = entry(index, index * 3.1, index * 3.1 + 2.0, {"Ligne " + std::to_string(index)});
        // The remainders of 2, 3 and 4 mix line counts, italics, alignments and placements, and
        // the second line holds characters that need escaping.
        if (index % 2) made.lines.push_back("<deux> & 'trois'");
        made.isItalic = index % 3 == 0;
        made.hAlignment = static_cast<SubtitleHAlignment>(index % 3);
        made.verticalPosition = index % 4 == 0 ? 8 : 0;
        written.push_back(made);
    }
    const auto options = optionsWithFont();
    const std::string first = DCPInteropExporter::makeXML(written, options);
    const auto read = DCPInteropReader::parse(first);
    // The sizes match because the blank subtitle that opens the document has no length and is
    // dropped on reading.
    ASSERT_EQ(read.size(), written.size());
    for (std::size_t index = 0; index < read.size(); ++index) {
        // A time may shift by up to one 4 ms tick, since that is the finest step the document can
        // hold.
        EXPECT_NEAR(read[index].timeStart, written[index].timeStart, 0.004);
        EXPECT_EQ(read[index].lines, written[index].lines);
        EXPECT_EQ(read[index].verticalPosition, written[index].verticalPosition);
        EXPECT_EQ(read[index].hAlignment, written[index].hAlignment);
        EXPECT_EQ(read[index].isItalic, written[index].isItalic);
    }
    // The entries read back must give the same XML apart from the identifier, so rounding does not
    // build up over repeated exports.
    EXPECT_EQ(withoutId(DCPInteropExporter::makeXML(read, options)), withoutId(first));
}

TEST(DCPInteropExporter, exportFiles) {
    TestSupport::TempDir folder;
    const auto source = folder.write("Source Font.OTF", "OTTO-font-bytes");
    auto options = optionsWithFont();
    // The slash, the colon and the question mark each become an underscore in the file name.
    options.movieTitle = "A/B: C?";
    options.fontURL = source;
    // Only the last part of this path is used, so the font lands in the target folder and not two
    // levels up.
    options.exportFontFilename = "../../escape.otf";
    const auto target = folder / "out" / "deeper";
    ASSERT_TRUE(DCPInteropExporter::exportTo({entry(1, 1, 2, {"x"})}, options, target));
    EXPECT_TRUE(std::filesystem::exists(target / "A_B_ C__subtitles.xml"));
    EXPECT_EQ(TestSupport::readFile(target / "escape.otf"), "OTTO-font-bytes");
    EXPECT_FALSE(std::filesystem::exists(folder / "escape.otf"));
    // The document names the file that was written.
    EXPECT_NE(TestSupport::readFile(target / "A_B_ C__subtitles.xml").find("URI=\"escape.otf\"/>"),
              std::string::npos);
    // Without an export name the name comes from the font's path, and a collection's .ttc becomes
    // .ttf. Writing the XML text only needs the name, so Family.ttc does not have to exist.
    options.exportFontFilename.reset();
    options.fontURL = folder / "Family.ttc";
    EXPECT_NE(DCPInteropExporter::makeXML({}, options).find("URI=\"Family.ttf\"/>"), std::string::npos);
    options.fontURL = source;

    // Two dots leave no usable file name, so the export fails.
    options.exportFontFilename = "..";
    EXPECT_FALSE(DCPInteropExporter::exportTo({}, options, target));
    options.exportFontFilename.reset();
    EXPECT_EQ(DCPInteropExporter::fontFileName(options), "Source Font.OTF");
    options.fontURL = folder / "Collection.TTC";
    EXPECT_EQ(DCPInteropExporter::fontFileName(options), "Collection.ttf");
}

TEST(DCPInteropExporter, aBrokenCollectionLeavesTheOldFontInPlace) {
    TestSupport::TempDir folder;
    auto options = optionsWithFont();
    // A font collection starts with the tag ttcf. These bytes do not, so no single font can be
    // taken out of it.
    options.fontURL = folder.write("Broken.ttc", "true-not-a-collection");
    options.exportFontFilename = "Broken.ttf";
    folder.write("Broken.ttf", "previous font");
    const auto result = DCPInteropExporter::exportTo({}, options, folder.path());
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().key, "error.exportDCP");
    EXPECT_EQ(TestSupport::readFile(folder / "Broken.ttf"), "previous font");
    // The XML is there even though the export failed: a failure does not mean that nothing was
    // written.
    EXPECT_TRUE(std::filesystem::exists(folder / "Film_subtitles.xml"));
}

// Each text belongs to the nearest subtitle around it: a subtitle nested in the text of another
// neither lends it its words nor copies them again.
TEST(DCPInteropReader, aSubtitleInsideATextIsOneOfItsOwn) {
    // Deep enough to show repeated copying. If each subtitle also took the words of those inside
    // it, about two million pieces of text would come to some 20 MB, against a document of roughly
    // 180 KB.
    constexpr std::size_t depth = 2000;
    std::string nested;
    for (std::size_t level = 0; level < depth; ++level)
        nested += "<Subtitle TimeIn=\"00:00:01:000\" TimeOut=\"00:00:02:000\"><Text>Ligne " +
                  std::to_string(level) + " ";
    for (std::size_t level = 0; level < depth; ++level)
        nested += "</Text></Subtitle>";
    const std::string xml = document(nested);

    const auto read = DCPInteropReader::parse(xml);
    ASSERT_EQ(read.size(), depth);
    EXPECT_EQ(read[0].lines, std::vector<std::string>{"Ligne 0"});
    EXPECT_EQ(read[depth - 1].lines, std::vector<std::string>{"Ligne 1999"});
    std::size_t bytes = 0;
    for (const auto& entry : read)
        for (const auto& line : entry.lines)
            bytes += line.size();
    // The words kept can never be longer than the document if each one is kept once.
    EXPECT_LT(bytes, xml.size());
}
