// The menu bar of a real document window and the window's keys: a click in the window's content
// gives the keys back to the window after Escape closed a menu.
#include "tests/Shotmark/window/WindowFixture.h"

#include "FramewrightPlayer/VideoPanel.h"
#include "Shotmark/shell/MenuBarBuilder.h"
#include "Shotmark/shell/MenuCommands.h"
#include "Shotmark/timeline/CombinedTimelineLane.h"
#include "Shotmark/timeline/TimelineContainerView.h"
#include "Shotmark/window/DocumentWindow.h"
#include "Shotmark/window/WindowTimeline.h"

#include "tests/Shotmark/ai/support/TranslationTable.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <functional>

namespace Shotmark::Testing {
namespace {

class WindowMenuBarKeysTest : public WindowFixture {
protected:
    std::unique_ptr<DocumentWindow> window;

    void SetUp() override {
        // The menus' titles give their letters.
        Platform::Localizer::setLookup(AITestSupport::lookupOf("en"));
        setSubtitlesAt({1.0, 5.0}, 2.0, {"Texte"});
        window = std::make_unique<DocumentWindow>(&made());
        view.release(); // the window owns its content
        MenuBarBuilder::build(*window->menuBar(), MenuCommands{});
        window->resize(1280, 800);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override {
        window.reset();
        Platform::Localizer::setLookup({});
    }

    ContentView& content() { return window->content(); }
    QMenu& menu(const char* name) { return *window->menuBar()->findChild<QMenu*>(name); }

    // Clicks as a user clicks: through the window, at a point of one of its widgets.
    void click(QWidget& widget, QPoint at) {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget.mapTo(window.get(), at));
        QApplication::processEvents();
    }
    void press(QWindow* target, Qt::Key key) {
        QTest::keyClick(target, key);
        QApplication::processEvents();
    }

    // Opens a menu with the mouse and closes it with Escape, which leaves the menu bar in its
    // keyboard mode.
    void openAndEscape(const char* name) {
        QMenuBar& bar = *window->menuBar();
        click(bar, bar.actionGeometry(menu(name).menuAction()).center());
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_EQ(popup, &menu(name));
        press(popup->windowHandle(), Qt::Key_Escape);
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        ASSERT_TRUE(bar.hasFocus()) << "the menu bar takes the keys after Escape";
    }
};

TEST_F(WindowMenuBarKeysTest, AClickInTheContentGivesTheKeysBackToTheWindow) {
    TimelineContainerView& timeline = *content().timeline().view();
    QWidget& lane = timeline.lane();
    const auto& layout = timeline.layout();
    const QPoint onTheSecondBlock(static_cast<int>(6 * layout.pixelsPerSecond() - layout.scrollOffset()),
                                  lane.height() * 3 / 5);
    QWidget& statusBar = *timeline.findChild<QWidget*>(QStringLiteral("timelineStatusBar"));
    QWidget& video = *content().videoPanel();
    const std::vector<std::pair<const char*, std::function<void()>>> clicks{
        {"a timeline block", [&] { click(lane, onTheSecondBlock); }},
        {"the video", [&] { click(video, video.rect().center()); }},
        {"the timeline's status bar", [&] { click(statusBar, statusBar.rect().center()); }},
    };
    for (const auto& [where, clickThere] : clicks) {
        SCOPED_TRACE(where);
        for (Qt::Key letter : {Qt::Key_V, Qt::Key_H}) {
            openAndEscape("menu.file");
            clickThere();
            EXPECT_FALSE(window->menuBar()->hasFocus());
            press(window->windowHandle(), letter);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a letter opens no menu";
            if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        }
    }
    // The window's own keys work as before: I sets the selected subtitle's start at the playhead.
    ASSERT_EQ(content().windowState().selectedIDs().size(), 1u) << "the block click selected it";
    content().playerVM().seek(4.5);
    press(window->windowHandle(), Qt::Key_I);
    EXPECT_NEAR(project->entries()[1].timeStart, 4.5, 1e-6);
}

} // namespace
} // namespace Shotmark::Testing
