#pragma once

#include "Shotmark/export/SubtitleSprite.h"

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/document/SubtitleMarginRule.h"
#include "Shotmark/document/SubtitleStyleProfile.h"

#include <optional>

namespace Shotmark {

// Draws subtitles as the exports show them, on a frame of a given size: the text wrapped and placed
// by the style, over its optional box, with the outline as blurred copies of the glyphs under it.
// Holds copies of everything it reads, so it can run on a worker.
class SubtitleSpriteRenderer {
public:
    SubtitleSpriteRenderer(SubtitleStyleProfile style, SubtitleMarginRule margins, int frameWidth,
                           int frameHeight);

    // Nothing when the subtitle has no text; a sprite with a null image when its picture cannot be made.
    std::optional<SubtitleSprite> render(const SubtitleEntry& entry) const;

private:
    SubtitleStyleProfile style_;
    SubtitleMarginRule margins_;
    SubtitleBoxGeometry geometry_;
};

// Lays a sprite over a frame (premultiplied ARGB) whose first row is `firstRow` of the whole frame.
void drawSprite(QImage& frameRows, const SubtitleSprite& sprite, int firstRow = 0);

} // namespace Shotmark
