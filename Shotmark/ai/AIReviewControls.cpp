/*
 * Builds labels and icon buttons with their font, colour and accessibility set in one place. Each
 * one is created under the given parent, which then owns it.
 */
#include "Shotmark/ai/AIReviewControls.h"

#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/services/TooltipManager.h"

#include <QLabel>
#include <QToolButton>

namespace Shotmark {

QLabel* AIReviewControls::wrappedLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent,
                                       Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    // The texts come from the AI: a tag in them is shown, never rendered.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(alignment);
    // The widget's palette is read-only, so a copy is changed and set back; the other colour roles
    // stay as they were.
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText, color);
    label->setPalette(colors);
    return label;
}

QToolButton* AIReviewControls::symbolButton(const char* name, const QString& symbol, double size, const QColor& color,
                                            const QString& hover, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);
    button->setIcon(SymbolRegistry::icon(symbol, size, color));
    // The button has no text, so the hover text also serves as its name for screen readers.
    button->setAccessibleName(hover);
    TooltipManager::attach(button, hover);
    return button;
}

QLabel* AIReviewControls::symbolLabel(const QString& symbol, double size, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    // The pixmap is drawn for the parent's pixel ratio, so the parent must not be null here.
    label->setPixmap(SymbolRegistry::pixmap(symbol, size, color, parent->devicePixelRatioF()));
    return label;
}

} // namespace Shotmark
