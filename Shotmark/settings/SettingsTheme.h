#pragma once

#include <QColor>

namespace Shotmark {

// The colours of the settings window's own drawing, on the program's dark palette.
struct SettingsTheme {
    static QColor paneBackground() { return QColor::fromRgbF(0.08f, 0.08f, 0.08f); }
    static QColor subtleFill() { return QColor::fromRgbF(1, 1, 1, 0.08f); }
    static QColor secondaryText() { return QColor::fromRgbF(1, 1, 1, 0.45f); }
    static QColor tertiaryText() { return QColor::fromRgbF(1, 1, 1, 0.35f); }
    static QColor white(float opacity) { return QColor::fromRgbF(1, 1, 1, opacity); }
};

} // namespace Shotmark
