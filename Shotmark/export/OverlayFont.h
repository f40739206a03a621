#pragma once

#include "Shotmark/document/SubtitleStyleProfile.h"

#include <QFont>

namespace Shotmark {

// The font a style draws with at a pixel size: the system font (fontconfig's user-interface font) with
// the style's weight, or the named family without weight, else the regular system font. Italic only
// where the family has an italic face: none is synthesised.
QFont overlayFont(const SubtitleStyleProfile& style, bool italic, double pixelSize);
// The system font, semibold, as the watermark uses it.
QFont systemFont(QFont::Weight weight, double pixelSize);

} // namespace Shotmark
