#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/formats/TTMLStyles.h"
#include "Shotmark/formats/TTMLTimeline.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Shotmark {

// Turns one paragraph into subtitles: one for each stretch of its time that shows any text, holding
// the spans active all through it. The paragraph's content is walked once into pieces (text, blanks,
// line breaks, italic spans), each with the time its spans show it; the stretches are then swept in
// order, each piece entering and leaving once.
class TTMLParagraphReader {
public:
    // A paragraph split into more stretches than its content can fill costs at most this many steps
    // per piece (beyond a floor); later stretches are dropped.
    static constexpr std::size_t stepsPerPiece = 64;
    static constexpr std::size_t stepFloor = 1 << 16;

    TTMLParagraphReader(const TTMLTimeline& timeline, const TTMLStyles& styles);

    // Appends the paragraph's subtitles, numbered on from those already there.
    void read(const pugi::xml_node& paragraph, std::vector<SubtitleEntry>& entries);
    // Pieces walked and looked at so far.
    std::size_t steps() const { return steps_; }

    // The lines of all the paragraph's text, whatever the times of its spans.
    static std::vector<std::string> allLines(const pugi::xml_node& paragraph);
    // Italic by the paragraph's own font style or style names, or by any of its spans.
    static bool isItalic(const pugi::xml_node& paragraph, const TTMLStyles& styles);

private:
    const TTMLTimeline& timeline_;
    const TTMLStyles& styles_;
    std::size_t steps_ = 0;
};

} // namespace Shotmark
