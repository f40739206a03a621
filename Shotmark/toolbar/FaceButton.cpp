/*
 * Runs the stored action on a click; with no action set, the click does nothing.
 */
#include "Shotmark/toolbar/FaceButton.h"

namespace Shotmark {

FaceButton::FaceButton(QWidget* parent) : FacePainted<QToolButton>(parent) {
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QToolButton::clicked, this, [this] {
        if (action_) action_();
    });
}

} // namespace Shotmark

#include "moc_FaceButton.cpp"
