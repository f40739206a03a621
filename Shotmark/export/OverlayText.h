#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include <string>

namespace Shotmark {

// The text drawn for a subtitle: its non-empty lines (with the dialogue dash) joined by line feeds,
// after "SPEAKER : " when it has a speaker. Empty when there is nothing to draw.
std::string overlayText(const SubtitleEntry& entry);

} // namespace Shotmark
