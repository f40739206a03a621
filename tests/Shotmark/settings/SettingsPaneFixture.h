#pragma once

#include "Shotmark/shell/QtLocalization.h"

#include "Platform/Defaults.h"
#include "tests/support/TempDir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPalette>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace SettingsTesting {

// Panes in French, on a private defaults file, in the dark look of the settings window.
class SettingsPaneFixture : public ::testing::Test {
protected:
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    Shotmark::QtLocalization french{QLocale("fr_FR")};

    template <typename T = QWidget> static T* child(QWidget* parent, const char* name) {
        auto* found = parent->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static bool shown(QWidget* widget) { return widget && widget->isVisibleTo(widget->window()); }
    static void click(QAbstractButton* button) { button->click(); }
    // Lays the pane out in a dark window and writes its picture to the test output folder.
    static void savePicture(QWidget* pane, const char* name, QSize size = {650, 720});
};

} // namespace SettingsTesting
