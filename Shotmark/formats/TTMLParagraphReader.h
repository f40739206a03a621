#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/formats/TTMLStyles.h"
#include "Shotmark/formats/TTMLTimeline.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Shotmark {

// Turns one paragraph into subtitles: one for each stretch of its time that shows any text, holding
// the spans active all through it. A first walk finds the times where what the paragraph shows
// changes. Most paragraphs show all they hold all through their time: a second walk joins their text
// as it comes. Otherwise the content is walked into pieces (text, blanks, line breaks, italic spans),
// each with the time its spans show it, that view the document's text; the stretches are then swept
// in order, each piece entering and leaving once.
class TTMLParagraphReader {
public:
    // What the subtitles of a document may hold, in bytes of text, counted for every stretch: a
    // multiple of the document's size (words that roll up are shown again in each later stretch),
    // beyond a floor. Past it the rest of the document is left out.
    static constexpr std::size_t outputBytesPerDocumentByte = 4;
    static constexpr std::size_t outputFloor = std::size_t(1) << 20;

    TTMLParagraphReader(const TTMLTimeline& timeline, const TTMLStyles& styles, std::size_t documentBytes);

    // Appends the paragraph's subtitles, numbered on from those already there.
    void read(const pugi::xml_node& paragraph, std::vector<SubtitleEntry>& entries);
    // The same for a paragraph without spans whose lines were read apart from the tree: they are
    // taken.
    void read(const pugi::xml_node& paragraph, std::pair<std::string, std::string>& lines,
              std::vector<SubtitleEntry>& entries);
    // Nodes walked and pieces looked at so far.
    std::size_t steps() const { return steps_; }
    // Bytes of text put into subtitles so far, a stretch that continues the one before included.
    std::size_t outputBytes() const { return outputBytes_; }
    // The most bytes that the pieces of one paragraph held at once.
    std::size_t heldBytes() const { return heldBytes_; }
    // Whether the budget ran out, leaving the rest of the document out.
    bool budgetSpent() const { return budgetSpent_; }

private:
    void readStretches(const pugi::xml_node& paragraph, const std::vector<double>& times,
                       const std::unordered_set<std::size_t>& italicSpans,
                       std::vector<SubtitleEntry>& entries);
    void append(const pugi::xml_node& paragraph, std::pair<std::string, std::string> lines,
                bool italicThroughout, double begin, double end, std::vector<SubtitleEntry>& entries);
    // False, once logged, when the text would go past the document's budget.
    bool spend(std::size_t bytes);

    const TTMLTimeline& timeline_;
    const TTMLStyles& styles_;
    std::size_t outputBudget_;
    std::size_t outputBytes_ = 0;
    bool budgetSpent_ = false;
    std::size_t steps_ = 0;
    std::size_t heldBytes_ = 0;
};

} // namespace Shotmark
