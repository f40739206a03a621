#pragma once

#include <QString>

class QWidget;

namespace ListTests {

// Renders `widget` on the window colour into a PNG under the test output folder, for people to look at.
void savePicture(QWidget& widget, const QString& name);

} // namespace ListTests
