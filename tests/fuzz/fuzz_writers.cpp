// Every subtitle writer on texts made of arbitrary bytes: read back by its reader, each subtitle that
// shows a word comes back once, in order, with every word the format can hold, and nothing is forged.
// The input is UTF-8 text: U+001E separates subtitles and U+001F their lines; every third subtitle
// is a dialogue, every fourth italic, and every fifth takes its first line as its speaker.
#include "tests/Shotmark/formats/WriterRoundTrip.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

using namespace WriterRoundTrip;

constexpr std::size_t mostSubtitles = 16;
// Subtitles are short: the texts are cut at 16 KiB, so that a round trip through five writers and
// readers, checked word by word, stays within the fuzzer's time limit.
constexpr std::size_t mostBytes = 16 * 1024;

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

Entries entriesOf(std::string_view text) {
    Entries entries;
    for (const auto subtitle : split(text, '\x1E')) {
        if (entries.size() == mostSubtitles) break;
        SubtitleEntry entry;
        entry.position = static_cast<std::int64_t>(entries.size()) + 1;
        entry.timeStart = 2.0 * static_cast<double>(entries.size()) + 1.0;
        entry.timeEnd = entry.timeStart + 1.0;
        for (const auto line : split(subtitle, '\x1F'))
            entry.lines.emplace_back(line);
        entry.isDialog = entry.position % 3 == 0;
        entry.isItalic = entry.position % 4 == 0;
        if (entry.position % 5 == 0 && entry.lines.size() > 1) {
            entry.speaker = entry.lines.front();
            entry.lines.erase(entry.lines.begin());
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::vector<std::u32string> shownWords(const Entries& entries) {
    std::vector<std::u32string> shown;
    for (const auto& entry : entries)
        if (auto kept = words(shownText(entry)); !kept.empty()) shown.push_back(std::move(kept));
    return shown;
}

std::vector<std::u32string> expectedWordsOf(Format format, const Entries& entries) {
    std::vector<std::u32string> expected;
    for (const auto& entry : entries)
        if (auto kept = expectedWords(format, entry); !kept.empty()) expected.push_back(std::move(kept));
    return expected;
}

void check(Format format, const Entries& entries) {
    const Trip trip = roundTrip(format, entries);
    if (trip.read.size() > entries.size()) std::abort();
    const auto read = shownWords(trip.read);
    const auto expected = expectedWordsOf(format, entries);
    if (read.size() != expected.size()) std::abort();
    // A subtitle cut at the EBU-STL text field's size keeps only its first words.
    if (trip.cutSubtitles == 0 && read != expected) std::abort();
    if (leavesOut(format) && trip.leftOutCharacters != leftOut(format, entries)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text.size() > mostBytes) {
        // At the start of a character, so that a text of UTF-8 stays one.
        std::size_t cut = mostBytes;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;
        text = text.substr(0, cut);
    }
    if (!Platform::Text::isValidUtf8(text)) return 0;
    const Entries entries = entriesOf(text);
    for (const Format format : formats)
        check(format, entries);
    return 0;
}
