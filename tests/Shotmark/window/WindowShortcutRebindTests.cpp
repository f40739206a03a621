// A rebind in the shortcuts pane onto a key another action has by default, seen from a real document
// window with its menus: no two actions share a key, the keys do what the pane shows, and the table
// reads back the same after a restart.
#include "tests/Shotmark/window/WindowFixture.h"

#include "Platform/Defaults.h"
#include "Shotmark/services/KeyBindingManager.h"
#include "Shotmark/services/KeyCodeTable.h"
#include "Shotmark/settings/KeyboardShortcutsView.h"
#include "Shotmark/shell/FocusedAppActions.h"
#include "Shotmark/shell/MenuBarBuilder.h"
#include "Shotmark/shell/MenuCommands.h"
#include "Shotmark/window/DocumentWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <map>

namespace Shotmark::Testing {
namespace {

class WindowShortcutRebindTest : public WindowFixture {
protected:
    std::unique_ptr<DocumentWindow> window;
    std::unique_ptr<KeyboardShortcutsView> pane;

    void SetUp() override {
        setSubtitlesAt({1.0, 5.0}, 2.0, {"Texte"});
        window = std::make_unique<DocumentWindow>(&made());
        view.release(); // the window owns its content
        MenuBarBuilder::build(*window->menuBar(), MenuCommands{});
        window->resize(1280, 800);
        window->show();
        // What the document controller does for the window with the focus: the menus act on it.
        FocusedAppActions::shared().publish(&window->content(), window->content().appActions());
        pane = std::make_unique<KeyboardShortcutsView>(KeyBindingManager::shared());
        pane->resize(650, 720);
        pane->show();
    }
    void TearDown() override {
        pane.reset();
        FocusedAppActions::shared().withdraw(&window->content());
        window.reset();
        KeyBindingManager::shared().resetAll();
    }

    static void settle() {
        for (int round = 0; round < 3; ++round)
            QApplication::processEvents();
    }
    QWidget* row(const std::string& id) {
        return pane->findChild<QWidget*>(QString::fromStdString("shortcut." + id));
    }
    // What the pane shows in an action's row.
    QString shownKeys(const std::string& id) {
        return row(id)->findChild<QWidget*>("keyCaps")->accessibleName();
    }
    // Clicks the row's key caps, types the key into its recorder and answers "Replace".
    void rebindReplacing(const std::string& id, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(row(id)->findChild<QWidget*>("keyCaps"), Qt::LeftButton);
        settle();
        auto* recorder = row(id)->findChild<QWidget*>("shortcutRecorder");
        ASSERT_NE(recorder, nullptr) << id;
        QTest::keyClick(recorder, key, modifiers);
        settle();
        ASSERT_NE(pane->conflictAlert(), nullptr) << id;
        pane->conflictAlert()->findChild<QPushButton*>("shortcuts.replace")->click();
        settle();
    }
    // Types into the document window as a user does.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window->windowHandle(), key, modifiers);
        settle();
    }
    QKeySequence menuShortcut(const char* item) {
        auto* action = window->menuBar()->findChild<QAction*>(item);
        EXPECT_NE(action, nullptr) << item;
        return action != nullptr ? action->shortcut() : QKeySequence();
    }
    // Every action's key, as the table holds it, by key.
    static std::multimap<std::pair<int, std::uint32_t>, std::string> keysOf(const KeyBindingManager& table) {
        std::multimap<std::pair<int, std::uint32_t>, std::string> keys;
        for (const auto& [id, binding] : table.bindings())
            if (binding.hasKey()) keys.emplace(std::pair(binding.keyCode(), binding.modifiers()), id);
        return keys;
    }
    static void expectNoSharedKey(const KeyBindingManager& table) {
        const auto keys = keysOf(table);
        for (auto key = keys.begin(); key != keys.end(); key = keys.upper_bound(key->first))
            EXPECT_EQ(keys.count(key->first), 1u) << key->second << " shares its key";
    }
};

TEST_F(WindowShortcutRebindTest, LoopTakesPausesKeyAndPauseIsLeftWithoutOne) {
    const QString shownK = KeyCodeTable::text(KeyBindingManager::shared().binding("transport.pause"));
    rebindReplacing("transport.loop", Qt::Key_K);
    expectNoSharedKey(KeyBindingManager::shared());
    EXPECT_EQ(shownKeys("transport.loop"), shownK);
    EXPECT_EQ(shownKeys("transport.pause"), "shortcuts.noKey");

    ASSERT_FALSE(project->loopEnabled());
    type(Qt::Key_K);
    EXPECT_TRUE(project->loopEnabled()) << "K is the loop's now";
    type(Qt::Key_L);
    EXPECT_TRUE(project->loopEnabled()) << "L is nobody's";

    // The settings read after a restart say the same.
    Platform::Defaults stored(Platform::Defaults::standard().file());
    KeyBindingManager restarted(stored);
    EXPECT_EQ(KeyCodeTable::text(restarted.binding("transport.loop")), shownK);
    EXPECT_FALSE(restarted.binding("transport.pause").hasKey());
    expectNoSharedKey(restarted);

    // Clearing the pause's recording gives it its default back only by taking it from the loop.
    rebindReplacing("transport.pause", Qt::Key_Backspace);
    EXPECT_EQ(shownKeys("transport.pause"), shownK);
    EXPECT_EQ(shownKeys("transport.loop"), KeyCodeTable::text(37, 0));
    expectNoSharedKey(KeyBindingManager::shared());
}

TEST_F(WindowShortcutRebindTest, AMenuCommandTakesAnotherMenusKeyAndTheMenusFollow) {
    const QKeySequence ctrlE(Qt::CTRL | Qt::Key_E);
    ASSERT_EQ(menuShortcut("menu.editMode"), ctrlE);
    rebindReplacing("edit.addSubtitle", Qt::Key_E, Qt::ControlModifier);
    expectNoSharedKey(KeyBindingManager::shared());
    EXPECT_EQ(shownKeys("view.editMode"), "shortcuts.noKey");
    EXPECT_EQ(menuShortcut("menu.addSubtitle"), ctrlE);
    EXPECT_TRUE(menuShortcut("menu.editMode").isEmpty());

    const std::size_t before = project->entries().size();
    type(Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(project->entries().size(), before + 1);
    EXPECT_FALSE(window->content().windowState().editMode());
}

} // namespace
} // namespace Shotmark::Testing
