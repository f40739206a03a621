#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <string>

namespace Shotmark {

// The text drawn for a subtitle: its non-empty lines (with the dialogue dash) joined by line feeds,
// after "SPEAKER : " when it has a speaker, each break inside a line a line feed too, so that it draws
// a row for every part the card shows between its break marks. Empty when there is nothing to draw.
std::string overlayText(const SubtitleEntry& entry);

} // namespace Shotmark
