#pragma once

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <cstddef>

namespace Shotmark {

// The figures under a subtitle block: duration, reading speed and character count, each with how
// loudly it breaks the norm. With the ATAA lock off nothing is flagged.
struct BlockFigures {
    enum class Tone { plain, over, farOver };

    double duration = 0;
    double readingSpeed = 0;
    std::size_t characters = 0;
    Tone speedTone = Tone::plain;
    Tone countTone = Tone::plain;

    static BlockFigures of(const SubtitleEntry& entry, const ATAAProfile& profile, bool ataaLock);
};

} // namespace Shotmark
