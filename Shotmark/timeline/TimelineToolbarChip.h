#pragma once

#include "Shotmark/timeline/ColorPalette.h"

#include <QToolButton>

namespace Shotmark {

// A switch of the timeline toolbar: a symbol and a short label, tinted with the accent colour (or
// another colour) on a faint background of the same colour while active.
class TimelineToolbarChip : public QToolButton {
    Q_OBJECT
public:
    TimelineToolbarChip(const QString& symbol, const QString& label, const char* objectName, QWidget* parent);

    void setSymbol(const QString& symbol);
    void setLabel(const QString& label);
    // A crowded row shows the symbol alone; the hover text still names the switch.
    void setShowsLabel(bool shows);
    // `tint` replaces the accent colour, with its own background opacity.
    void setActive(bool active, std::optional<PaletteColor> tint = std::nullopt,
                   double backgroundOpacity = 0.12);
    bool isActive() const { return active_; }
    // The hover text is also the accessible name.
    void setHoverText(const QString& text);
    // The label's size follows the interface text size.
    void applyTextSize();

private:
    void restyle();

    void applyButtonStyle();

    QString symbol_;
    bool showsLabel_ = true;
    bool active_ = false;
    std::optional<PaletteColor> tint_;
    double backgroundOpacity_ = 0.12;
};

} // namespace Shotmark
