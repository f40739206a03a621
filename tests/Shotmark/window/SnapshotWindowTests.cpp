// The snapshots popover as the document window offers it from its toolbar: taken, renamed, restored
// after a confirmation and undone through the window's own undo, and drawn as a French user sees it.
#include "tests/Shotmark/document/SpacedSubtitles.h"
#include "tests/Shotmark/window/WindowFixture.h"

#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/project/SnapshotListPopover.h"
#include "Shotmark/shell/QtLocalization.h"
#include "Shotmark/toolbar/FacePopoverButton.h"
#include "Shotmark/toolbar/MainToolbar.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace Shotmark::Testing {
namespace {

using Trigger = ProjectSnapshot::SnapshotTrigger;

class SnapshotWindowTest : public WindowFixture {
protected:
    SnapshotWindowTest() {
        project->setEntries(Testing::spacedSubtitles({"Bonjour.", "Au revoir."}));
        project->setCutPoints({1.5, 4.0});
    }

    SnapshotListPopover& openPopover() {
        view->toolbar()->snapshotsButton()->click();
        settle();
        auto* list = view->toolbar()->snapshotsButton()->popover()->findChild<SnapshotListPopover*>();
        EXPECT_NE(list, nullptr);
        return *list;
    }
    static void settle() {
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // The row of the snapshot now at `index` of the project's list.
    QWidget* row(SnapshotListPopover& list, std::size_t index) const {
        // Rows replaced by a redraw are hidden until they are deleted.
        const auto name = QString::fromStdString("snapshot:" + project->snapshots().at(index)->id.string());
        for (QWidget* found : list.findChildren<QWidget*>(name))
            if (found->isVisibleTo(&list)) return found;
        ADD_FAILURE() << "no row " << index;
        return nullptr;
    }
    static void click(QWidget* row, const char* button) {
        ASSERT_NE(row, nullptr);
        auto* found = row->findChild<QToolButton*>(button);
        ASSERT_NE(found, nullptr) << button;
        found->click();
        settle();
    }
    static void savePicture(QWidget& widget, const std::string& name) {
        const auto file = TestSupport::testOutputDir() / name;
        std::filesystem::create_directories(file.parent_path());
        EXPECT_TRUE(widget.grab().save(QString::fromStdString(file.string())));
    }
    std::vector<std::string> names() const {
        std::vector<std::string> list;
        for (const auto& snapshot : project->snapshots())
            list.push_back(snapshot->name);
        return list;
    }
};

TEST_F(SnapshotWindowTest, TakeRenameRestoreAndUndoFromTheToolbar) {
    EXPECT_TRUE(SymbolRegistry::missing(SnapshotListPopover::symbolNames()).isEmpty());
    ContentView& window = shown();
    ASSERT_TRUE(window.toolbar()->snapshotsButton()->isVisibleTo(window.toolbar()));
    SnapshotListPopover& list = openPopover();
    EXPECT_TRUE(window.showSnapshotPopover());
    EXPECT_TRUE(list.findChild<QWidget*>("emptyState")->isVisibleTo(&list));

    // Taken by hand: a camera row at the top and a note.
    const auto before = project->entries();
    list.findChild<QPushButton*>("saveSnapshotButton")->click();
    settle();
    ASSERT_EQ(project->snapshots().size(), 1u);
    EXPECT_EQ(noteTitles().back(), "notification.snapshotCreated");
    EXPECT_FALSE(list.findChild<QWidget*>("emptyState")->isVisibleTo(&list));

    // Renamed in its row; Return stores the name as typed.
    click(row(list, 0), "renameSnapshotButton");
    ASSERT_NE(list.nameField(), nullptr);
    EXPECT_EQ(list.nameField()->text(), "snapshot.manual");
    EXPECT_EQ(list.nameField()->placeholderText(), "snapshot.namePlaceholder");
    list.nameField()->selectAll();
    QTest::keyClicks(list.nameField(), "Version client");
    QTest::keyClick(list.nameField(), Qt::Key_Return);
    settle();
    EXPECT_EQ(names(), std::vector<std::string>{"Version client"});
    EXPECT_EQ(list.nameField(), nullptr);

    // The subtitles and cuts change; restoring asks first, and cancelling changes nothing.
    endEvent();
    project->setEntries(Testing::spacedSubtitles({"Autre chose."}));
    project->setCutPoints({9.0});
    const auto edited = project->entries();
    endEvent();
    click(row(list, 0), "restoreSnapshotButton");
    ASSERT_TRUE(list.confirmRestore());
    EXPECT_EQ(list.findChild<QLabel*>("restoreMessage")->text(), "snapshot.restoreMessage Version client");
    list.findChild<QPushButton*>("cancelRestoreButton")->click();
    settle();
    EXPECT_EQ(project->entries(), edited);
    EXPECT_EQ(project->snapshots().size(), 1u);

    click(row(list, 0), "restoreSnapshotButton");
    list.findChild<QPushButton*>("confirmRestoreButton")->click();
    settle();
    EXPECT_EQ(project->entries(), before);
    EXPECT_EQ(project->cutPoints(), (std::vector<double>{1.5, 4.0}));
    EXPECT_EQ(names(), (std::vector<std::string>{"snapshot.beforeRestore", "Version client"}));
    EXPECT_EQ(noteTitles().back(), "notification.snapshotRestored Version client");

    // The window's undo gives back the subtitles and the cuts of before the restore.
    window.toolbar()->snapshotsButton()->closePopover();
    endEvent();
    window.undoCoordinator().undo();
    EXPECT_EQ(project->entries(), edited);
    EXPECT_EQ(project->cutPoints(), std::vector<double>{9.0});

    // Deleting asks nothing.
    SnapshotListPopover& again = openPopover();
    click(row(again, 0), "deleteSnapshotButton");
    EXPECT_EQ(names(), std::vector<std::string>{"Version client"});
}

// A restore once left the popover a row and a half high; with its list full, it keeps its size.
TEST_F(SnapshotWindowTest, ThePopoverKeepsItsSizeThroughARestore) {
    for (int i = 0; i < 8; ++i)
        project->createSnapshot("Version " + std::to_string(i), Trigger::manual);
    shown();
    SnapshotListPopover& list = openPopover();
    QWidget& popover = *view->toolbar()->snapshotsButton()->popover();
    const QSize before = popover.size();
    ASSERT_GE(list.findChild<QWidget*>("snapshotList")->height(), SnapshotListPopover::listMaxHeight);

    click(row(list, 5), "restoreSnapshotButton");
    list.findChild<QPushButton*>("confirmRestoreButton")->click();
    settle();
    ASSERT_EQ(names().front(), "snapshot.beforeRestore");
    EXPECT_EQ(popover.size(), before);
    EXPECT_EQ(list.findChild<QWidget*>("snapshotList")->height(), SnapshotListPopover::listMaxHeight);
}

// Importing replaces the subtitles and clears the undo history: the snapshot taken before it is the
// way back.
TEST_F(SnapshotWindowTest, RestoringTheSnapshotOfAnImportGivesBackTheSubtitlesBeforeIt) {
    ContentView& window = shown();
    const auto before = project->entries();
    const auto srt = folder.write("client.srt", "1\n00:00:01,000 --> 00:00:02,000\nImporté.\n\n");
    fileChooser->answer(srt);
    window.commands().subtitleImport.importSubtitles();
    ASSERT_EQ(project->entries().size(), 1u);
    ASSERT_EQ(project->snapshots().size(), 1u);
    EXPECT_EQ(project->snapshots().front()->trigger, Trigger::beforeImport);

    SnapshotListPopover& list = openPopover();
    click(row(list, 0), "restoreSnapshotButton");
    list.findChild<QPushButton*>("confirmRestoreButton")->click();
    settle();
    EXPECT_EQ(project->entries(), before);
}

// A project from elsewhere with more snapshots than the window keeps: the next one taken lets the
// oldest go, and the window tells which in one warning note.
TEST_F(SnapshotWindowTest, TheWindowTellsOnceWhichSnapshotsWereLetGo) {
    std::vector<SubtitleProject::SharedSnapshot> snapshots;
    for (int i = 0; i < 22; ++i)
        snapshots.push_back(std::make_shared<const ProjectSnapshot>(
            ProjectSnapshot{Platform::Uuid::random(), "v" + std::to_string(i), Platform::Date{1.0e8 - i},
                            Trigger::manual, project->entries(), project->cutPoints()}));
    project->setSnapshots(snapshots);
    shown();
    SnapshotListPopover& list = openPopover();
    list.findChild<QPushButton*>("saveSnapshotButton")->click();
    settle();
    ASSERT_EQ(project->snapshots().size(), SubtitleProject::maxSnapshots);
    std::vector<AppNote> letGo;
    for (const auto& note : view->notifier().notes())
        if (note.title == "notification.snapshotsLetGo") letGo.push_back(note);
    ASSERT_EQ(letGo.size(), 1u);
    EXPECT_EQ(letGo[0].kind, AppNote::Kind::warning);
    EXPECT_EQ(letGo[0].message, "notification.snapshotsLetGoDetail v21, v20, v19");
    EXPECT_EQ(noteTitles().back(), "notification.snapshotCreated");
}

// Several snapshots of each kind, then the rename field open on the second, as a French user sees
// them.
TEST_F(SnapshotWindowTest, PicturesOfThePopover) {
    const QtLocalization french{QLocale("fr_FR")};
    const QLocale formerLocale;
    QLocale::setDefault(QLocale("fr_FR")); // the dates too
    const std::pair<const char*, Trigger> taken[] = {{"Avant l’import SRT", Trigger::beforeImport},
                                                     {"Avant la réécriture IA", Trigger::beforeAIRewrite},
                                                     {"Avant le décalage", Trigger::beforeBatchEdit},
                                                     {"Version envoyée au client", Trigger::manual}};
    for (const auto& [name, trigger] : taken)
        project->createSnapshot(name, trigger);
    ContentView& window = shown();
    SnapshotListPopover& list = openPopover();
    ASSERT_EQ(list.model().rows.size(), 4u);
    QWidget& popover = *window.toolbar()->snapshotsButton()->popover();
    savePicture(popover, "snapshots-popover.png");

    click(row(list, 1), "renameSnapshotButton");
    ASSERT_NE(list.nameField(), nullptr);
    EXPECT_EQ(list.nameField()->placeholderText().toStdString(),
              Platform::Localizer::text("snapshot.namePlaceholder"));
    EXPECT_NE(list.nameField()->placeholderText(), "snapshot.namePlaceholder") << "translated";
    savePicture(popover, "snapshots-rename.png");
    QLocale::setDefault(formerLocale);
}

} // namespace
} // namespace Shotmark::Testing
