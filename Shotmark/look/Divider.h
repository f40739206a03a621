#pragma once

class QFrame;
class QWidget;

namespace Shotmark {

// The thin horizontal rule, in the palette's mid tone, that parts the sections of panels and cards.
namespace Divider {

QFrame* line(QWidget* parent);
// The rule with `inset` points of room on both sides.
QWidget* inset(int inset, QWidget* parent);

} // namespace Divider

} // namespace Shotmark
