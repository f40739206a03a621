#include "Shotmark/formats/SpeakerLabel.h"

#include "Shotmark/formats/ScalarRun.h"

namespace Shotmark {

namespace {

bool isNameLetter(UChar32 scalar) {
    return (scalar >= 'A' && scalar <= 'Z') || (scalar >= 0xC0 && scalar <= 0xDC);
}

bool isNameCharacter(UChar32 scalar) {
    return isNameLetter(scalar) || scalar == ' ' || scalar == '.' || scalar == '\'' || scalar == '-';
}

// Whether the line may end at `offset`: at the end of the text, or before one line end (CR LF
// counting as one) that closes it.
bool endsTheText(std::string_view text, std::size_t offset) {
    if (offset == text.size()) return true;
    std::size_t after = offset;
    const UChar32 scalar = ScalarRun::next(text, after);
    if (scalar == '\r' && after < text.size() && text[after] == '\n') ++after;
    return ScalarRun::isLineEnd(scalar) && after == text.size();
}

// The spoken text after the colon: white space, then at least one scalar up to the end of the line.
// The white space is given back one scalar at a time from the longest run, and the first start
// whose text reaches the end wins, as with a greedy pattern; the line end that text would stop at is
// carried along, never searched again.
std::optional<std::string_view> spokenText(std::string_view text, std::size_t from) {
    const std::size_t blanksEnd = ScalarRun::end(text, from, ScalarRun::isWhiteSpace);
    if (blanksEnd == from) return std::nullopt;
    std::size_t lineEnd = ScalarRun::end(text, blanksEnd, ScalarRun::isNoLineEnd);
    std::size_t start = blanksEnd;
    while (true) {
        if (lineEnd > start && endsTheText(text, lineEnd)) return text.substr(start, lineEnd - start);
        start = ScalarRun::previousOffset(text, start);
        if (start == from) return std::nullopt;
        if (ScalarRun::isLineEnd(ScalarRun::at(text, start))) lineEnd = start;
    }
}

} // namespace

std::optional<SpeakerLabel> SpeakerLabel::find(std::string_view line) {
    std::size_t afterFirst = 0;
    if (line.empty() || !isNameLetter(ScalarRun::next(line, afterFirst))) return std::nullopt;
    const std::size_t nameEnd = ScalarRun::end(line, afterFirst, isNameCharacter);
    if (nameEnd == afterFirst) return std::nullopt;
    const std::size_t colon = ScalarRun::end(line, nameEnd, ScalarRun::isWhiteSpace);
    if (colon == line.size() || line[colon] != ':') return std::nullopt;
    const auto spoken = spokenText(line, colon + 1);
    if (!spoken) return std::nullopt;
    return SpeakerLabel{line.substr(0, nameEnd), *spoken};
}

} // namespace Shotmark
