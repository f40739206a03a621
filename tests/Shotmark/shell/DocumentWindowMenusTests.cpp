// The menu bar of a real document window, built as the program builds it, opened as a user opens it.
#include "ApplicationFixture.h"

#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/list/SpellCheckedTextField.h"
#include "Shotmark/shell/QtLocalization.h"
#include "Shotmark/shell/FocusedAppActions.h"

#include "tests/support/TestMedia.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace ShellTesting {
namespace {

using Shotmark::FocusedAppActions;

// Starts the program without a project, so each test makes its own document window and reads the
// menus from that window's menu bar.
class DocumentWindowMenusTest : public ApplicationFixture {
protected:
    void SetUp() override {
        ApplicationFixture::SetUp();
        delegate.applicationDidFinishLaunching({});
        advance(0.3);
    }

    // A window with a video, a subtitle and a cut, in front.
    Shotmark::DocumentWindow& windowWithMediaAndSubtitles() {
        TestMedia::VideoSpec video;
        video.shots = {{0, {200, 0, 0}}, {25, {0, 0, 200}}};
        TestMedia::writeMedia(folder / "movie.mp4", {video, {}});
        auto* window = documents.newDocument();
        addSubtitle(*window, 0.2, "Bonjour");
        window->content().commands().media.loadVideo(folder / "movie.mp4");
        window->content().project().setCutPoints({1.0});
        // Activated last, so that this window's content owns the focused record. The subtitle, the
        // video and the cut together enable the items the tests expect, such as export,
        // detachedVideo and removeCut.
        window->activateWindow();
        settle();
        return *window;
    }

    QMenu& menu(Shotmark::DocumentWindow& window, const char* name) {
        auto* found = window.menuBar()->findChild<QMenu*>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // A submenu is tried first, because its name is on the QMenu and not looked for on its action.
    // That search goes through all levels, but plain items are found only directly in the given
    // menu: for exportWebVTT, pass the Export submenu and not File.
    static bool isEnabled(QMenu& menu, const char* name) {
        if (auto* submenu = menu.findChild<QMenu*>(name)) return submenu->isEnabled();
        for (QAction* action : menu.actions())
            if (action->objectName() == name) return action->isEnabled();
        // An unknown name is a failure of its own, so a misspelled item cannot pass as a disabled
        // one.
        ADD_FAILURE() << "no item " << name;
        return false;
    }

    void open(QMenu& menu, Shotmark::DocumentWindow& window) {
        // popup returns at once, where exec would wait in its own event loop until the menu closed
        // and the test could not go on.
        menu.popup(window.mapToGlobal(QPoint(20, 20)));
        settle();
        ASSERT_TRUE(menu.isVisible());
    }
};

TEST_F(DocumentWindowMenusTest, OpenMenusKeepTheirDocumentAndAreNotMadeAgainUnderThePointer) {
    auto& window = windowWithMediaAndSubtitles();
    const auto& focused = FocusedAppActions::shared();
    ASSERT_EQ(focused.owner(), &window.content());
    const std::vector<std::pair<const char*, std::vector<const char*>>> menus{
        {"menu.file", {"menu.export", "menu.importEDL", "menu.exportEDL"}},
        {"menu.edit", {"menu.timeShift"}},
        {"menu.view", {"menu.detachedVideo", "menu.editMode"}},
        {"menu.tools", {"menu.nextIssue", "menu.addCut", "menu.removeCut", "menu.fixAllTimings"}},
    };
    for (const auto& [name, items] : menus) {
        SCOPED_TRACE(name);
        QMenu& shown = menu(window, name);
        open(shown, window);
        // The list holds pointers, so comparing it later shows whether these same QAction objects
        // are still in place, not merely items that look alike.
        const auto actions = shown.actions();
        ASSERT_EQ(QGuiApplication::focusWindow(), shown.windowHandle()) << "the open menu has the focus";
        EXPECT_EQ(focused.owner(), &window.content()) << "the open menu keeps the document";
        for (const char* item : items)
            EXPECT_TRUE(isEnabled(shown, item)) << item;
        // The window's state changes under the open menu.
        window.content().windowState().setSelectedIDs({window.content().project().entries()[0].id});
        settle();
        EXPECT_EQ(shown.actions(), actions) << "no item was made again while the menu is open";
        shown.hide();
        // Clearing the selection makes the next round's selection a real change again.
        window.content().windowState().setSelectedIDs({});
        settle();
    }
}

TEST_F(DocumentWindowMenusTest, SubmenusOpenAndAChangeWhileOpenShowsOnceClosed) {
    auto& window = windowWithMediaAndSubtitles();
    QMenu& file = menu(window, "menu.file");
    open(file, window);
    auto* exports = file.findChild<QMenu*>("menu.export");
    ASSERT_NE(exports, nullptr);
    // The Right key opens the submenu of the active item, so that item has to be made active
    // first.
    file.setActiveAction(exports->menuAction());
    QTest::keyClick(&file, Qt::Key_Right);
    settle();
    EXPECT_TRUE(exports->isVisible()) << "the Export submenu opens";
    EXPECT_TRUE(isEnabled(*exports, "menu.exportWebVTT"));
    exports->hide();
    file.hide();
    settle();

    // A selection made while the Edit menu is open shows there once it has closed and opens again.
    QMenu& edit = menu(window, "menu.edit");
    open(edit, window);
    EXPECT_FALSE(isEnabled(edit, "menu.copyText"));
    window.content().windowState().setSelectedIDs({window.content().project().entries()[0].id});
    settle();
    EXPECT_FALSE(isEnabled(edit, "menu.copyText")) << "the open menu stays as it was";
    edit.hide();
    settle();
    // Read while the menu is closed, so the waiting change must be applied on closing and not only
    // at the next opening.
    EXPECT_TRUE(isEnabled(edit, "menu.copyText"));

    // A submenu refreshes its states as it is about to show: here a detection has started meanwhile.
    QMenu& tools = menu(window, "menu.tools");
    open(tools, window);
    // A copy of the window's own record is published again under the same owner, so the detection
    // flag changes but the focused document does not.
    auto record = *FocusedAppActions::shared().current();
    record.isDetectingCuts = true;
    FocusedAppActions::shared().publish(&window.content(), record);
    settle();
    auto* detection = tools.findChild<QMenu*>("menu.detectCuts");
    ASSERT_NE(detection, nullptr);
    // Still enabled, since the submenu has not been shown since the change. Showing it below is
    // what turns the item off.
    EXPECT_TRUE(isEnabled(*detection, "menu.sensitivityMedium"));
    tools.setActiveAction(detection->menuAction());
    QTest::keyClick(&tools, Qt::Key_Right);
    settle();
    EXPECT_TRUE(detection->isVisible());
    EXPECT_FALSE(isEnabled(*detection, "menu.sensitivityMedium"));
    tools.hide();
    settle();
}

TEST_F(DocumentWindowMenusTest, AltAndTheTitlesFirstLetterOpenAMenuFromATypedLine) {
    // Fixes the titles to English whatever the system's language, since the keys below are the
    // first letters of File, Edit, View, Tools and Help. It must live until the test ends.
    const Shotmark::QtLocalization english{QLocale("en_US")};
    auto& window = windowWithMediaAndSubtitles();
    auto* line = window.findChild<Shotmark::SpellCheckedTextField*>();
    ASSERT_NE(line, nullptr);
    line->setFocus();
    settle();
    ASSERT_EQ(QApplication::focusWidget(), line);
    const QString typed = line->toPlainText();
    for (const auto& [key, name] : {std::pair{Qt::Key_F, "menu.file"}, {Qt::Key_E, "menu.edit"},
                                    {Qt::Key_V, "menu.view"}, {Qt::Key_T, "menu.tools"}, {Qt::Key_H, "menu.help"}}) {
        SCOPED_TRACE(name);
        // Sent to the widget with the focus and not to the window, so the key takes the path of
        // real typing and could end up in the line as a letter.
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        settle();
        QMenu& shown = menu(window, name);
        EXPECT_TRUE(shown.isVisible());
        QTest::keyClick(&shown, Qt::Key_Escape);
        // Closing a menu with Escape can leave the menu bar holding the keyboard, so a second
        // Escape goes to whatever has the focus by then.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        settle();
        EXPECT_FALSE(shown.isVisible());
        line->setFocus();
        settle();
    }
    EXPECT_EQ(line->toPlainText(), typed) << "no letter reached the line";
}

} // namespace
} // namespace ShellTesting
