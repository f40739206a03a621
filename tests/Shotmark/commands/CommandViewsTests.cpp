#include "Shotmark/commands/DCPExportDialog.h"
#include "Shotmark/commands/DropZoneView.h"
#include "Shotmark/shell/QtLocalization.h"

#include "tests/Shotmark/commands/fakes/FakeFileChooser.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>

namespace Shotmark {
namespace {

void savePicture(QWidget& widget, const QString& name) {
    const char* folder = std::getenv("SHOTMARK_TEST_OUTPUT");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    widget.grab().save(QString(folder) + "/" + name + ".png");
}

TEST(DropZoneView, ADropHandsOverLocalFilesAndMarksOtherAddresses) {
    // The pictures show the French texts a user reads.
    const Shotmark::QtLocalization french{QLocale("fr_FR")};
    std::vector<DroppedItem> received;
    std::vector<bool> targeted;
    int opened = 0;
    DropZoneView zone({[&] { ++opened; },
                       [&](const std::vector<DroppedItem>& items) {
                           received = items;
                           return true;
                       },
                       [&](bool on) { targeted.push_back(on); }});
    zone.resize(640, 360);
    zone.show();
    savePicture(zone, "drop-zone");

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/media/film.mp4"), QUrl("https://example.com/film.mp4")});
    QDragEnterEvent enter(QPoint(320, 180), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&zone, &enter);
    EXPECT_TRUE(zone.isTargeted());
    savePicture(zone, "drop-zone-targeted");
    QDropEvent drop(QPointF(320, 180), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&zone, &drop);

    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].localFile, std::filesystem::path("/media/film.mp4"));
    EXPECT_FALSE(received[1].localFile);
    EXPECT_EQ(targeted, (std::vector<bool>{true, false}));

    QTest::mouseClick(&zone, Qt::LeftButton, {}, QPoint(320, 180));
    QTest::mouseClick(&zone, Qt::LeftButton, {}, QPoint(10, 10)); // outside the target
    QTest::keyClick(&zone, Qt::Key_Return);
    EXPECT_EQ(opened, 2);
}

TEST(DCPExportDialog, TheFormComesBackAsTypedWithTheChosenFontAndFolder) {
    Testing::FakeFileChooser chooser;
    DCPExportForm initial;
    initial.movieTitle = "Episode 1";
    initial.language = "FR";
    initial.fontDisplayName = "DejaVu Sans";
    initial.fontFile = "/usr/share/fonts/DejaVuSans.ttf";
    DCPExportDialog dialog(initial, chooser);
    dialog.show();
    savePicture(dialog, "dcp-export-dialog");

    auto* exportButton = dialog.findChild<QPushButton*>("exportButton");
    ASSERT_TRUE(exportButton);
    EXPECT_FALSE(exportButton->isEnabled());
    chooser.answer("/exports/dcp");
    dialog.findChild<QPushButton*>("browseFolderButton")->click();
    EXPECT_TRUE(exportButton->isEnabled());
    EXPECT_EQ(dialog.folder(), std::filesystem::path("/exports/dcp"));

    chooser.answer("/fonts/My Font.OTF");
    dialog.findChild<QPushButton*>("browseFontButton")->click();
    EXPECT_EQ(dialog.findChild<QLineEdit*>("fontFileField")->text(), "My Font.OTF");
    dialog.findChild<QLineEdit*>("fontSizeField")->setText("+40");
    dialog.findChild<QComboBox*>("dcpFormatPicker")->setCurrentIndex(1);

    const DCPExportForm form = dialog.form();
    EXPECT_EQ(form.movieTitle, "Episode 1");
    EXPECT_EQ(form.fontSize, "+40");
    EXPECT_EQ(form.formatIndex, 1u);
    EXPECT_EQ(form.fontDisplayName, "My Font");
    EXPECT_EQ(form.fontFile, std::filesystem::path("/fonts/My Font.OTF"));
    EXPECT_EQ(chooser.requests[1].filters[0].extensions, (std::vector<std::string>{"ttf", "otf"}));
    for (QWidget* control : dialog.findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(control) || qobject_cast<QPushButton*>(control) ||
            qobject_cast<QComboBox*>(control)) {
            EXPECT_FALSE(control->objectName().isEmpty());
            EXPECT_FALSE(control->accessibleName().isEmpty()) << control->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace Shotmark
