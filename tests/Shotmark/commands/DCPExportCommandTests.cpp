/*
 * Checks the DCP export from the typed form to the files on disk. The command proposes a form, the
 * fake dialog hands back an edited copy with a folder, the form becomes exporter options, and the
 * result is told in a note. The first tests call the form's conversions directly; the later ones
 * run the whole command in the fixture's temporary folder.
 */
#include "tests/Shotmark/commands/CommandFixture.h"

#include "Shotmark/commands/DCPExportCommand.h"

#include <fstream>

namespace Shotmark::Testing {
namespace {

// Answers with the form it was shown, changed by the test, and the export folder.
class FakeDCPDialog final : public DCPExportDialogPort {
public:
    std::optional<DCPExportForm> shown;
    std::function<void(DCPExportForm&)> edit;
    // Left empty, it plays a cancelled dialog: ask still records the form it was shown, then
    // returns nothing.
    std::optional<std::filesystem::path> folder;

    std::optional<DCPExportChoice> ask(const DCPExportForm& initial) override {
        shown = initial;
        if (!folder) return std::nullopt;
        // The edit works on a copy, so shown keeps what the command proposed and tests can check
        // it after the export.
        DCPExportForm form = initial;
        if (edit) edit(form);
        return DCPExportChoice{form, *folder};
    }
};

class DCPExportCommandTest : public CommandFixture {
protected:
    // Declared before the command, which is built with it: members are initialised in this order.
    FakeDCPDialog dialog;
    DCPExportCommand command{context, dialog};

    static DCPInteropExporter::Options optionsOf(const DCPExportForm& form,
                                                 const std::string& language = "fr-FR") {
        return form.options(language, 24, SubtitleStyleProfile{}, std::nullopt);
    }
};

TEST_F(DCPExportCommandTest, NumbersAreReadStrictlyWithTheirDefaults) {
    struct Case {
        std::string text;
        int integer;
        double decimal;
    };
    // Each text must be a number from its first to its last character, or the fallback is used, 42
    // for integers and 8 for decimals. "12.5" therefore fails only as an integer, "8,5" is not cut
    // short to 8, and "99999999999" overflows an int but fits a double. "inf" and "nan" are
    // refused although standard parsers accept them.
    const Case cases[] = {
        {"40", 40, 40}, {"+40", 40, 40}, {"-5", -5, -5},   {"12.5", 42, 12.5},
        {"abc", 42, 8}, {" 40", 42, 8},  {"", 42, 8},      {"8,5", 42, 8},
        {"inf", 42, 8}, {"nan", 42, 8},  {"1e2", 42, 100}, {"99999999999", 42, 99999999999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DCPExportForm::readInteger(c.text, 42), c.integer) << c.text;
        EXPECT_EQ(DCPExportForm::readDecimal(c.text, 8.0), c.decimal) << c.text;
    }
}

TEST_F(DCPExportCommandTest, TheFormBecomesTheExportersOptions) {
    DCPExportForm form;
    EXPECT_EQ(optionsOf(form).movieTitle, "Untitled");
    EXPECT_EQ(optionsOf(form).language, "FR");
    EXPECT_EQ(optionsOf(form).fontID, "MainFont");
    EXPECT_EQ(optionsOf(form).exportFontFilename, "MainFont.ttf");
    EXPECT_EQ(optionsOf(form).dcpTopMargin, 8.0);
    EXPECT_FALSE(optionsOf(form).isRTL);

    // Spaces are kept as a title; they do not fall back to "Untitled".
    form.movieTitle = "  ";
    form.language = "AR";
    form.formatIndex = 1;
    form.bottomMargin = "7.5";
    // Line spacing is read as a whole number, so "1.2" is refused and the percentage becomes 100.
    form.lineSpacing = "1.2";
    // The exported name comes from the display name without its spaces, plus the source file's
    // extension in lower case.
    form.fontFile = "/fonts/My Font.OTF";
    form.fontDisplayName = "My Font";
    const auto options = optionsOf(form, "ar-SA");
    EXPECT_EQ(options.movieTitle, "  ");
    EXPECT_EQ(options.language, "AR");
    EXPECT_EQ(options.dcpFormat, DCPInteropExporter::DCPFormat::scope);
    EXPECT_EQ(options.dcpBottomMargin, 7.5);
    EXPECT_EQ(options.dcpLineSpacingPercent, 100);
    EXPECT_EQ(options.fontID, "MyFont");
    EXPECT_EQ(options.exportFontFilename, "MyFont.otf");
    EXPECT_TRUE(options.isRTL); // from the profile, not the typed language
    EXPECT_FALSE(optionsOf(form, "fr-FR").isRTL);

    // A .ttc source is exported under a .ttf name, unlike .otf, which keeps its own extension.
    form.fontFile = "/fonts/Helvetica.ttc";
    form.fontDisplayName = "Helvetica";
    EXPECT_EQ(optionsOf(form).exportFontFilename, "Helvetica.ttf");
}

TEST_F(DCPExportCommandTest, ExportsTheDocumentAndTheFontIntoTheChosenFolder) {
    setEntries({subtitle(1, 2, {"Bonjour"})});
    project.setProjectFileURL(folder / "Episode 1.shotmark");
    // 1998 by 1080 is 1.85:1, a flat picture, so the Scope in the final note can only come from
    // the form's choice below.
    player.naturalSize = {1998, 1080};
    const auto font = folder / "Film Font.ttf";
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the export copies them.
    std::ofstream(font, std::ios::binary) << "font bytes";
    dialog.folder = folder / "dcp";
    dialog.edit = [&](DCPExportForm& form) {
        form.fontFile = font;
        form.fontDisplayName = "Film Font";
        form.formatIndex = 1;
    };
    command.exportDCP();

    EXPECT_EQ(dialog.shown->movieTitle, "Episode 1");
    EXPECT_EQ(dialog.shown->language, "FR");
    EXPECT_TRUE(std::filesystem::exists(folder / "dcp" / "Episode 1_subtitles.xml"));
    EXPECT_TRUE(std::filesystem::exists(folder / "dcp" / "FilmFont.ttf"));
    ASSERT_EQ(notifier.notes.size(), 1u);
    EXPECT_EQ(notifier.notes[0].title, "notification.dcpExported  + Film Font");
    EXPECT_EQ(notifier.notes[0].message, "Format : Scope (2.39:1)");
}

TEST_F(DCPExportCommandTest, TheNoteTellsHowManyCharactersXMLCouldNotHold) {
    // The explicit length keeps the characters after the NUL, which would otherwise end the
    // string. NUL and \x07 are not allowed in XML 1.0 but the carriage return is, hence a count of
    // 2 over both subtitles.
    setEntries({subtitle(1, 2, {std::string("a\0b\x07", 4)}), subtitle(3, 4, {"c\rd"})});
    dialog.folder = folder / "dcp";
    command.exportDCP();
    ASSERT_EQ(notifier.notes.size(), 1u);
    EXPECT_EQ(notifier.notes[0].kind, AppNote::Kind::warning);
    EXPECT_EQ(notifier.notes[0].message, "Format : Flat (1.85:1)\nnotification.xmlCharactersLeftOut 2");
}

TEST_F(DCPExportCommandTest, ANeverSavedProjectProposesItsDefaultTitleAndFailuresAreTold) {
    command.exportDCP(); // cancelled
    EXPECT_EQ(dialog.shown->movieTitle, "Mon Film");
    EXPECT_TRUE(notifier.notes.empty());

    // A regular file stands where the folder should be, so the export cannot write inside it.
    std::ofstream(folder / "file") << "not a folder";
    dialog.folder = folder / "file";
    command.exportDCP();
    ASSERT_EQ(notifier.notes.size(), 1u);
    EXPECT_EQ(notifier.notes[0].title, "error.exportDCP");
    EXPECT_EQ(notifier.notes[0].kind, AppNote::Kind::error);
}

} // namespace
} // namespace Shotmark::Testing
