#include "ApplicationFixture.h"

#include "Platform/MainQueue.h"

#include <QAction>
#include <QMenuBar>

#include <fstream>
#include <set>

namespace ShellTesting {

namespace {

using Shotmark::DocumentWindow;

// The first lines of the subtitles a project file holds.
std::vector<std::string> linesOnDisk(const std::filesystem::path& file) {
    const auto read = Shotmark::SubtitleProject::open(file);
    if (!read) return {"(unreadable: " + read.error().key + ")"};
    std::vector<std::string> lines;
    for (const auto& entry : read.value()->entries())
        lines.push_back(entry.lines.at(0));
    return lines;
}

// The bytes of a project file holding one subtitle, as another copy of the program writes it.
std::string projectBytes(const std::string& text) {
    Shotmark::SubtitleProject project;
    project.setEntries({Shotmark::SubtitleEntry::blank(1, 1.0, 2.0)});
    project.modifyEntry(0, [&](Shotmark::SubtitleEntry& entry) { entry.lines = {text}; });
    return project.makeProjectFile().value();
}

// How another program puts its version where the window's file is.
enum class Change { renamedOver, rewrittenInPlace, removed };

void changeOnDisk(const std::filesystem::path& file, Change change) {
    switch (change) {
    case Change::renamedOver: {
        const auto written = file.parent_path() / ".sync-client-part";
        std::ofstream(written, std::ios::binary) << projectBytes("autre");
        std::filesystem::rename(written, file);
        return;
    }
    case Change::rewrittenInPlace:
        std::ofstream(file, std::ios::binary | std::ios::trunc) << projectBytes("autre");
        return;
    case Change::removed:
        std::filesystem::remove(file);
        return;
    }
}

std::string nameOf(Change change) {
    switch (change) {
    case Change::renamedOver:
        return "RenamedOver";
    case Change::rewrittenInPlace:
        return "RewrittenInPlace";
    case Change::removed:
        return "Removed";
    }
    return {};
}

class ChangedProjectFileTest : public ApplicationFixture {
protected:
    std::filesystem::path project;
    DocumentWindow* window = nullptr;
    // The autosave's notes seen so far (a note goes once its time is up).
    std::set<Shotmark::AppNote::Id> autosaveNotes;
    double nextTime = 10.0;

    void SetUp() override {
        ApplicationFixture::SetUp();
        project = savedProject("film.shotmark", "un");
        window = documents.openDocument(project);
        settle();
    }

    // A window closed by the test goes before the fixture's clock and scheduler do.
    void TearDown() override {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ApplicationFixture::TearDown();
    }

    void edit(const std::string& text) {
        addSubtitle(*window, nextTime++, text);
        settle();
    }
    // Saves under way written, their outcomes (and the saves those lead to) taken on the main thread.
    void finishSaving() {
        for (int round = 0; round < 3; ++round) {
            documents.finishSaves();
            Platform::MainQueue::drain();
            settle();
        }
        for (const auto& note : window->content().notifier().notes())
            if (note.title == "document.autosaveLeftFile") autosaveNotes.insert(note.id);
    }
    void autosave() {
        advance(DocumentController::autosaveDelaySeconds);
        finishSaving();
    }
    void saveFromTheMenu() {
        window->menuBar()->findChild<QAction*>("menu.save")->trigger();
        finishSaving();
    }
};

// Another program's version stays until the user says otherwise; the autosave says so once and the
// window keeps its work, edited, until the user chooses to overwrite.
class ChangedFileAutosaveTest : public ChangedProjectFileTest,
                                public ::testing::WithParamInterface<Change> {};

TEST_P(ChangedFileAutosaveTest, TheAutosaveLeavesAnotherProgramsFileAloneAndSaysSoOnce) {
    const auto before = linesOnDisk(project);
    changeOnDisk(project, GetParam());
    const auto theirs = linesOnDisk(project);
    edit("deux");

    autosave();
    EXPECT_EQ(linesOnDisk(project), theirs);
    EXPECT_TRUE(documents.isEdited(*window));
    EXPECT_EQ(autosaveNotes.size(), 1u);
    EXPECT_TRUE(confirm.questions.empty()) << "the autosave asks nothing";
    edit("trois");
    autosave();
    EXPECT_EQ(linesOnDisk(project), theirs);
    EXPECT_EQ(autosaveNotes.size(), 1u) << "said once";

    confirm.answer = 1; // overwrite
    saveFromTheMenu();
    ASSERT_EQ(confirm.questions.size(), 1u);
    EXPECT_EQ(linesOnDisk(project), (std::vector<std::string>{"un", "deux", "trois"}));
    EXPECT_FALSE(documents.isEdited(*window));
    // The overwritten file is the window's own again: its later saves ask nothing.
    edit("quatre");
    autosave();
    saveFromTheMenu();
    EXPECT_EQ(linesOnDisk(project).size(), 4u);
    EXPECT_EQ(confirm.questions.size(), 1u);
    EXPECT_EQ(autosaveNotes.size(), 1u);
    EXPECT_NE(before, theirs);
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedFileAutosaveTest,
                         ::testing::Values(Change::renamedOver, Change::rewrittenInPlace, Change::removed),
                         [](const auto& info) { return nameOf(info.param); });

struct AnswerCase {
    const char* name;
    std::optional<std::size_t> answer; // Save As, Overwrite, Cancel, or the question dismissed
    std::vector<std::string> onDisk;   // what the project's file holds afterwards
    bool savedElsewhere;
};

class ChangedFileSaveTest : public ChangedProjectFileTest,
                            public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ChangedFileSaveTest, ASaveOverAnotherProgramsFileAsksAndDoesWhatTheUserChose) {
    const AnswerCase& c = GetParam();
    changeOnDisk(project, Change::renamedOver);
    edit("deux");
    const auto elsewhere = folder / "copie.shotmark";
    saveLocation = elsewhere;
    confirm.answer = c.answer;

    EXPECT_EQ(documents.save(*window), c.answer == std::size_t{0} || c.answer == std::size_t{1});
    ASSERT_EQ(confirm.questions.size(), 1u);
    const auto& question = confirm.questions[0];
    EXPECT_EQ(question.title, "document.fileChangedOnDisk");
    EXPECT_EQ(question.message, "document.fileChangedOnDiskDetail film.shotmark");
    EXPECT_EQ(question.buttons,
              (std::vector<std::string>{"document.saveAsInstead", "document.overwrite", "document.cancel"}));
    EXPECT_EQ(linesOnDisk(project), c.onDisk);
    EXPECT_EQ(std::filesystem::exists(elsewhere), c.savedElsewhere);
    if (c.savedElsewhere) {
        EXPECT_EQ(linesOnDisk(elsewhere), (std::vector<std::string>{"un", "deux"}));
        EXPECT_EQ(window->content().fileURL(), elsewhere);
    }
    const bool written = c.savedElsewhere || c.onDisk.size() == 2;
    EXPECT_EQ(documents.isEdited(*window), !written);
    EXPECT_EQ(window->content().project().entries().size(), 2u) << "the window keeps its work";

    // The autosave after the answer: the window's own file is written, another program's left alone.
    edit("trois");
    autosave();
    const std::vector<std::string> overwritten{"un", "deux", "trois"};
    EXPECT_EQ(linesOnDisk(project), written && !c.savedElsewhere ? overwritten : c.onDisk);
    EXPECT_EQ(std::filesystem::exists(elsewhere) ? linesOnDisk(elsewhere).size() : 0u,
              c.savedElsewhere ? 3u : 0u);
    EXPECT_EQ(documents.isEdited(*window), !written);
    EXPECT_EQ(confirm.questions.size(), 1u);
    EXPECT_TRUE(autosaveNotes.empty()) << "the question already said it";
}

INSTANTIATE_TEST_SUITE_P(Answers, ChangedFileSaveTest,
                         ::testing::Values(AnswerCase{"SaveAs", 0, {"autre"}, true},
                                           AnswerCase{"Overwrite", 1, {"un", "deux"}, false},
                                           AnswerCase{"Cancel", 2, {"autre"}, false},
                                           AnswerCase{"Dismissed", std::nullopt, {"autre"}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Closing an edited window over another program's file: the save it asks for asks again.
TEST_F(ChangedProjectFileTest, SavingOnCloseOverAnotherProgramsFileAsksAndACancelKeepsTheWindow) {
    changeOnDisk(project, Change::renamedOver);
    edit("deux");
    answers = {DocumentController::SaveChoice::save};
    confirm.answer = 2; // cancel
    EXPECT_FALSE(window->close());
    EXPECT_EQ(confirm.questions.size(), 1u);
    EXPECT_EQ(linesOnDisk(project), std::vector<std::string>{"autre"});
    EXPECT_EQ(documents.windows().size(), 1u);
    EXPECT_TRUE(documents.isEdited(*window));
}

// The window's own atomic saves each leave a new file behind: none of them is another program's.
TEST_F(ChangedProjectFileTest, TheWindowsOwnSavesOneAfterAnotherAndItsAutosaveAskNothing) {
    for (const char* text : {"deux", "trois", "quatre"}) {
        edit(text);
        window->menuBar()->findChild<QAction*>("menu.save")->trigger(); // not waited for in between
    }
    finishSaving();
    edit("cinq");
    autosave();
    EXPECT_TRUE(documents.save(*window));
    edit("six");
    EXPECT_TRUE(documents.save(*window));
    saveLocation = folder / "suite.shotmark";
    window->menuBar()->findChild<QAction*>("menu.saveAs")->trigger();
    finishSaving();
    edit("sept");
    saveFromTheMenu();
    edit("huit");
    autosave();
    answers = {DocumentController::SaveChoice::save};
    edit("neuf");
    EXPECT_TRUE(window->close());

    EXPECT_TRUE(confirm.questions.empty());
    EXPECT_TRUE(autosaveNotes.empty());
    EXPECT_EQ(linesOnDisk(project).size(), 6u);
    EXPECT_EQ(linesOnDisk(folder / "suite.shotmark").size(), 9u);
}

// Reopened after another program replaced it, the window reads that version and saves over it.
TEST_F(ChangedProjectFileTest, AProjectReopenedAfterItWasReplacedSavesWithoutAsking) {
    window->close();
    settle();
    changeOnDisk(project, Change::renamedOver);
    window = documents.openDocument(project);
    ASSERT_NE(window, nullptr);
    edit("deux");
    EXPECT_TRUE(documents.save(*window));
    EXPECT_TRUE(confirm.questions.empty());
    EXPECT_EQ(linesOnDisk(project), (std::vector<std::string>{"autre", "deux"}));
}

} // namespace

} // namespace ShellTesting
