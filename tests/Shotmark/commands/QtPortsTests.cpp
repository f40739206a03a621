/*
 * Checks the Qt side of the command ports: clipboard, file chooser, confirmation box and progress
 * window. Most tests call a port's configuring step on a dialog they own and read the widget back,
 * which needs no user. The confirmation answers are the exception: there the real modal box runs
 * and a helper answers it from inside its event loop. The clipboard tests go through the one
 * system clipboard, so what one port puts there replaces what was there before.
 */
#include "tests/Shotmark/commands/CommandFixture.h"

#include "Shotmark/commands/DCPExportDialog.h"
#include "Shotmark/commands/QtClipboardPort.h"
#include "Shotmark/commands/QtConfirmPort.h"
#include "Shotmark/commands/QtFileChooserPort.h"
#include "Shotmark/commands/QtProgressPort.h"
#include "Shotmark/shell/QtLocalization.h"
#include "tests/Shotmark/commands/QuestionAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Shotmark {
namespace {

TEST(QtClipboardPort, WhatOneWindowPutsAnotherReadsAndAPlainTextReaderSeesTheText) {
    QtClipboardPort firstWindow;
    QtClipboardPort secondWindow;
    // The contents carry a private format for other windows and plain text for other programs. The
    // two ports share no state, so the second can read this only from the system clipboard.
    firstWindow.setContents({{{"com.orvane.shotmark.subtitles", "[{\"id\":1}]"}}, "Bonjour\nà tous"});

    EXPECT_EQ(secondWindow.data("com.orvane.shotmark.subtitles"), "[{\"id\":1}]");
    EXPECT_EQ(secondWindow.text(), "Bonjour\nà tous");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Bonjour\nà tous"));

    // New text from elsewhere replaces the whole contents, so the private format must be gone and
    // not be answered from memory.
    QGuiApplication::clipboard()->setText("from another program");
    EXPECT_FALSE(secondWindow.data("com.orvane.shotmark.subtitles"));
    EXPECT_EQ(secondWindow.text(), "from another program");
}

class QtClipboardWindows : public Testing::CommandFixture {
protected:
    // Declared before the windows because both are built on it; each window has a project and
    // player of its own.
    QtClipboardPort desktopClipboard;
    Testing::OtherWindow first{desktopClipboard, settings, clock, scheduler};
    Testing::OtherWindow second{desktopClipboard, settings, clock, scheduler};
};

TEST_F(QtClipboardWindows, SubtitlesCopiedInOneWindowArePastedInAnotherAndATextEditorGetsTheLines) {
    // Three lines show the difference between the formats: a pasted subtitle keeps all of them,
    // while the plain text below holds only the first two.
    SubtitleEntry entry = subtitle(1, 2, {"Première ligne", "Deuxième", "troisième"});
    first.project.setEntries({entry});
    first.state.setSelectedIDs({entry.id});
    first.commands.clipboard.copySubtitles();

    second.player.time = 12;
    EXPECT_TRUE(second.commands.clipboard.pasteboardHasSubtitles());
    second.commands.clipboard.pasteSubtitles();
    ASSERT_EQ(second.project.entries().size(), 1u);
    EXPECT_EQ(second.project.entries()[0].lines, entry.lines);
    // The paste moves the copy from its original start at 1 to the playhead at 12.
    EXPECT_EQ(second.project.entries()[0].timeStart, 12.0);
    // The copy gets an id of its own, so pasting into the project it came from would not create
    // two entries with one id.
    EXPECT_NE(second.project.entries()[0].id, entry.id);

    QPlainTextEdit editor;
    editor.paste();
    EXPECT_EQ(editor.toPlainText(), QString::fromUtf8("Première ligne\nDeuxième"));
}

TEST(QtFileChooserPort, ExtensionFiltersMatchUpperCaseNamesAndMimeFiltersStaySeparate) {
    const std::vector<FileFilter> filters{{"Subtitles", {"srt", "STL"}, {}}, {"Video", {}, {"video/mp4"}}};
    // Each extension gives a lower-case and an upper-case pattern whatever its case in the filter:
    // srt gives *.srt *.SRT, and STL gives *.stl *.STL. The video filter has no extensions and so
    // adds no name filter.
    EXPECT_EQ(QtFileChooserPort::nameFilters(filters), QStringList{"Subtitles (*.srt *.SRT *.stl *.STL)"});
    EXPECT_EQ(QtFileChooserPort::mimeTypeFilters(filters), QStringList{"video/mp4"});
}

TEST(QtFileChooserPort, TheDialogOpensInTheRequestedFolderWithTheRequestedConfirmLabel) {
    const TestSupport::TempDir folder;
    QFileDialog dialog;
    dialog.setFileMode(QFileDialog::Directory);
    QtFileChooserPort::configure(
        dialog, {.title = "Consolidate", .acceptLabel = "Rassembler ici", .directory = folder.path()});
    EXPECT_EQ(dialog.directory().absolutePath(), QString::fromStdString(folder.path().string()));
    EXPECT_EQ(dialog.labelText(QFileDialog::Accept), "Rassembler ici");
    EXPECT_EQ(dialog.windowTitle(), "Consolidate");
}

using QtFileChooserMessages = Testing::CommandFixture;

// A chooser's title heads it and its message (the import's formats, what the DCP folder is for) is
// its description: neither takes the room of the folder path and the name field.
TEST_F(QtFileChooserMessages, TheTitleHeadsTheChooserAndItsLabelsStayQts) {
    // Qt's own translation is loaded so that a label left alone reads in French; one overwritten
    // by the request would differ from it.
    const QtLocalization french{QLocale("fr_FR")};
    commands.subtitleImport.importSubtitles();
    // Taken as a copy because the next request grows the list, which could leave a reference
    // dangling.
    const FileChooserRequest subtitles = fileChooser.requests.back();
    DCPExportDialog dcp(DCPExportForm{}, startingFolders);
    dcp.findChild<QPushButton*>("browseFolderButton")->click();
    const FileChooserRequest dcpFolder = fileChooser.requests.back();

    for (const FileChooserRequest& request : {subtitles, dcpFolder}) {
        QFileDialog dialog;
        // The labels and accessible texts checked here belong to Qt's own dialog, so the native
        // one is turned off.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        QtFileChooserPort::configure(dialog, request);
        EXPECT_EQ(dialog.labelText(QFileDialog::LookIn), QString::fromUtf8("Voir dans :"));
        EXPECT_FALSE(request.title.empty());
        EXPECT_EQ(dialog.windowTitle().toStdString(), request.title);
        EXPECT_EQ(dialog.accessibleDescription().toStdString(), request.message);
    }

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QtFileChooserPort::configure(dialog, subtitles);
    // Stops the test here if there is no filter, since the loop below reads the first one.
    ASSERT_FALSE(dialog.nameFilters().isEmpty());
    for (const char* pattern : {"*.srt", "*.vtt", "*.ttml", "*.xml", "*.stl"})
        EXPECT_TRUE(dialog.nameFilters().front().contains(pattern)) << pattern;
    dialog.resize(760, 460);
    dialog.show();
    // The picture is only for people to look at; whether it was saved is not checked.
    dialog.grab().save(
        QString::fromStdString((TestSupport::testOutputDir() / "subtitle-import-chooser.png").string()));
}

TEST(QtConfirmPort, ButtonsKeepTheAskedOrderAndTheFirstIsTheDefault) {
    QtConfirmPort port(nullptr);
    QMessageBox box;
    // The box is configured but not shown, so its buttons and texts can be read without an event
    // loop.
    port.configure(box, {ConfirmRequest::Style::warning, "Delete?", "12 subtitles", {"Delete", "Cancel"}});

    const QList<QAbstractButton*> buttons = box.buttons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->text(), "Delete");
    EXPECT_EQ(buttons[1]->text(), "Cancel");
    EXPECT_EQ(box.defaultButton(), buttons[0]);
    EXPECT_EQ(box.icon(), QMessageBox::Warning);
    EXPECT_EQ(box.informativeText(), "12 subtitles");
    EXPECT_EQ(box.windowTitle(), "Delete?") << "not the program's name";
    EXPECT_FALSE(buttons[1]->accessibleName().isEmpty());
}

// One question, the way it is answered and the expected index; an empty chosen means that the
// question was dismissed.
struct QuestionCase {
    const char* name;
    std::vector<std::string> buttons;
    Testing::QuestionAnswerer::Answer answer;
    std::optional<std::size_t> chosen;

    // GoogleTest finds this by its name and prints the case's name instead of the raw bytes of the
    // struct.
    friend void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }
};

class QtConfirmPortAnswers : public ::testing::TestWithParam<QuestionCase> {};

// Escape and the close of the question's window dismiss it, choosing none of its buttons; Return
// chooses the default. The box asked in is the real one, shown modal over a window.
TEST_P(QtConfirmPortAnswers, EscapeAndTheWindowsCloseDismissTheQuestionAndReturnTakesTheDefault) {
    const QuestionCase& c = GetParam();
    QWidget window;
    window.show();
    QtConfirmPort port(&window);
    // Must exist before ask(), which blocks until the box closes: the helper's timer fires inside
    // that wait and answers the box.
    Testing::QuestionAnswerer answerer(c.answer);

    const auto chosen = port.ask({ConfirmRequest::Style::warning, "Question", "Detail", c.buttons});

    ASSERT_TRUE(answerer.asked());
    // A box that ignored its answer is closed through its last button, so this check tells that
    // forced end from a real answer.
    EXPECT_FALSE(answerer.leftOpen());
    EXPECT_EQ(chosen, c.chosen);
}

using Answer = Testing::QuestionAnswerer::Answer;
// Both lists end with Cancel, so a dismissal mistaken for that button would give 1 or 2 instead of
// no choice.
const std::vector<std::string> twoButtons{"Delete", "Cancel"};
const std::vector<std::string> threeButtons{"Save As…", "Overwrite", "Cancel"};

// Each list of buttons meets each of the four answers. The case names become part of the test
// names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Answers, QtConfirmPortAnswers,
    ::testing::Values(QuestionCase{"TwoEscape", twoButtons, Answer::escapeKey, std::nullopt},
                      QuestionCase{"TwoWindowClose", twoButtons, Answer::windowClose, std::nullopt},
                      QuestionCase{"TwoWidgetClose", twoButtons, Answer::widgetClose, std::nullopt},
                      QuestionCase{"TwoReturn", twoButtons, Answer::returnKey, 0},
                      QuestionCase{"ThreeEscape", threeButtons, Answer::escapeKey, std::nullopt},
                      QuestionCase{"ThreeWindowClose", threeButtons, Answer::windowClose, std::nullopt},
                      QuestionCase{"ThreeWidgetClose", threeButtons, Answer::widgetClose, std::nullopt},
                      QuestionCase{"ThreeReturn", threeButtons, Answer::returnKey, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a title of its own the progress window would be titled with the program's name.
TEST(QtProgressPort, TheTaskHeadsItsWindow) {
    QtProgressPort port(nullptr);
    port.begin("Génération du rapport QC…", std::make_shared<ExportProgress>());
    // Stops the test here if no dialog exists, since the lines below use it. The one title given
    // to begin() must appear both as the window's title and as its label.
    ASSERT_NE(port.dialog(), nullptr);
    EXPECT_EQ(port.dialog()->windowTitle(), QString::fromUtf8("Génération du rapport QC…"));
    EXPECT_EQ(port.dialog()->labelText(), QString::fromUtf8("Génération du rapport QC…"));
    port.end();
}

} // namespace
} // namespace Shotmark
