/*
 * Checks how a tracker on a content widget restores a saved size to the window around it and
 * reports later resizes through callbacks. The callbacks fill the fixture's lists, and a manual
 * clock drives the delay, so nothing is reported as settled until a test advances it. Each test
 * calls track(), which attaches the tracker before showing the window.
 */
#include "Shotmark/window/WindowSizeTracker.h"

#include "Platform/Clock.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using Shotmark::WindowSizeTracker;

namespace {

class WindowSizeTrackerTest : public ::testing::Test {
protected:
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    QWidget window;
    QWidget* content = new QWidget(&window);
    std::vector<QSize> reportedSizes;
    std::vector<bool> liveResizes;
    QWidget* reportedWindow = nullptr;

    WindowSizeTrackerTest() {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 40, 0, 0); // room for a bar above the content
        layout->addWidget(content);
        window.resize(600, 400);
        window.move(50, 60);
    }

    void track(std::optional<QSize> saved) {
        new WindowSizeTracker(*content, saved,
                              {[this](QSize size) { reportedSizes.push_back(size); },
                               [this](bool live) { liveResizes.push_back(live); },
                               [this](QWidget* host) { reportedWindow = host; }},
                              scheduler);
        window.show();
        settle();
    }

    static void settle() {
        for (int round = 0; round < 4; ++round)
            QApplication::processEvents();
    }
};

TEST_F(WindowSizeTrackerTest, TheSavedContentSizeIsRestoredAroundTheWindowsCentre) {
    window.show();
    settle();
    // Read while the window is shown, so that the frame and position are the real ones to compare
    // with after the restore.
    const QPoint centre = window.frameGeometry().center();
    window.hide();
    track(QSize(500, 300));
    EXPECT_EQ(reportedWindow, &window);
    EXPECT_EQ(content->size(), QSize(500, 300));
    EXPECT_EQ(window.frameGeometry().center(), centre);
    EXPECT_TRUE(reportedSizes.empty()) << "the restore is not the user's resize";
}

TEST_F(WindowSizeTrackerTest, ASavedSideOfAHundredOrLessIsIgnored) {
    // The height sits exactly on the limit: 500 would do, but 100 rejects the whole size and the
    // window stays 600 by 400.
    track(QSize(500, 100));
    EXPECT_EQ(window.size(), QSize(600, 400));
}

TEST_F(WindowSizeTrackerTest, AResizeIsReportedOnceItHasSettled) {
    track(std::nullopt);
    window.resize(1100, 760);
    settle();
    window.resize(1200, 800);
    settle();
    EXPECT_EQ(liveResizes, std::vector<bool>{true});
    scheduler.advance(WindowSizeTracker::settleDelay);
    EXPECT_EQ(liveResizes, (std::vector<bool>{true, false}));
    // One report for two resizes, in content size: 800 less the 40 of top margin gives 760.
    EXPECT_EQ(reportedSizes, std::vector<QSize>{QSize(1200, 760)});
}

} // namespace
