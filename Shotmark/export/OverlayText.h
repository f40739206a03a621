#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <string>

namespace Shotmark {

// The text drawn for a subtitle: the rows its files write (SubtitleExportText::writtenLines, the
// dialogue dashes and "SPEAKER : " included) joined by line feeds. A break inside a line starts a row;
// a row of nothing but white space, as a break at a line's start or end leaves, is left out. Empty
// when there is nothing to draw.
std::string overlayText(const SubtitleEntry& entry);

} // namespace Shotmark
