/*
 * Drives a real section bar with mouse and context menu events and checks what reaches the
 * project, the undo stack and the seek callback. An edit leaves the bar through onSectionsChanged,
 * is applied to the project by way of the undo coordinator, and returns to the bar through the
 * project's changed signal, which calls redraw. Scheduled work runs on a manual clock, so the edit
 * callback and the undo helper both call runDue to finish what was put off before the test looks
 * at the result. Positions are points along the bar: at 10 pt a second, x = 150 means 15 s.
 */
#include "Shotmark/timeline/SectionBar.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/shell/QtLocalization.h"
#include "Shotmark/timeline/SectionRenameDialog.h"
#include "Shotmark/timeline/WorkSectionsEdit.h"

#include "Platform/Clock.h"
#include "Platform/Localizer.h"
#include "Platform/UndoManager.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

using Status = WorkSection::Status;

// A 1000 pt bar over 100 s (10 pt a second) in a window, wired to a project through the undo
// coordinator the way the document window wires it; sections A at 10–20 s and B at 30–40 s.
class SectionBarTest : public ::testing::Test {
protected:
    // The starting sections are set before the coordinator and the undo manager are attached, so
    // they make no undo step. Tests rely on this when they expect canUndo() to be false once their
    // own edits are undone.
    SectionBarTest() {
        project->setWorkSections({{Platform::Uuid::random(), "A", 10, 20, Status::todo},
                                  {Platform::Uuid::random(), "B", 30, 40, Status::inProgress}});
        coordinator.setProject(project);
        coordinator.setUndoManager(undoManager);
        bar = new SectionBar({.onSeek = [this](double t) { seeks.push_back(t); },
                              .onSectionsChanged =
                                  [this](const std::vector<WorkSection>& sections) {
                                      // Running the due work right after the edit keeps two edits
                                      // in one test from ending up in the same undo step.
                                      applyWorkSectionsEdit(*project, coordinator, sections);
                                      scheduler.runDue();
                                  }},
                             clock, &window);
        bar->setGeometry(0, 0, 1000, SectionBar::barHeight);
        window.resize(1000, 100);
        window.show();
        redraw();
        // Connected last, because redraw() uses bar, which must exist by then. The explicit
        // redraw() above gives the bar its first state.
        sectionsConnection = project->changed().connect([this](SubtitleProject::Field) { redraw(); });
    }

    void redraw() { showAt(0); }
    // Builds a whole new state from the project, so the bar shows what the project holds and not
    // what the last gesture left behind.
    void showAt(double currentTime) {
        SectionBar::State state;
        state.sections = project->workSections();
        state.duration = 100;
        state.currentTime = currentTime;
        bar->setState(std::move(state));
    }
    // Delivers one left button event at a fixed height of 12 and returns once the bar has handled
    // it. Qt reports the held buttons as they are after the event, so a release has none, while a
    // move names no causing button but still has the left one held.
    void send(QEvent::Type type, double x, Qt::KeyboardModifiers keys = {}) {
        const QPointF at(x, 12);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, bar->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, keys);
        QApplication::sendEvent(bar, &event);
    }
    // Goes by way of the midpoint, so a drag has two moves before its release. Tests that count
    // undo steps thereby also show that the moves along the way add none.
    void drag(double from, double to, Qt::KeyboardModifiers keys = {}) {
        send(QEvent::MouseButtonPress, from, keys);
        send(QEvent::MouseMove, (from + to) / 2, keys);
        send(QEvent::MouseMove, to, keys);
        send(QEvent::MouseButtonRelease, to, keys);
    }
    // Returns the menu opened at x, or null if there is none. An earlier menu may still be a child
    // of the bar, so the last one found is taken. The event is sent synchronously, so this works
    // only while the bar opens its menu without waiting for it to close.
    QMenu* openMenu(double x) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(static_cast<int>(x), 12),
                                bar->mapToGlobal(QPoint(static_cast<int>(x), 12)));
        QApplication::sendEvent(bar, &event);
        auto menus = bar->findChildren<QMenu*>(QStringLiteral("sectionMenu"));
        return menus.isEmpty() ? nullptr : menus.back();
    }
    // Null when the menu has no action of that object name; callers use the result unchecked.
    QAction* item(QMenu* menu, const char* name) {
        return menu->findChild<QAction*>(QString::fromLatin1(name));
    }
    void undo() {
        undoManager->undo();
        scheduler.runDue();
    }
    // Null when no rename dialog is a child of the bar. The cast is unchecked, so the object name
    // must belong to a SectionRenameDialog and to no other dialog.
    SectionRenameDialog* renameDialog() const {
        return static_cast<SectionRenameDialog*>(
            bar->findChild<QDialog*>(QStringLiteral("sectionRenameDialog")));
    }
    // The index is checked by at(), which throws past the end. Don't keep the reference across an
    // edit, which may replace the list.
    const WorkSection& section(std::size_t i) const { return project->workSections().at(i); }
    std::string undoName() const { return undoManager->undoActionName(); }

    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    std::shared_ptr<Platform::UndoManager> undoManager = std::make_shared<Platform::UndoManager>(scheduler);
    std::shared_ptr<SubtitleProject> project = std::make_shared<SubtitleProject>();
    UndoCoordinator coordinator{scheduler};
    // Declared after the project, the coordinator and the clock, so it goes before them and takes
    // the bar, its child, along while they still exist.
    QWidget window;
    SectionBar* bar;
    std::vector<double> seeks;
    Platform::Connection sectionsConnection;
};

} // namespace

TEST_F(SectionBarTest, CtrlDragCreatesASectionAndItsRenameIsASecondStep) {
    // From 50 s to 60 s, in the free space after B. Two sections exist already, hence the title
    // "Section 3".
    drag(500, 600, Qt::ControlModifier);
    ASSERT_EQ(project->workSections().size(), 3u);
    EXPECT_EQ(section(2).title, "Section 3");
    EXPECT_DOUBLE_EQ(section(2).timeStart, 50);
    EXPECT_EQ(undoName(), Platform::Localizer::text("undo.sections"));

    auto* dialog = renameDialog();
    ASSERT_NE(dialog, nullptr) << "the rename opens at once";
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("sectionTitleField"));
    EXPECT_EQ(field->text(), "Section 3");
    field->setText("Générique");
    dialog->accept();
    EXPECT_EQ(section(2).title, "Générique");

    // The first undo takes back only the rename and leaves the new section under its first title;
    // the second removes the section.
    undo();
    EXPECT_EQ(section(2).title, "Section 3");
    undo();
    EXPECT_EQ(project->workSections().size(), 2u);
}

TEST_F(SectionBarTest, MovesAndResizesAreOneStepEach) {
    // The press at 150 is in the middle of A's block, which spans 100 to 200. Moving by 50 pt
    // shifts both ends by 5 s, so 10–20 s becomes 15–25 s.
    drag(150, 200); // A's body, 5 s later
    EXPECT_DOUBLE_EQ(section(0).timeStart, 15);
    EXPECT_DOUBLE_EQ(section(0).timeEnd, 25);
    drag(400, 600); // B's end, stopped by nothing up to 60 s
    EXPECT_DOUBLE_EQ(section(1).timeEnd, 60);

    // Undoing B's resize must leave A where its own drag put it, at 15 s.
    undo();
    EXPECT_DOUBLE_EQ(section(1).timeEnd, 40);
    EXPECT_DOUBLE_EQ(section(0).timeStart, 15);
    undo();
    EXPECT_DOUBLE_EQ(section(0).timeStart, 10);
    // Two drags made two steps, though they sent four moves between them.
    EXPECT_FALSE(undoManager->canUndo());
}

TEST_F(SectionBarTest, ClickSeeksToTheSectionStartAndNeverEdits) {
    send(QEvent::MouseButtonPress, 170);
    send(QEvent::MouseMove, 171); // under the drag distance
    send(QEvent::MouseButtonRelease, 171);
    // 70 s lies outside both sections, so this click adds no seek. The list below holds just A's
    // start, 10, and not the 17 s that was clicked.
    send(QEvent::MouseButtonPress, 700);
    send(QEvent::MouseButtonRelease, 700);
    EXPECT_EQ(seeks, std::vector<double>{10});
    EXPECT_FALSE(undoManager->canUndo());
}

TEST_F(SectionBarTest, ContextMenuSetsTheStatusRenamesAndDeletes) {
    QMenu* empty = openMenu(700);
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->actions().isEmpty()) << "nothing to act on beside the sections";
    empty->close();

    QMenu* menu = openMenu(350);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(item(menu, "sectionStatus.inProgress")->isEnabled()) << "B's own status";
    item(menu, "sectionStatus.done")->trigger();
    EXPECT_EQ(section(1).status, Status::done);
    EXPECT_EQ(undoName(), Platform::Localizer::text("undo.sections"));

    // The menu is opened afresh for each action, at 35 s for B and at 15 s for A.
    item(openMenu(350), "sectionRename")->trigger();
    auto* dialog = renameDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit*>()->setText("   ");
    dialog->accept();
    EXPECT_EQ(section(1).title, "B") << "a blank title keeps the old one";

    item(openMenu(150), "sectionDelete")->trigger();
    ASSERT_EQ(project->workSections().size(), 1u);
    // With A gone, B moves down to index 0; after the undo it is at index 1 again.
    EXPECT_EQ(section(0).title, "B");
    undo();
    EXPECT_EQ(project->workSections().size(), 2u);
    // This second undo reaches the status change only because the blank rename recorded no step of
    // its own.
    undo();
    EXPECT_EQ(section(1).status, Status::inProgress);
}

TEST_F(SectionBarTest, PictureOfTheBar) {
    // The picture shows the French texts a user reads.
    const QtLocalization french{QLocale("fr_FR")};
    EXPECT_TRUE(SymbolRegistry::missing(SectionBar::symbolNames()).isEmpty());
    // Every status, a title too long for its block, a short one with its status only, one of 0.1 s.
    project->setWorkSections({{Platform::Uuid::random(), "Bobine 1 — ouverture", 2, 30, Status::done},
                              {Platform::Uuid::random(), "Dialogue au café", 31, 42, Status::reviewed},
                              {Platform::Uuid::random(), "Poursuite", 45, 49, Status::inProgress},
                              {Platform::Uuid::random(), "Court", 52, 52.1, Status::todo},
                              {Platform::Uuid::random(), "Générique de fin", 60, 80, Status::todo}});
    // Replacing the sections has already redrawn the bar at time 0, so the playhead is placed
    // afterwards.
    showAt(37.5);
    // The button stays down while the bar is rendered, so the picture holds the unfinished section
    // from 85 s to 93 s.
    send(QEvent::MouseButtonPress, 850, Qt::ControlModifier);
    send(QEvent::MouseMove, 930, Qt::ControlModifier); // a section being drawn
    // Twice the pixels with a device pixel ratio of 2, so the bar still paints in points but comes
    // out at double resolution.
    QImage image(bar->size() * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    // The render flags leave out the window background, so this fill is what shows behind the bar.
    image.fill(QColor::fromRgbF(0.11f, 0.11f, 0.13f));
    QPainter painter(&image);
    bar->render(&painter, {}, {}, QWidget::DrawChildren);
    painter.end();
    // The test checks only that the picture is written; no pixel is compared.
    ASSERT_TRUE(
        image.save(QString::fromStdString((TestSupport::testOutputDir() / "section-bar.png").string())));
    send(QEvent::MouseButtonRelease, 930, Qt::ControlModifier);
}
