#include "Shotmark/settings/KeyboardShortcutsView.h"

#include "SettingsPaneFixture.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/services/KeyBindingManager.h"
#include "Shotmark/settings/SettingsView.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>

using Shotmark::KeyBindingManager;
using Shotmark::KeyboardShortcutsView;
using Shotmark::SettingsNavigation;
using Shotmark::SettingsView;

namespace {

class KeyboardShortcutsViewTest : public SettingsTesting::SettingsPaneFixture {
protected:
    KeyBindingManager manager{defaults};
    KeyboardShortcutsView view{manager};

    void settle() { QApplication::processEvents(); }
    QWidget* row(const char* id) { return child(&view, (std::string("shortcut.") + id).c_str()); }
    // Clicks the row's key caps and types a key into its recorder.
    void record(const char* id, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::mouseClick(row(id)->findChild<QWidget*>("keyCaps"), Qt::LeftButton);
        settle();
        auto* recorder = row(id)->findChild<QWidget*>("shortcutRecorder");
        ASSERT_NE(recorder, nullptr) << id;
        QTest::keyClick(recorder, key, modifiers);
        settle();
    }
};

TEST_F(KeyboardShortcutsViewTest, ListsEveryCategoryAndSearchesTheNames) {
    EXPECT_TRUE(Shotmark::SymbolRegistry::missing(KeyboardShortcutsView::symbolNames()).isEmpty());
    EXPECT_TRUE(Shotmark::SymbolRegistry::missing(SettingsView::symbolNames()).isEmpty());
    for (const char* category : {"file", "edit", "view", "transport", "navigation", "timeline", "sme"}) {
        EXPECT_NE(view.findChild<QWidget*>(QStringLiteral("shortcuts.category.%1").arg(category)), nullptr);
    }
    savePicture(&view, "keyboard-shortcuts-pane.png");

    auto* search = child<QLineEdit>(&view, "shortcuts.search");
    search->setText(QStringLiteral("IMAGE"));
    settle();
    EXPECT_EQ(view.findChild<QWidget*>("shortcuts.category.file"), nullptr);
    EXPECT_NE(view.findChild<QWidget*>("shortcut.nav.seekBack1s"), nullptr);
    EXPECT_EQ(view.findChild<QWidget*>("shortcut.transport.playPause"), nullptr);

    search->setText(QStringLiteral("zzz"));
    settle();
    auto* none = child<QLabel>(&view, "shortcuts.noResults");
    EXPECT_TRUE(none->text().contains(QStringLiteral("zzz")));
}

// The pane reads a shortcut as the menus do on Linux, one cap per word in the interface's language
// (Qt's own names of the keys); none needs the Meta key.
TEST_F(KeyboardShortcutsViewTest, ShortcutsReadInTheMenusWords) {
    const struct {
        const char* id;
        std::vector<const char*> words;
    } cases[] = {{"file.openVideo", {"Ctrl", "Shift", "I"}},
                 {"view.minimap", {"Ctrl", "Alt", "M"}},
                 {"nav.prevIssue", {"Alt", "Shift", "Left"}},
                 {"nav.prevCutSafety", {"Ctrl", "Up"}},
                 {"nav.nextCutPoint", {"Ctrl", "Shift", "Down"}},
                 {"transport.playPause", {"Space"}}};
    for (const auto& each : cases) {
        QStringList expected;
        for (const char* word : each.words)
            expected << QCoreApplication::translate("QShortcut", word);
        auto* caps = row(each.id)->findChild<QWidget*>("keyCaps");
        ASSERT_NE(caps, nullptr) << each.id;
        EXPECT_EQ(caps->accessibleName(), expected.join('+')) << each.id;
        QStringList shown;
        for (auto* cap : caps->findChildren<QLabel*>())
            shown << cap->text();
        EXPECT_EQ(shown, expected) << each.id;
    }
    for (const auto& binding : KeyBindingManager::defaultBindings()) {
        const QString text = row(binding.id.c_str())->findChild<QWidget*>("keyCaps")->accessibleName();
        EXPECT_FALSE(text.isEmpty()) << binding.id;
        EXPECT_FALSE(text.contains(QStringLiteral("Meta"))) << binding.id;
        EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[\u2303\u2325\u21E7\u2318]"))))
            << binding.id;
    }
}

TEST_F(KeyboardShortcutsViewTest, RecordsAKeyAndOffersResetAll) {
    auto* resetAll = child<QPushButton>(&view, "shortcuts.resetAll");
    EXPECT_FALSE(resetAll->isVisibleTo(&view));
    record("nav.setIn", Qt::Key_P);
    EXPECT_EQ(manager.binding("nav.setIn").keyCode(), 35);
    EXPECT_TRUE(resetAll->isVisibleTo(&view));

    record("nav.setOut", Qt::Key_Escape);
    EXPECT_EQ(row("nav.setOut")->findChild<QWidget*>("shortcutRecorder"), nullptr) << "escape cancels";
    record("nav.setIn", Qt::Key_Backspace);
    EXPECT_FALSE(manager.binding("nav.setIn").isCustomized()) << "delete clears";
}

TEST_F(KeyboardShortcutsViewTest, RefusesATakenCombinationUntilTheUserReplacesIt) {
    record("nav.setIn", Qt::Key_Space);
    QMessageBox* alert = view.conflictAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_TRUE(alert->text().contains(QString::fromStdString(manager.binding("transport.playPause").label)));
    EXPECT_EQ(manager.binding("nav.setIn").keyCode(), 34);
    child<QPushButton>(alert, "common.cancel")->click();
    settle();
    EXPECT_EQ(manager.binding("nav.setIn").keyCode(), 34);

    record("nav.setIn", Qt::Key_C, Qt::ControlModifier); // copy's fixed shortcut
    alert = view.conflictAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->findChild<QPushButton*>("shortcuts.replace"), nullptr)
        << "a menu's own key cannot be taken";
    child<QPushButton>(alert, "common.cancel")->click();
    settle();

    manager.setCustom("nav.setOut", 35, 0);
    record("nav.setIn", Qt::Key_P);
    ASSERT_NE(view.conflictAlert(), nullptr);
    child<QPushButton>(view.conflictAlert(), "shortcuts.replace")->click();
    settle();
    EXPECT_EQ(manager.binding("nav.setIn").keyCode(), 35);
    EXPECT_EQ(manager.binding("nav.setOut").keyCode(), 31);
}

TEST_F(KeyboardShortcutsViewTest, TheSettingsWindowFollowsTheNavigationBothWays) {
    SettingsNavigation navigation;
    std::vector<SettingsView::Tab> tabs;
    const SettingsNavigation::Pane panes[] = {SettingsNavigation::Pane::general,
                                              SettingsNavigation::Pane::raccourcis,
                                              SettingsNavigation::Pane::ai};
    for (const auto pane : panes)
        tabs.push_back({pane, "settings.general", "gearshape", new QWidget});
    tabs[1].content = new KeyboardShortcutsView(manager);
    SettingsView window(navigation, tabs);
    EXPECT_EQ(window.tabs()->currentIndex(), 0);
    navigation.select(SettingsNavigation::Pane::raccourcis);
    EXPECT_EQ(window.tabs()->currentIndex(), 1);
    window.tabs()->setCurrentIndex(2);
    EXPECT_EQ(navigation.selectedPane(), SettingsNavigation::Pane::ai);
    navigation.select(SettingsNavigation::Pane::raccourcis);
    savePicture(&window, "settings-window.png", {SettingsView::width, SettingsView::height});
}

} // namespace
