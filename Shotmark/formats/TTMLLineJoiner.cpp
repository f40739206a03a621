/*
 * Sorts text that arrives in fragments into a first line and a second that gathers the rest;
 * finish moves both out, so it is called once, last.
 */
#include "Shotmark/formats/TTMLLineJoiner.h"

#include "Shotmark/formats/SubtitleParsingHelpers.h"

namespace Shotmark {

void TTMLLineJoiner::endLine() {
    std::string line = SubtitleParsingHelpers::foldLineBreaks(current_);
    current_.clear();
    if (line.empty()) return;
    if (first_.empty()) {
        first_ = std::move(line);
        return;
    }
    if (!second_.empty()) second_ += ' ';
    second_ += line;
}

std::pair<std::string, std::string> TTMLLineJoiner::finish() {
    // The last line has no break after it.
    endLine();
    return {std::move(first_), std::move(second_)};
}

} // namespace Shotmark
