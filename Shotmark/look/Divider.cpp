/*
 * Builds the rule as a plain, unshaded QFrame coloured through a palette role, and insets it by
 * wrapping it in a holder whose layout margins leave the room.
 */
#include "Shotmark/look/Divider.h"

#include <QFrame>
#include <QHBoxLayout>

namespace Shotmark::Divider {

QFrame* line(QWidget* parent) {
    auto* rule = new QFrame(parent);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    rule->setForegroundRole(QPalette::Mid);
    return rule;
}

QWidget* inset(int inset, QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(inset, 0, inset, 0);
    row->addWidget(line(holder));
    return holder;
}

} // namespace Shotmark::Divider
