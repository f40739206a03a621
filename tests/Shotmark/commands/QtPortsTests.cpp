#include "Shotmark/commands/QtClipboardPort.h"
#include "Shotmark/commands/QtConfirmPort.h"
#include "Shotmark/commands/QtFileChooserPort.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace Shotmark {
namespace {

TEST(QtClipboardPort, WhatOneWindowPutsAnotherReadsAndAPlainTextReaderSeesTheText) {
    QtClipboardPort firstWindow;
    QtClipboardPort secondWindow;
    firstWindow.setContents({{{"com.orvane.shotmark.subtitles", "[{\"id\":1}]"}}, "Bonjour\nà tous"});

    EXPECT_EQ(secondWindow.data("com.orvane.shotmark.subtitles"), "[{\"id\":1}]");
    EXPECT_EQ(secondWindow.text(), "Bonjour\nà tous");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Bonjour\nà tous"));

    QGuiApplication::clipboard()->setText("from another program");
    EXPECT_FALSE(secondWindow.data("com.orvane.shotmark.subtitles"));
    EXPECT_EQ(secondWindow.text(), "from another program");
}

TEST(QtFileChooserPort, ExtensionFiltersMatchUpperCaseNamesAndMimeFiltersStaySeparate) {
    const std::vector<FileFilter> filters{{"Subtitles", {"srt", "STL"}, {}}, {"Video", {}, {"video/mp4"}}};
    EXPECT_EQ(QtFileChooserPort::nameFilters(filters), QStringList{"Subtitles (*.srt *.SRT *.stl *.STL)"});
    EXPECT_EQ(QtFileChooserPort::mimeTypeFilters(filters), QStringList{"video/mp4"});
}

TEST(QtConfirmPort, ButtonsKeepTheAskedOrderAndTheFirstIsTheDefault) {
    QMessageBox box;
    QtConfirmPort::configure(
        box, {ConfirmRequest::Style::warning, "Delete?", "12 subtitles", {"Delete", "Cancel"}});

    const QList<QAbstractButton*> buttons = box.buttons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->text(), "Delete");
    EXPECT_EQ(buttons[1]->text(), "Cancel");
    EXPECT_EQ(box.defaultButton(), buttons[0]);
    EXPECT_EQ(box.icon(), QMessageBox::Warning);
    EXPECT_EQ(box.informativeText(), "12 subtitles");
    EXPECT_FALSE(buttons[1]->accessibleName().isEmpty());
}

} // namespace
} // namespace Shotmark
