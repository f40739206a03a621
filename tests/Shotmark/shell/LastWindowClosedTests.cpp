#include "ApplicationFixture.h"

#include "Shotmark/project/RecentProjectRowView.h"
#include "Shotmark/project/WelcomeView.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QTest>
#include <QUrl>

// Closing the last document window brings the welcome window back however the document was opened,
// and the program runs on until the welcome window itself is closed. Ctrl+W is held as a person may
// hold it: the desktop repeats the key to whichever window has the keyboard once the first press is done.
namespace ShellTesting {

namespace {

using Shotmark::DocumentWindow;

// The platform's key for Close, known once the application runs.
QKeyCombination closeKey() {
    return QKeySequence(QKeySequence::Close)[0];
}

// The window that has the keyboard after a close: the active one, else the window manager gives it to
// the one window left on screen (the offscreen platform gives it to none by itself).
QWidget* windowWithTheKeyboard() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    QWidget* left = nullptr;
    for (QWidget* each : QApplication::topLevelWidgets()) {
        if (!each->isVisible() || each->windowType() != Qt::Window) continue;
        if (left != nullptr) return nullptr;
        left = each;
    }
    if (left == nullptr) return nullptr;
    left->activateWindow();
    return QTest::qWaitForWindowActive(left) ? left : nullptr;
}

// X repeats a held key as a release and a press of the same time, sent to the window that has the
// keyboard by then. Qt's X11 plugin flags such a pair as a repeat only when the press is already
// queued as the release is read: some come flagged, some not.
void repeatKey(QKeyCombination key, quint64 time, bool flagged) {
    QWidget* window = windowWithTheKeyboard();
    if (window == nullptr) return;
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent event(type, key.key(), key.keyboardModifiers(), QString(), flagged);
        event.setTimestamp(time);
        QApplication::sendEvent(target, &event);
    }
}

class HeldKeyTest : public ApplicationFixture {
protected:
    // Pressed in `window`, held through a few repeats, then let go.
    void holdKey(QWidget& window, QKeyCombination key) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyPress(window.windowHandle(), key.key(), key.keyboardModifiers());
        settle();
        // Far from the times of the keys the tests type, so that no typed press passes for a repeat.
        quint64 time = 1'000'000'000;
        for (const bool flagged : {true, false, false, true, false}) {
            time += 40;
            repeatKey(key, time, flagged);
            settle();
        }
        if (QWidget* focused = windowWithTheKeyboard()) {
            QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers());
            release.setTimestamp(time + 200);
            QApplication::sendEvent(focused, &release);
        }
        settle();
    }
};

enum class Opening { atStart, newProjectButton, openButton, recentRow, laterStart };
enum class Closing { heldCloseKey, fileMenuClose };

using LastWindowCase = std::tuple<Opening, Closing>;

std::string caseName(const ::testing::TestParamInfo<LastWindowCase>& info) {
    static const char* const openings[] = {"AtStart", "NewProjectButton", "OpenButton", "RecentRow",
                                           "LaterStart"};
    static const char* const closings[] = {"HeldCloseKey", "FileMenuClose"};
    return std::string(openings[static_cast<int>(std::get<Opening>(info.param))]) +
           closings[static_cast<int>(std::get<Closing>(info.param))];
}

class LastWindowClosedTest : public HeldKeyTest, public ::testing::WithParamInterface<LastWindowCase> {
protected:
    std::filesystem::path project;

    void SetUp() override {
        HeldKeyTest::SetUp();
        project = savedProject("film.shotmark", "Bonjour");
    }

    void launchWithoutProject() {
        delegate.applicationDidFinishLaunching({});
        advance(Shotmark::AppDelegate::settleDelaySeconds);
        ASSERT_TRUE(welcome.isPanelVisible());
    }

    QAbstractButton& welcomeButton(const char* name) {
        auto* found = welcome.panel()->findChild<QAbstractButton*>(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    void open(Opening opening) {
        switch (opening) {
        case Opening::atStart:
            delegate.applicationDidFinishLaunching({QString::fromStdString(project.string())});
            advance(Shotmark::AppDelegate::settleDelaySeconds);
            return;
        case Opening::newProjectButton:
            launchWithoutProject();
            welcomeButton("newProject").click();
            return;
        case Opening::openButton:
            launchWithoutProject();
            dialogs.openLocation = project;
            welcomeButton("openProject").click();
            return;
        case Opening::recentRow: {
            store.record(project);
            launchWithoutProject();
            const auto rows = welcome.panel()->findChild<Shotmark::WelcomeView*>()->rows();
            ASSERT_EQ(rows.size(), 1u);
            QTest::mouseDClick(rows.front(), Qt::LeftButton);
            return;
        }
        case Opening::laterStart:
            launchWithoutProject();
            delegate.openPaths({QString::fromStdString(project.string())});
            return;
        }
    }

    void close(Closing closing, DocumentWindow& window) {
        switch (closing) {
        case Closing::heldCloseKey:
            holdKey(window, closeKey());
            return;
        case Closing::fileMenuClose:
            window.menuBar()->findChild<QAction*>("menu.close")->trigger();
            settle();
            return;
        }
    }
};

TEST_P(LastWindowClosedTest, TheWelcomeWindowComesBackAndTheProgramRunsOnUntilItIsClosed) {
    open(std::get<Opening>(GetParam()));
    settle();
    ASSERT_EQ(documents.windows().size(), 1u);
    DocumentWindow& window = *documents.windows().front();
    ASSERT_TRUE(window.isVisible());
    EXPECT_FALSE(welcome.isPanelVisible()) << "the document window took the welcome window's place";

    close(std::get<Closing>(GetParam()), window);
    EXPECT_TRUE(documents.windows().empty());
    EXPECT_EQ(terminations, 0);
    ASSERT_TRUE(welcome.isPanelVisible());

    // A new press of the same key closes the welcome window, and with it the program.
    QTest::keyClick(welcome.panel()->windowHandle(), closeKey().key(), closeKey().keyboardModifiers());
    settle();
    EXPECT_FALSE(welcome.isPanelVisible());
    EXPECT_EQ(terminations, 1);
}

INSTANTIATE_TEST_SUITE_P(WaysOfOpening, LastWindowClosedTest,
                         ::testing::Combine(::testing::Values(Opening::atStart, Opening::newProjectButton,
                                                              Opening::openButton, Opening::recentRow,
                                                              Opening::laterStart),
                                            ::testing::Values(Closing::heldCloseKey, Closing::fileMenuClose)),
                         caseName);

// The other windows with a Close item: a held key closes the one it was pressed in, nothing behind it.
class HeldCloseKeyTest : public HeldKeyTest {
protected:
    void SetUp() override {
        HeldKeyTest::SetUp();
        settings.setMenuCommands(delegate.applicationCommands());
        delegate.applicationDidFinishLaunching({});
        advance(Shotmark::AppDelegate::settleDelaySeconds);
    }
};

TEST_F(HeldCloseKeyTest, InOneOfTwoDocumentWindowsTheOtherStays) {
    auto* first = documents.newDocument();
    auto* second = documents.newDocument();
    settle();
    holdKey(*second, closeKey());
    EXPECT_EQ(documents.windows(), std::vector<DocumentWindow*>{first});
    EXPECT_FALSE(welcome.isPanelVisible());
}

TEST_F(HeldCloseKeyTest, InTheSettingsWindowTheWelcomeWindowStaysAndTheProgramRunsOn) {
    ASSERT_TRUE(welcome.isPanelVisible());
    settings.open();
    settle();
    holdKey(*settings.window(), closeKey());
    EXPECT_FALSE(settings.isOpen());
    EXPECT_TRUE(welcome.isPanelVisible());
    EXPECT_EQ(terminations, 0);
}

} // namespace

} // namespace ShellTesting
