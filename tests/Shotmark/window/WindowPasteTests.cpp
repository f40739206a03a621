#include "tests/Shotmark/window/WindowFixture.h"

#include "Platform/MainQueue.h"
#include "Shotmark/commands/ClipboardCommands.h"
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/services/AppActions.h"

#include <QTest>
#include <QTimer>

namespace Shotmark::Testing {
namespace {

// A real window pasting through its command record, with the main thread's queue bound to the event
// loop as in the program.
class WindowPasteTest : public WindowFixture {
protected:
    WindowPasteTest() {
        Platform::MainQueue::markMainThread();
        Platform::MainQueue::setDispatcher([](std::function<void()> work) {
            QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
        });
    }
    ~WindowPasteTest() override {
        view.reset();
        Platform::MainQueue::setDispatcher({});
    }

    // Two subtitles, the last one selected.
    ContentView& window() {
        std::vector<SubtitleEntry> entries;
        for (const auto& [start, text] : {std::pair{0.0, "un"}, std::pair{2.0, "deux"}}) {
            SubtitleEntry entry;
            entry.timeStart = start;
            entry.timeEnd = start + 1.0;
            entry.lines = {text};
            entries.push_back(entry);
        }
        project->setEntries(std::move(entries));
        project->renumber();
        ContentView& shownView = shown();
        shownView.windowState().setSelectedIDs({project->entries().back().id});
        return shownView;
    }
    static std::string blocks(const std::string& prefix, int count) {
        std::string text;
        for (int k = 0; k < count; ++k)
            text += prefix + " " + std::to_string(k) + "\n\n";
        return text;
    }
    bool isPasting() const { return view->commands().clipboard.isPasting(); }

    // Runs the event loop until the paste has landed. True when a 1 ms timer fired while the paste
    // was still under way: the window went on meanwhile.
    bool windowWentOnUntilLanded() {
        bool firedWhilePasting = false;
        QTimer timer;
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [&] { firedWhilePasting = firedWhilePasting || isPasting(); });
        timer.start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !isPasting(); }, 120000));
        return firedWhilePasting;
    }
};

TEST_F(WindowPasteTest, ALargePasteLandsAsOneStepWhileTheWindowGoesOn) {
    ContentView& shownView = window();
    clipboard->contents.text = blocks("ligne", 100000);
    shownView.appActions().pasteTextIntoSubtitle();
    EXPECT_TRUE(isPasting());
    EXPECT_EQ(project->entries().size(), 2u);
    EXPECT_TRUE(windowWentOnUntilLanded());
    ASSERT_EQ(project->entries().size(), 100001u);
    EXPECT_EQ(project->entries()[1].line1(), "ligne 0");
    EXPECT_EQ(undoManager->undoActionName(), "undo.pasteText");
    undoManager->undo();
    EXPECT_EQ(project->entries().size(), 2u);

    // Beyond what a project holds: refused with a note, the window going on meanwhile.
    std::string lines;
    while (lines.size() < (50u << 20))
        lines += "ab\n";
    clipboard->contents.text = std::move(lines);
    shownView.appActions().pasteTextIntoSubtitle();
    EXPECT_TRUE(windowWentOnUntilLanded());
    EXPECT_EQ(project->entries().size(), 2u);
    EXPECT_EQ(noteTitles().back(), "notification.pasteTooLarge 1000000");
}

TEST_F(WindowPasteTest, APasteSupersededOrLeftByAClosingWindowIsDropped) {
    ContentView& shownView = window();
    clipboard->contents.text = blocks("ancien", 100000);
    shownView.appActions().pasteTextIntoSubtitle();
    clipboard->contents.text = blocks("nouveau", 50000);
    shownView.appActions().pasteTextIntoSubtitle();
    windowWentOnUntilLanded();
    ASSERT_EQ(project->entries().size(), 50001u);
    EXPECT_EQ(project->entries()[1].line1(), "nouveau 0");
    undoManager->undo();
    EXPECT_EQ(project->entries().size(), 2u) << "the older paste left no step";

    shownView.appActions().pasteTextIntoSubtitle();
    ASSERT_TRUE(isPasting());
    view.reset();
    QCoreApplication::processEvents(); // what the stopped worker posted, if anything
    EXPECT_EQ(project->entries().size(), 2u);
}

} // namespace
} // namespace Shotmark::Testing
