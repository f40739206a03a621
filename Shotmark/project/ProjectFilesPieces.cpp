/*
 * Makes the labels and buttons of the panel's sections in one style and updates them in place.
 * symbolButton and symbolLabel return pieces without a picture, and the setSymbol overloads give
 * them one, again whenever the symbol or colour changes. Each piece is created with the given
 * parent, which owns it under Qt's rules.
 */
#include "Shotmark/project/ProjectFilesPieces.h"

#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/project/PlainLabel.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/services/TooltipManager.h"

#include "FramewrightCore/Typography.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace Shotmark::ProjectFilesPieces {

namespace Typography = FramewrightCore::Typography;

QColor secondary(const QPalette& palette) {
    return palette.color(QPalette::PlaceholderText);
}

QColor accent(const QPalette& palette) {
    return palette.color(QPalette::Highlight);
}

QLabel* heading(const QString& text, QWidget* parent) {
    QLabel* label = PlainLabel::make(text, TypeScale::font(Typography::size10(), QFont::DemiBold),
                                     secondary(parent->palette()), parent);
    label->setAccessibleName(text);
    return label;
}

QPushButton* miniButton(const QString& text, const char* objectName, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(objectName);
    button->setAccessibleName(text);
    button->setFont(TypeScale::font(Typography::size10()));
    // In a dialog a push button is auto-default and could be pressed by Return typed into a field,
    // such as a rename editor; this turns that off.
    button->setAutoDefault(false);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return button;
}

QPushButton* copyButton(const char* objectName, QWidget* parent) {
    QPushButton* button = miniButton(localized("project.copyToProject"), objectName, parent);
    const double points = Typography::size10();
    button->setIcon(
        SymbolRegistry::icon("arrow.down.to.line", points, parent->palette().color(QPalette::ButtonText)));
    button->setIconSize(QSize(qRound(points), qRound(points)));
    return button;
}

QToolButton* symbolButton(const char* objectName, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return button;
}

void setSymbol(QToolButton& button, const QString& symbol, double points, const QColor& color,
               const QString& hover) {
    button.setIcon(SymbolRegistry::icon(symbol, points, color));
    // The icon's box is a fifth larger than the symbol's point size: 10 points give 12 pixels a
    // side, 11 give qRound(13.2) = 13.
    button.setIconSize(QSize(qRound(points * 1.2), qRound(points * 1.2)));
    button.setProperty("symbol", symbol);
    // The accessible name doubles as the record of the last hover text, so it must be compared
    // before the next line overwrites it. Repeated calls with the same text attach no new tooltip.
    if (button.accessibleName() != hover) TooltipManager::attach(&button, hover);
    button.setAccessibleName(hover);
}

QLabel* symbolLabel(QWidget* parent, int width) {
    auto* label = new QLabel(parent);
    label->setFixedWidth(width);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

void setSymbol(QLabel& label, const QString& symbol, double points, const QColor& color) {
    // Drawn for the label's current pixel ratio, so it is sharp on a scaled screen; a change of
    // ratio shows only after the next call.
    label.setPixmap(SymbolRegistry::pixmap(symbol, points, color, label.devicePixelRatioF()));
    label.setProperty("symbol", symbol);
}

void setShown(QWidget* widget, bool visible) {
    // isVisible would be false for every child while the panel itself is hidden. Asking relative
    // to the parent gives the widget's own setting, which is what has to be compared.
    if (widget->isVisibleTo(widget->parentWidget()) != visible) widget->setVisible(visible);
}

} // namespace Shotmark::ProjectFilesPieces
