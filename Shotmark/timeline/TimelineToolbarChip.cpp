/*
 * Draws one toolbar switch by baking its state into an icon and a style sheet. A changed symbol,
 * active flag, tint or background opacity is stored first, then restyle() rebuilds both from the
 * fields. Label changes go through applyButtonStyle() instead, which picks between icon alone and
 * icon with text.
 */
#include "Shotmark/timeline/TimelineToolbarChip.h"

#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/timeline/LaneInk.h"

#include "FramewrightCore/Typography.h"

namespace Shotmark {

namespace {
constexpr double chipSymbolSize = 10;
} // namespace

TimelineToolbarChip::TimelineToolbarChip(const QString& symbol, const QString& label, const char* objectName,
                                         QWidget* parent)
    : QToolButton(parent), symbol_(symbol) {
    setObjectName(QString::fromLatin1(objectName));
    setLabel(label);
    applyTextSize();
    setCursor(Qt::PointingHandCursor);
    // A crowded row drops whole labels rather than shortening them.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Called directly because symbol_ is already initialised: setSymbol() with the same symbol
    // would return before drawing anything.
    restyle();
}

void TimelineToolbarChip::setLabel(const QString& label) {
    setText(label);
    applyButtonStyle();
}

void TimelineToolbarChip::setShowsLabel(bool shows) {
    showsLabel_ = shows;
    applyButtonStyle();
}

void TimelineToolbarChip::applyButtonStyle() {
    // An empty label forces the icon alone even while showsLabel_ is true. Hiding leaves the text
    // set, so setShowsLabel(true) brings it back.
    setToolButtonStyle(showsLabel_ && !text().isEmpty() ? Qt::ToolButtonTextBesideIcon
                                                        : Qt::ToolButtonIconOnly);
}

void TimelineToolbarChip::setSymbol(const QString& symbol) {
    if (symbol == symbol_) return;
    symbol_ = symbol;
    restyle();
}

void TimelineToolbarChip::setActive(bool active, std::optional<PaletteColor> tint, double backgroundOpacity) {
    // All three values must match to skip the rebuild; a new tint or opacity alone still redraws.
    if (active == active_ && tint == tint_ && backgroundOpacity == backgroundOpacity_) return;
    active_ = active;
    tint_ = tint;
    backgroundOpacity_ = backgroundOpacity;
    restyle();
}

void TimelineToolbarChip::setHoverText(const QString& text) {
    setToolTip(text);
    setAccessibleName(text);
}

void TimelineToolbarChip::applyTextSize() {
    setFont(TypeScale::font(FramewrightCore::Typography::size9(), QFont::Medium));
}

void TimelineToolbarChip::restyle() {
    const QColor accent = tint_ ? LaneInk::color(*tint_) : palette().color(QPalette::Highlight);
    const QColor secondary = withOpacity(Qt::white, 0.6);
    const QColor ink = active_ ? accent : secondary;
    const QColor fill = active_ ? withOpacity(accent, backgroundOpacity_) : QColor(Qt::transparent);
    setIcon(SymbolRegistry::icon(symbol_, chipSymbolSize, ink));
    // HexArgb keeps the alpha that the inactive ink (0.6) and the active fill depend on. Both %1
    // take the ink, so a disabled chip keeps its text colour.
    setStyleSheet(QStringLiteral("QToolButton { color: %1; background: %2; border: none; border-radius: 5px; "
                                 "padding: 4px 6px; } QToolButton:disabled { color: %1; }")
                      .arg(ink.name(QColor::HexArgb), fill.name(QColor::HexArgb)));
}

} // namespace Shotmark

#include "moc_TimelineToolbarChip.cpp"
