/*
 * Runs the import and export entry points of SubtitleProjectFiles on small files in a temporary
 * folder. A successful import replaces the project's entries and a failed one leaves the project
 * as it was, so the tests first give the project known entries or a known header and look at them
 * again after the failing calls. STL input is produced by EBUSTLWriter, so those imports also
 * depend on the writer. Exports are checked at fixed byte offsets or as text.
 */
#include "Shotmark/formats/SubtitleProjectFiles.h"

#include "Shotmark/formats/EBUSTLWriter.h"

#include "FormatsTestSupport.h"

#include <gtest/gtest.h>

using namespace Shotmark;
using FormatsTest::entry;

namespace {

std::string ttml(std::string_view body) {
    return "<tt xmlns='http://www.w3.org/ns/ttml'><body><div>" + std::string(body) + "</div></body></tt>";
}

std::vector<SubtitleEntry> twoEntries() {
    return {entry(1, 1, 2, {"Un"}), entry(2, 3, 4, {"Deux"})};
}

std::string stlFile(const std::vector<SubtitleEntry>& entries) {
    EBUSTLWriter::Options options;
    options.title = "Importé";
    return EBUSTLWriter::make(entries, options).bytes;
}

} // namespace

TEST(SubtitleProjectFiles, importXMLChoosesTheReaderAndKeepsTheProjectOnFailure) {
    TestSupport::TempDir folder;
    SubtitleProject project;
    project.setEntries(twoEntries());

    EXPECT_FALSE(SubtitleProjectFiles::importXML(project, folder / "missing.xml"));
    // A lone E9 byte is "é" in Latin-1 but is not valid UTF-8, so the file is refused instead of
    // being imported with damaged text.
    EXPECT_FALSE(SubtitleProjectFiles::importXML(
        project, folder.write("latin1.xml", ttml("<p begin='1s' end='2s'>\xE9t\xE9</p>"))));
    // The DCP reader takes the file and finds nothing in a TTML document.
    EXPECT_FALSE(SubtitleProjectFiles::importXML(
        project, folder.write("comment.xml", ttml("<!-- <DCSubtitle --><p begin='1s' end='2s'>x</p>"))));
    EXPECT_EQ(project.entries().size(), 2u);

    ASSERT_TRUE(SubtitleProjectFiles::importXML(
        project, folder.write("in.ttml", ttml("<p begin='5s' end='6s'>B</p><p begin='1s' end='2s'>A</p>"))));
    ASSERT_EQ(project.entries().size(), 2u);
    // The file gives B at 5 s before A at 1 s. A comes out first with position 1: an import orders
    // by start time and numbers the entries in that order.
    EXPECT_EQ(project.entries()[0].lines, std::vector<std::string>{"A"});
    EXPECT_EQ(project.entries()[0].position, 1);

    ASSERT_TRUE(SubtitleProjectFiles::importXML(
        project, folder.write("dcp.xml", "<DCSubtitle><Subtitle TimeIn='00:00:01:000' TimeOut='00:00:02:000'>"
                                         "<Text>DCP</Text></Subtitle></DCSubtitle>")));
    EXPECT_EQ(project.entries().at(0).lines, std::vector<std::string>{"DCP"});
}

TEST(SubtitleProjectFiles, importEBUSTLKeepsTheHeaderAndSwitchesSME) {
    TestSupport::TempDir folder;
    SubtitleProject project;
    // Rows of 0 in every block: nothing that needs the SME checks.
    std::string unplaced = stlFile(twoEntries());
    // An STL file is a 1024-byte header followed by 128-byte blocks, so the two subtitles start at
    // 1024 and 1152. Byte 13 of a block holds its row.
    unplaced[1024 + 13] = unplaced[1024 + 128 + 13] = 0;
    ASSERT_TRUE(SubtitleProjectFiles::importEBUSTL(project, folder.write("unplaced.stl", unplaced)));
    EXPECT_EQ(project.ebuSTLHeader(), unplaced.substr(0, 1024));
    EXPECT_FALSE(project.ataaProfile().smeEnabled);
    EXPECT_EQ(project.entries().at(1).lines, std::vector<std::string>{"Deux"});

    auto spoken = twoEntries();
    spoken[0].speaker = "Léa";
    ASSERT_TRUE(SubtitleProjectFiles::importEBUSTL(project, folder.write("spoken.stl", stlFile(spoken))));
    EXPECT_TRUE(project.ataaProfile().smeEnabled);
    EXPECT_EQ(project.entries().at(0).speaker, "LÉA");

    // Too short for a block: nothing is read and nothing changes, the kept header included.
    const auto header = project.ebuSTLHeader();
    EXPECT_FALSE(
        SubtitleProjectFiles::importEBUSTL(project, folder.write("short.stl", std::string(500, ' '))));
    EXPECT_FALSE(SubtitleProjectFiles::importEBUSTL(project, folder / "missing.stl"));
    EXPECT_EQ(project.ebuSTLHeader(), header);
    EXPECT_EQ(project.entries().size(), 2u);
}

TEST(SubtitleProjectFiles, exportEBUSTLWithAndWithoutAKeptHeader) {
    SubtitleProject project;
    std::vector<SubtitleEntry> seven;
    for (int index = 1; index <= 7; ++index)
        seven.push_back(entry(index, index, index + 0.5, {"x"}));
    project.setEntries(seven);
    const auto fresh = SubtitleProjectFiles::exportEBUSTL(project, std::nullopt).bytes;
    // One header and one block for each subtitle: 1024 + 7 * 128 = 1920.
    ASSERT_EQ(fresh.size(), 1920u);
    EXPECT_EQ(fresh.substr(3, 8), "STL24.01");
    EXPECT_EQ(fresh.substr(14, 2), "0F");
    EXPECT_EQ(fresh.substr(16, 32), std::string(32, ' '));
    EXPECT_EQ(fresh.substr(274, 3), "FRA");

    std::string header(1024, 'k');
    header.replace(3, 8, "STL30.01");
    project.setEbuSTLHeader(header);
    // With a kept header the title argument has no effect: bytes 16 to 47 stay as they were. The
    // frame rate code is still rewritten, from 30 to the project's 24.
    const auto reused = SubtitleProjectFiles::exportEBUSTL(project, std::string("ignored")).bytes;
    EXPECT_EQ(reused.substr(3, 8), "STL24.01");
    // Two counters of five digits side by side, blocks then subtitles. Both are 7 here, and both
    // must follow the entries, not the kept header.
    EXPECT_EQ(reused.substr(238, 10), "0000700007");
    EXPECT_EQ(reused.substr(16, 32), std::string(32, 'k'));

    auto arabic = project.ataaProfile();
    arabic.language = "ar-TN";
    project.setAtaaProfile(arabic);
    // The kept header has to go first: only a fresh header takes its language from the profile.
    project.setEbuSTLHeader(std::nullopt);
    project.setEntries({entry(1, 1, 2, {"سلام"})});
    const auto output = SubtitleProjectFiles::exportEBUSTL(project, std::nullopt);
    // Character table 02 (Arabic) at bytes 12 and 13, then language code 7E. French gave 0F at the
    // same place.
    EXPECT_EQ(output.bytes.substr(12, 4), "027E");
    // The text of a block starts at its byte 16. These are the four letters in ISO 8859-6, in
    // logical order.
    EXPECT_EQ(output.bytes.substr(1024 + 16, 4), "\xD3\xE4\xC7\xE5");
    EXPECT_EQ(output.losses.replacedCharacters, 0u);
}

TEST(SubtitleProjectFiles, exportSRTAndTTML) {
    TestSupport::TempDir folder;
    SubtitleProject project;
    project.setEntries(twoEntries());
    EXPECT_FALSE(SubtitleProjectFiles::exportSRT(project, folder / "missing-folder" / "out.srt"));
    // The project remembers the path only once the file has been written.
    EXPECT_FALSE(project.srtFileURL());
    ASSERT_TRUE(SubtitleProjectFiles::exportSRT(project, folder / "out.srt"));
    EXPECT_EQ(project.srtFileURL(), folder / "out.srt");
    EXPECT_EQ(TestSupport::readFile(folder / "out.srt"),
              "1\n00:00:01,000 --> 00:00:02,000\nUn\n\n2\n00:00:03,000 --> 00:00:04,000\nDeux");

    const std::string document = SubtitleProjectFiles::exportTTML(project, std::nullopt);
    EXPECT_NE(document.find("<tt xml:lang=\"fr-FR\""), std::string::npos);
    EXPECT_NE(document.find("ttp:frameRate=\"24\""), std::string::npos);
    EXPECT_NE(document.find("<ttm:title>Untitled</ttm:title>"), std::string::npos);
}
