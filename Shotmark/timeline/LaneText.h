#pragma once

#include "Shotmark/timeline/BlockGlyph.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace Shotmark {

// Text of the lane painters: fonts by size in points, texts placed by an anchor point, and rows of
// runs in several fonts and colours (with small drawn glyphs among them).
namespace LaneText {

enum class Anchor {
    center,
    leading,
    trailing,
    top,
    bottom,
    topLeading,
    topTrailing,
    bottomLeading,
    bottomTrailing
};

// The system font of `size` points; `monospaced` picks its fixed-pitch face.
QFont font(double size, QFont::Weight weight, bool monospaced = false, bool italic = false);

struct Run {
    QString text;
    QFont font;
    QColor color;
    // A glyph drawn instead of the text, `font`'s size high.
    std::optional<BlockGlyph> glyph;
};

// Draws `text` with its `anchor` at `point`.
void draw(QPainter& painter, const QString& text, const QFont& font, const QColor& color, QPointF point,
          Anchor anchor);
// Draws the runs side by side as one text with its `anchor` at `point`.
void drawRuns(QPainter& painter, const std::vector<Run>& runs, QPointF point, Anchor anchor);

} // namespace LaneText

} // namespace Shotmark
