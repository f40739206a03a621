#include "Shotmark/services/KeyBindingManager.h"
#include "Shotmark/services/KeyCodeTable.h"
#include "Shotmark/services/TooltipManager.h"

#include "Platform/Clock.h"
#include "Platform/Defaults.h"
#include "Platform/Scheduler.h"
#include "tests/support/TempDir.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPushButton>
#include <QToolTip>

#include <cstdlib>

#include <gtest/gtest.h>

using Shotmark::KeyBindingManager;
using Shotmark::KeyCodeTable;
using Shotmark::TooltipManager;

namespace {

class TooltipManagerTest : public ::testing::Test {
protected:
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    TooltipManager tooltips{defaults, scheduler, clock};
    QPushButton button{QStringLiteral("Play")};

    void SetUp() override {
        button.show();
        QToolTip::hideText();
    }
    void hover() {
        QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), button.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&button, &event);
    }
};

TEST_F(TooltipManagerTest, PlainToolTipsWaitTheirDelayAndCarryTheShortcut) {
    TooltipManager::attach(&button, QStringLiteral("Lecture"), "transport.playPause");
    EXPECT_EQ(button.accessibleDescription(), QStringLiteral("Lecture"));
    hover();
    EXPECT_FALSE(tooltips.scheduler().isVisible());
    scheduler.advance(2.0);
    EXPECT_TRUE(tooltips.scheduler().isVisible());
    const QString shown = TooltipManager::displayText(button);
    EXPECT_TRUE(shown.contains(QStringLiteral("Lecture")));
    EXPECT_TRUE(shown.contains(
        KeyCodeTable::text(KeyBindingManager::shared().binding("transport.playPause"))));

    // An action left without a key shows none.
    KeyBindingManager::shared().takeShortcut("transport.rewind", 49, 0);
    EXPECT_EQ(TooltipManager::displayText(button), QStringLiteral("Lecture"));
    KeyBindingManager::shared().resetAll();

    QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&button, &click);
    EXPECT_FALSE(tooltips.scheduler().isVisible());
}

TEST_F(TooltipManagerTest, TheSettingSilencesEveryTooltip) {
    button.setToolTip(QStringLiteral("Plain"));
    defaults.set("tooltipsEnabled", false);
    hover();
    scheduler.advance(3.0);
    EXPECT_FALSE(tooltips.scheduler().isVisible());
    EXPECT_FALSE(QToolTip::isVisible());
}

// The application's manager is a child of the application, which deletes it last of all on quit.
TEST(TooltipManagerDeathTest, TheApplicationQuitsCleanlyWithItsManager) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TooltipManager::shared();
            // As main() ends: the application goes, then the process, with nothing run after.
            QCoreApplication::instance()->~QCoreApplication();
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
