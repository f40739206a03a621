#include "Shotmark/ai/AIServices.h"
#include "Shotmark/ai/MemorySecretStore.h"
#include "Shotmark/settings/SettingsView.h"
#include "Shotmark/shell/SettingsWindowController.h"
#include "Shotmark/shell/UpdateController.h"

#include "Platform/Defaults.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

TEST(SettingsWindowTest, OnAShortScreenTheWindowGivesUpHeightAndKeepsItsWholeFrameOnIt) {
    Shotmark::UpdateController updates(Platform::Defaults::standard());
    Shotmark::MemorySecretStore secrets;
    Shotmark::AIServices ai(secrets, Platform::Defaults::standard());
    Shotmark::SettingsWindowController settings(updates, ai);
    settings.open();
    for (int round = 0; round < 4; ++round)
        QApplication::processEvents();
    QMainWindow* window = settings.window();
    ASSERT_NE(window, nullptr);
    const QRect room = window->screen()->availableGeometry();
    if (room.height() >= Shotmark::SettingsView::height) GTEST_SKIP() << "run on the short screen";
    EXPECT_TRUE(room.contains(window->frameGeometry()))
        << window->frameGeometry().y() << " " << window->frameGeometry().height();
    const QWidget* view = window->centralWidget();
    EXPECT_EQ(view->width(), Shotmark::SettingsView::width);
    EXPECT_LT(view->height(), Shotmark::SettingsView::height);
}

} // namespace
