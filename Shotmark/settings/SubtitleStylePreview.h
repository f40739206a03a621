#pragma once

#include "Shotmark/document/SubtitleStyleProfile.h"

#include <QWidget>

namespace Shotmark {

// The appearance pane's sample: two lines drawn with the style over a dark gradient standing for a
// picture, at the style's bottom margin of the band's own height. Not interactive.
class SubtitleStylePreview final : public QWidget {
    Q_OBJECT
public:
    explicit SubtitleStylePreview(QWidget* parent = nullptr);

    void setStyle(const SubtitleStyleProfile& style);
    // A style colour in sRGB with its opacity.
    static QColor colour(const CodableColor& value);
    // The outline's copies lie at these directions times the outline width.
    static const std::vector<QPointF>& outlineDirections();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SubtitleStyleProfile style_;
};

} // namespace Shotmark
