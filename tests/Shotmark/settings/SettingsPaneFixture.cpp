/*
 * Gives a settings pane a fixed dark palette and saves a picture of it to the test output folder.
 * Style, palette and size are set before the pane is shown, and pending events run before it is
 * grabbed, so the picture has the final layout.
 */
#include "SettingsPaneFixture.h"

#include "tests/support/TempDir.h"

#include <QPixmap>
#include <QStyleFactory>

namespace SettingsTesting {

namespace {

QPalette darkPalette() {
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x1e, 0x1e, 0x1e));
    palette.setColor(QPalette::WindowText, QColor(0xf2, 0xf2, 0xf2));
    palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2c));
    palette.setColor(QPalette::AlternateBase, QColor(0x32, 0x32, 0x34));
    palette.setColor(QPalette::Text, QColor(0xf2, 0xf2, 0xf2));
    palette.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3c));
    palette.setColor(QPalette::ButtonText, QColor(0xf2, 0xf2, 0xf2));
    palette.setColor(QPalette::Mid, QColor(0x5a, 0x5a, 0x5e));
    palette.setColor(QPalette::PlaceholderText, QColor(0x98, 0x98, 0x9d));
    palette.setColor(QPalette::Highlight, QColor(0x0a, 0x84, 0xff));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    return palette;
}

} // namespace

void SettingsPaneFixture::savePicture(QWidget* pane, const char* name, QSize size) {
    // Fusion is drawn by Qt and follows the palette, which native styles may partly ignore. The
    // style applies to the whole application and stays set after this call.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    pane->setPalette(darkPalette());
    pane->setAutoFillBackground(true);
    pane->resize(size);
    pane->show();
    QApplication::processEvents();
    const auto file = TestSupport::testOutputDir() / name;
    EXPECT_TRUE(pane->grab().save(QString::fromStdString(file.string()))) << file;
}

} // namespace SettingsTesting
