/*
 * Reads a DCP Interop document back into subtitle entries. parse loads the XML and passes each
 * Subtitle element to readSubtitle, which yields nothing for one without usable times, Text
 * children or words, so a bad element costs only itself. parseTime converts the two times;
 * readVerticalPosition and readHAlign take the placement from the first Text. That is why they run
 * before readSubtitle puts two lines into reading order.
 */
#include "Shotmark/formats/DCPInteropReader.h"

#include "Platform/DecimalNumber.h"
#include "Shotmark/formats/SubtitleParsingHelpers.h"
#include "Shotmark/formats/XmlEscaping.h"
#include "Shotmark/formats/XmlNodes.h"

#include "FramewrightCore/TimecodeFormatter.h"
#include "Platform/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Shotmark {

namespace {

using Helpers = SubtitleParsingHelpers;

std::string lowerAttribute(const pugi::xml_node& node, const char* name) {
    return Platform::Text::lower(XmlNodes::attribute(node, name).value_or(""));
}

bool isTop(const std::vector<pugi::xml_node>& texts) {
    // Needs at least one text: front() of an empty vector is undefined. Both callers check for
    // that first.
    return lowerAttribute(texts.front(), "VAlign") == "top";
}

// An optional sign and decimal digits; anything else counts as 0.
std::int64_t integerPosition(const pugi::xml_node& text) {
    std::string_view value = XmlNodes::attribute(text, "VPosition").value_or("");
    // std::from_chars accepts a minus but no plus.
    if (value.starts_with('+')) value.remove_prefix(1);
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The number must fill the whole attribute, so "12.5" counts as 0. Two such lines keep their
    // document order, as the sort is stable.
    if (error != std::errc() || end != value.data() + value.size()) return 0;
    return number;
}

std::vector<pugi::xml_node> textChildren(const pugi::xml_node& subtitle) {
    std::vector<pugi::xml_node> texts;
    // Looks at direct children only, so the texts of a nested Subtitle are not collected here.
    for (const auto& child : subtitle.children())
        if (child.type() == pugi::node_element && std::string_view(child.name()) == "Text")
            texts.push_back(child);
    return texts;
}

std::optional<SubtitleEntry> readSubtitle(const pugi::xml_node& subtitle, std::int64_t position) {
    const auto timeIn = XmlNodes::attribute(subtitle, "TimeIn");
    const auto timeOut = XmlNodes::attribute(subtitle, "TimeOut");
    if (!timeIn || !timeOut) return std::nullopt;
    const auto start = DCPInteropReader::parseTime(*timeIn);
    const auto end = DCPInteropReader::parseTime(*timeOut);
    // Skips the blank spot at time zero, such as the one DCPInteropExporter writes, and subtitles
    // that end at or before their start.
    if (!start || !end || (*start == 0 && *end == 0) || *end <= *start) return std::nullopt;
    auto texts = textChildren(subtitle);
    if (texts.empty()) return std::nullopt;

    const bool top = isTop(texts);
    const auto verticalPosition = DCPInteropReader::readVerticalPosition(texts);
    const auto hAlignment = DCPInteropReader::readHAlign(texts);
    // An entry has a single italic flag, so one italic text makes the whole subtitle italic.
    const bool italic = std::any_of(texts.begin(), texts.end(), [](const pugi::xml_node& text) {
        return lowerAttribute(text, "Italic") == "yes";
    });
    // Only a pair is sorted; three or more texts stay in document order. At the bottom a larger
    // VPosition is higher up, so of 8 and 15 the line at 15 comes first.
    if (texts.size() == 2) {
        // The line nearer the top of the picture first.
        std::stable_sort(texts.begin(), texts.end(), [top](const pugi::xml_node& a, const pugi::xml_node& b) {
            return top ? integerPosition(a) < integerPosition(b) : integerPosition(a) > integerPosition(b);
        });
    }
    std::vector<std::string> lines;
    for (const auto& text : texts) {
        // A subtitle found inside a text is one of its own: its words are not this one's as well.
        std::string line =
            Helpers::foldLineBreaks(XmlEscaping::xmlCharacters(XmlNodes::textContent(text, "Subtitle")));
        if (!line.empty()) lines.push_back(std::move(line));
    }
    if (lines.empty()) return std::nullopt;
    auto [line1, line2] = Helpers::twoLines(lines);
    SubtitleEntry entry = Helpers::makeEntry(position, *start, *end, std::move(line1), std::move(line2));
    entry.isItalic = italic;
    entry.verticalPosition = verticalPosition;
    entry.hAlignment = hAlignment;
    return entry;
}

} // namespace

std::optional<double> DCPInteropReader::parseTime(std::string_view text) {
    const std::string_view trimmed = Helpers::trimBlanks(text);
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= trimmed.size()) {
        // A missing colon gives npos, which min turns into the end of the text; start then passes
        // the size and the loop ends. Empty pieces are skipped and do not count towards the four.
        const std::size_t end = std::min(trimmed.find(':', start), trimmed.size());
        if (end > start) pieces.push_back(trimmed.substr(start, end - start));
        start = end + 1;
    }
    // Anything but four parts goes to the general timecode parser.
    if (pieces.size() != 4) return FramewrightCore::TimecodeFormatter::parse(trimmed);
    double fields[4] = {};
    for (std::size_t index = 0; index < 4; ++index) {
        const auto value = Platform::DecimalNumber::parseFinite(pieces[index]);
        if (!value) return std::nullopt;
        fields[index] = *value;
    }
    // The last field counts ticks of 1/250 second: "00:01:02:125" is 60 + 2 + 0.5 = 62.5 seconds.
    const double seconds = fields[0] * 3600.0 + fields[1] * 60.0 + fields[2] + fields[3] / 250.0;
    if (!std::isfinite(seconds)) return std::nullopt;
    return seconds;
}

std::uint8_t DCPInteropReader::readVerticalPosition(const std::vector<pugi::xml_node>& texts) {
    // Bottom subtitles keep the default placement: their VPosition counts from the bottom edge.
    if (texts.empty() || !isTop(texts)) return 0;
    const auto attribute = XmlNodes::attribute(texts.front(), "VPosition");
    const auto value = attribute ? Platform::DecimalNumber::parseFinite(*attribute) : std::nullopt;
    if (!value) return 0;
    // Values from 1 to 23 are taken as the row itself, with fractions cut off: 8.7 gives 8.
    if (*value >= 1 && *value <= 23) return static_cast<std::uint8_t>(std::floor(*value));
    // Other values are read as a percentage spread over rows 1 to 23: 50 gives 0.5 * 22 + 1 = 12,
    // and 100 gives 23. The clamp catches negative values and those above 100.
    return static_cast<std::uint8_t>(std::clamp(std::round(*value / 100.0 * 22.0 + 1.0), 1.0, 23.0));
}

SubtitleHAlignment DCPInteropReader::readHAlign(const std::vector<pugi::xml_node>& texts) {
    if (texts.empty()) return SubtitleHAlignment::center;
    const std::string value = lowerAttribute(texts.front(), "HAlign");
    if (value == "left") return SubtitleHAlignment::left;
    if (value == "right") return SubtitleHAlignment::right;
    return SubtitleHAlignment::center;
}

// XML that does not load gives an empty list, the same result as a document without usable
// subtitles.
std::vector<SubtitleEntry> DCPInteropReader::parse(std::string_view text) {
    pugi::xml_document document;
    // White space between elements is text: the blank between two Font runs separates their words.
    if (!document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata,
                              pugi::encoding_utf8))
        return {};
    std::vector<SubtitleEntry> entries;
    for (const auto& subtitle : XmlNodes::elementsNamed(document, "Subtitle")) {
        // Numbered by the entries accepted so far, so positions run from 1 without gaps and the
        // SpotNumber of the document is ignored.
        if (auto entry = readSubtitle(subtitle, static_cast<std::int64_t>(entries.size()) + 1))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

} // namespace Shotmark
