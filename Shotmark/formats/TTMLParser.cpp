/*
 * Reads TTML text into subtitles, and the times and colours written in it into numbers. Parsing
 * first tries to cut plain paragraphs out of the text, so that the tree holds less, then collects
 * the p elements and matches them by position with the lines cut out; if the counts differ, the
 * whole text is loaded instead. Styles, root timing and the timeline are built from that tree
 * before the paragraph reader visits the paragraphs in document order. The tree may live in the
 * cut text's own buffer, so that buffer has to stay in place while the tree is used.
 */
#include "Shotmark/formats/TTMLParser.h"

#include "Platform/DecimalNumber.h"
#include "Shotmark/formats/SubtitleParsingHelpers.h"
#include "Shotmark/formats/TTMLNamespaces.h"
#include "Shotmark/formats/TTMLParagraphReader.h"
#include "Shotmark/formats/TTMLPlainParagraphs.h"
#include "Shotmark/formats/TTMLTimeline.h"
#include "Shotmark/formats/XmlNodes.h"

#include "FramewrightCore/TimecodeFormatter.h"
#include "Platform/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Shotmark {

namespace {

using Helpers = SubtitleParsingHelpers;

// The sign is refused by hand because from_chars would read "-5" as a number. Digits followed by
// anything else, and values too large for 64 bits, give nothing.
std::optional<std::int64_t> wholeDigits(std::string_view text) {
    std::int64_t value = 0;
    if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> positiveRate(std::optional<double> rate) {
    // Rates end up as divisors, so zero must not pass. Written as a negated comparison, the test
    // refuses NaN as well.
    if (!rate || !(*rate > 0)) return std::nullopt;
    return rate;
}

// "hh:mm:ss:ff": the clock fields are real time; only the frames count at the effective rate.
std::optional<double> frameTimecode(std::string_view text, const TTMLParser::TimeBase& timeBase) {
    std::array<std::int64_t, 4> fields{};
    std::size_t start = 0;
    for (std::size_t index = 0; index < 4; ++index) {
        // The first three fields must each end at a colon and the fourth takes all that remains.
        // Too few fields fail here, and a fifth leaves a colon in the last one, which wholeDigits
        // refuses.
        const std::size_t end = index < 3 ? text.find(':', start) : text.size();
        if (end == std::string_view::npos) return std::nullopt;
        const auto value = wholeDigits(text.substr(start, end - start));
        if (!value) return std::nullopt;
        fields[index] = *value;
        start = end + 1;
    }
    // At 24 frames a second, "00:00:10:12" is 10 + 12 / 24 = 10.5 seconds.
    const double seconds = static_cast<double>(fields[0]) * 3600.0 + static_cast<double>(fields[1]) * 60.0 +
                           static_cast<double>(fields[2]) +
                           static_cast<double>(fields[3]) / timeBase.effectiveFrameRate();
    if (!std::isfinite(seconds)) return std::nullopt;
    return seconds;
}

// Reads a number directly followed by the unit: "1.5h" with 3600 per unit gives 5400 seconds.
// Anything else gives nothing, so the caller can try the next unit.
std::optional<double> offsetTime(std::string_view text, std::string_view unit, double perUnit) {
    if (!text.ends_with(unit)) return std::nullopt;
    const auto number = Platform::DecimalNumber::parseFinite(text.substr(0, text.size() - unit.size()));
    if (!number) return std::nullopt;
    const double seconds = *number * perUnit;
    // A finite number can still overflow when multiplied by the unit.
    if (!std::isfinite(seconds)) return std::nullopt;
    return seconds;
}

std::optional<std::string_view> parameterText(const XmlAttributes& attributes, const pugi::xml_node& root,
                                              std::string_view localName) {
    // The lookup by namespace comes first; the literal "ttp:" name is the fallback when that finds
    // nothing.
    if (const auto value = attributes.namespaced(root, localName, ttmlParameterNamespace)) return value;
    return attributes.named(root, "ttp:" + std::string(localName));
}

std::optional<double> parameter(const XmlAttributes& attributes, const pugi::xml_node& root,
                                std::string_view localName) {
    const auto value = parameterText(attributes, root, localName);
    if (!value) return std::nullopt;
    return Platform::DecimalNumber::parseFinite(Helpers::trimBlanks(*value));
}

// "1000 1001": numerator and denominator.
std::optional<double> multiplier(const XmlAttributes& attributes, const pugi::xml_node& root) {
    const auto value = parameterText(attributes, root, "frameRateMultiplier");
    if (!value) return std::nullopt;
    const std::string_view text = Helpers::trimBlanks(*value);
    const auto blank = text.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const auto numerator = wholeDigits(text.substr(0, blank));
    const auto denominator = wholeDigits(Helpers::trimBlanks(text.substr(blank + 1)));
    if (!numerator || !denominator || *numerator <= 0 || *denominator <= 0) return std::nullopt;
    // "1000 1001" gives about 0.999, which turns a frame rate of 30 into about 29.97. A missing or
    // unreadable multiplier gives nothing, and documentTiming then uses 1.
    return static_cast<double>(*numerator) / static_cast<double>(*denominator);
}

// The flag is kept apart from the rate because a default of 30 looks the same as a declared 30,
// yet ticks are counted differently in the two cases.
struct DocumentTiming {
    TTMLParser::TimeBase timeBase;
    bool frameRateDeclared = false;
};

DocumentTiming documentTiming(const pugi::xml_document& document, const XmlAttributes& attributes) {
    DocumentTiming timing;
    const pugi::xml_node root = document.document_element();
    // A declared rate that is unreadable or not above zero is treated as undeclared, so the
    // default stays and the flag remains false.
    if (const auto rate = positiveRate(parameter(attributes, root, "frameRate"))) {
        timing.timeBase.frameRate = *rate;
        timing.frameRateDeclared = true;
    }
    timing.timeBase.multiplier = multiplier(attributes, root).value_or(1.0);
    timing.timeBase.tickRate = positiveRate(parameter(attributes, root, "tickRate"));
    return timing;
}

// Upper-case digits are not accepted; parseColor lowers the text before it gets here.
std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return std::nullopt;
}

// Red, green and blue bytes of 6 or 3 lower-case hexadecimal digits (each digit doubled in the
// short form).
std::optional<std::array<int, 3>> hexComponents(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 3) return std::nullopt;
    const std::size_t width = digits.size() / 3;
    std::array<int, 3> components{};
    for (std::size_t index = 0; index < 3; ++index) {
        int value = 0;
        for (std::size_t digit = 0; digit < 2; ++digit) {
            // In the short form the width is 1 and the same digit is read twice: "f80" becomes ff,
            // 88, 00, that is 255, 136, 0.
            const auto nibble = hexDigit(digits[index * width + (width == 2 ? digit : 0)]);
            if (!nibble) return std::nullopt;
            value = value * 16 + *nibble;
        }
        components[index] = value;
    }
    return components;
}

// The document's tree: without the content of the plain paragraphs when they were cut out, whole
// otherwise. White space between elements is text: the blank between two spans separates their words.
bool load(pugi::xml_document& document, std::string_view text, std::optional<TTMLPlainParagraphs>& plain) {
    constexpr unsigned options = pugi::parse_default | pugi::parse_ws_pcdata;
    if (!plain) return document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    // Both answers come from the scanner, so a document it rejects or finds too deep is refused
    // before any tree is built.
    if (plain->failed() || plain->depth() > TTMLParser::maxElementDepth) return false;
    auto& skeleton = plain->skeleton();
    // The parser works inside the skeleton's own buffer and the nodes keep pointing into it, so
    // `plain` must outlive the use of the tree and its skeleton must not change.
    return document.load_buffer_inplace(skeleton.data(), skeleton.size(), options, pugi::encoding_utf8);
}

} // namespace

// With no tick rate and a declared frame rate of 25, "50t" is 2 seconds; with neither declared it
// is 50 seconds.
double TTMLParser::TimeBase::effectiveTickRate(bool frameRateDeclared) const {
    if (tickRate) return *tickRate;
    return frameRateDeclared ? effectiveFrameRate() : 1.0;
}

// Without a document, frames count at the default 30 a second and ticks as seconds: "60f" and "2t"
// are both 2 seconds.
std::optional<double> TTMLParser::parseTime(std::string_view text) {
    return parseTime(text, TimeBase{}, false);
}

std::optional<double> TTMLParser::parseTime(std::string_view text, const TimeBase& timeBase,
                                            bool frameRateDeclared) {
    const std::string_view trimmed = Helpers::trimBlanks(text);
    // Time expressions carry no sign: a signed one is unreadable, not a time before the start.
    if (trimmed.find_first_of("+-") != std::string_view::npos) return std::nullopt;
    // Tried before "s" because "500ms" ends with that too. No other unit here is the ending of
    // another, so the order of the rest is free.
    if (const auto seconds = offsetTime(trimmed, "ms", 0.001)) return seconds;
    if (const auto seconds = offsetTime(trimmed, "s", 1.0)) return seconds;
    if (const auto seconds = offsetTime(trimmed, "m", 60.0)) return seconds;
    if (const auto seconds = offsetTime(trimmed, "h", 3600.0)) return seconds;
    if (const auto seconds = offsetTime(trimmed, "f", 1.0 / timeBase.effectiveFrameRate())) return seconds;
    if (const auto seconds = offsetTime(trimmed, "t", 1.0 / timeBase.effectiveTickRate(frameRateDeclared)))
        return seconds;
    // The general clock parser goes first; the form with frames is tried only on what it refuses.
    if (const auto seconds = FramewrightCore::TimecodeFormatter::parse(trimmed)) return seconds;
    return frameTimecode(trimmed, timeBase);
}

SubtitleHAlignment TTMLParser::textAlignment(const pugi::xml_node& paragraph, const TTMLStyles& styles) {
    const auto value = styles.computed(paragraph, "textAlign", "tts:textAlign");
    if (!value) return SubtitleHAlignment::center;
    const std::string lowered = Platform::Text::lower(*value);
    // "start" and "end" are taken as left and right whatever the writing direction. Other values,
    // such as "justify", fall through to centre.
    if (lowered == "left" || lowered == "start") return SubtitleHAlignment::left;
    if (lowered == "right" || lowered == "end") return SubtitleHAlignment::right;
    return SubtitleHAlignment::center;
}

std::optional<CodableColor> TTMLParser::color(const pugi::xml_node& paragraph, const TTMLStyles& styles) {
    auto value = styles.attributes().namespaced(paragraph, "color", ttmlStylingNamespace);
    // The prefixed name is tried only when the namespace lookup finds no attribute, not when it
    // finds a colour that cannot be read.
    if (!value) value = styles.attributes().named(paragraph, "tts:color");
    if (!value) return std::nullopt;
    return parseColor(*value);
}

std::optional<CodableColor> TTMLParser::parseColor(std::string_view text) {
    static constexpr std::array<std::pair<std::string_view, CodableColor>, 8> named{{
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
        {"cyan", {0, 1, 1, 1}},
        {"green", {0, 1, 0, 1}},
        {"lime", {0, 1, 0, 1}},
        {"magenta", {1, 0, 1, 1}},
        {"fuchsia", {1, 0, 1, 1}},
        {"red", {1, 0, 0, 1}},
    }};
    // Trimmed and lowered once, so the names and the hexadecimal digits need to be matched in
    // lower case only.
    std::string value = Platform::Text::lower(Helpers::trimBlanks(text));
    for (const auto& [name, color] : named)
        if (value == name) return color;
    // The hash sign is optional, so "ff0000" reads like "#ff0000". Other lengths than 3 or 6
    // digits are refused, which includes 8 digits with an alpha part.
    if (value.starts_with('#')) value.erase(0, 1);
    const auto components = hexComponents(value);
    if (!components) return std::nullopt;
    // Bytes are scaled to the range 0 to 1. The threshold below is passed from 243 up, as 243 /
    // 255 is about 0.953, and all three components must pass it for the colour to be dropped.
    const CodableColor color{(*components)[0] / 255.0, (*components)[1] / 255.0, (*components)[2] / 255.0,
                             1.0};
    // Near-white is the default look, not an override.
    if (color.red > 0.95 && color.green > 0.95 && color.blue > 0.95) return std::nullopt;
    return color;
}

std::vector<SubtitleEntry> TTMLParser::parse(std::string_view text) {
    TTMLReadEffort effort;
    return parse(text, effort);
}

std::vector<SubtitleEntry> TTMLParser::parse(std::string_view text, TTMLReadEffort& effort) {
    auto plain = TTMLPlainParagraphs::cut(text, maxElementDepth);
    pugi::xml_document document;
    // The depth is checked before anything recurses through the tree to read it. A refused
    // document returns no subtitles and leaves `effort` as it was.
    if (!load(document, text, plain) || XmlNodes::depth(document) > maxElementDepth) return {};
    auto paragraphs = XmlNodes::elementsNamed(document, "p");
    // Paragraphs and cut lines are paired by position alone, so a differing count could put text
    // under another paragraph's times.
    if (plain && paragraphs.size() != plain->paragraphCount()) {
        // The scanner saw the document otherwise than the parser: it is read whole.
        plain.reset();
        if (!load(document, text, plain) || XmlNodes::depth(document) > maxElementDepth) return {};
        paragraphs = XmlNodes::elementsNamed(document, "p");
    }
    // What is held at once is kept as a maximum, while the work further down is summed, so one
    // `effort` can serve several calls.
    effort.heldNodes =
        std::max({effort.heldNodes, XmlNodes::nodeCount(document), plain ? plain->heldNodes() : 0});
    // These are built in order of need, and the reader keeps references to the styles and the
    // timeline, so they must stay alive while it runs.
    const TTMLStyles styles(document);
    const DocumentTiming timing = documentTiming(document, styles.attributes());
    const TTMLTimeline timeline(document, timing.timeBase, timing.frameRateDeclared);
    // The budget follows the size of the whole text, not that of the shorter skeleton.
    TTMLParagraphReader reader(timeline, styles, text.size());
    std::vector<SubtitleEntry> entries;
    for (std::size_t ordinal = 0; ordinal < paragraphs.size(); ++ordinal) {
        // A paragraph with lines cut out is read from those; a null pointer means its content is
        // still in the tree and has to be walked.
        if (auto* lines = plain ? plain->lines(ordinal) : nullptr)
            reader.read(paragraphs[ordinal], *lines, entries);
        else
            reader.read(paragraphs[ordinal], entries);
    }
    effort.contentSteps += reader.steps();
    effort.styleSteps += styles.steps();
    effort.attributeSteps += styles.attributes().steps();
    effort.timeBytes += timeline.timeBytes();
    effort.outputBytes += reader.outputBytes();
    effort.heldBytes = std::max(effort.heldBytes, reader.heldBytes());
    effort.restLeftOut = effort.restLeftOut || reader.budgetSpent();
    return entries;
}

} // namespace Shotmark
