/*
 * Turns the byte ranges a search reports into match records with character offsets, resuming the
 * count where the line's previous match ended.
 */
#include "Shotmark/list/FindReplaceMatches.h"

#include "Platform/Text.h"

namespace Shotmark {

std::int64_t FindReplaceMatches::characterCount(std::string_view text) {
    bytesCounted_ += text.size();
    return static_cast<std::int64_t>(Platform::Text::graphemeCount(text));
}

bool FindReplaceMatches::add(const SubtitleSearch::Line& line, std::size_t begin, std::size_t end) {
    // Exactly 1000 matches leave hasMore_ false; the next one sets it.
    if (matches_.size() == kept) {
        hasMore_ = true;
        return false;
    }
    if (begin > end || end > line.text.size()) return true;
    // A begin before lineEnd_ also restarts the count, since begin - lineEnd_ would wrap around.
    if (line.entryIndex != lineEntry_ || !(line.field == lineField_) || begin < lineEnd_) {
        lineEntry_ = line.entryIndex;
        lineField_ = line.field;
        lineEnd_ = 0;
        lineEndOffset_ = 0;
    }
    // With ASCII matches at bytes 2 to 4 and 7 to 9, the second counts on from 4: 4 + 3 = 7.
    const auto offset = lineEndOffset_ + characterCount(line.text.substr(lineEnd_, begin - lineEnd_));
    const auto matched = line.text.substr(begin, end - begin);
    const auto length = characterCount(matched);
    lineEnd_ = end;
    lineEndOffset_ = offset + length;
    SubtitleMatch match;
    match.entryID = line.entry->id;
    match.entryIndex = static_cast<std::int64_t>(line.entryIndex);
    match.field = line.field;
    match.range = {begin, end};
    match.matchedText = std::string(matched);
    match.characterOffset = offset;
    match.characterLength = length;
    matches_.push_back(std::move(match));
    return true;
}

} // namespace Shotmark
