/*
 * Builds a whole TTML document as one string: a fixed header with styles and two regions, one
 * paragraph per subtitle, then the closing tags. The caller's frame rate is first mapped to the
 * parameters the header declares, and the effective rate is computed back from those same
 * parameters to format the paragraph times, so the times always agree with the declaration.
 * Nothing is kept between calls; the count of characters left out travels through a reference into
 * the escaping of each text line.
 */
#include "Shotmark/formats/TTMLWriter.h"

#include "Shotmark/formats/SubtitleExportText.h"
#include "Shotmark/formats/XmlEscaping.h"

#include "FramewrightCore/TimeGrid.h"
#include "FramewrightCore/TimecodeFormatter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Shotmark {

namespace {

// Both ends belong to the band. NaN fails both comparisons, so it falls in no band and reaches the
// rounding branch of its caller.
bool inBand(double rate, double low, double high) {
    return rate >= low && rate <= high;
}

// One byte of a colour component: the component times 255, truncated.
int truncatedComponentByte(double component) {
    // NaN would pass through the clamp, and converting it to int is undefined. Infinity also gives
    // 0 here, not 255.
    if (!std::isfinite(component)) return 0;
    // Clamping first keeps the result within 0 to 255, which is two hexadecimal digits. For
    // example, 0.5 gives 127.5 and so 127.
    return static_cast<int>(std::clamp(component, 0.0, 1.0) * 255.0);
}

// The text ends inside the open body and div elements; make() adds the paragraphs and closes both,
// so a change to the nesting here needs the same change there.
std::string header(std::string_view language, const std::optional<std::string>& title, double frameRate) {
    const auto parameters = TTMLWriter::frameRateParameters(frameRate);
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    text += "<tt xml:lang=\"" + XmlEscaping::escape(language) + "\"\n";
    text += "    xmlns=\"http://www.w3.org/ns/ttml\"\n";
    text += "    xmlns:ttp=\"http://www.w3.org/ns/ttml#parameter\"\n";
    text += "    xmlns:tts=\"http://www.w3.org/ns/ttml#styling\"\n";
    text += "    xmlns:ttm=\"http://www.w3.org/ns/ttml#metadata\"\n";
    text += "    ttp:timeBase=\"media\"\n";
    text += "    ttp:frameRate=\"" + std::to_string(parameters.frameRate) + "\"\n";
    // Written for the fractional rates alone: 23.976 is declared as 24 with the multiplier
    // 1000/1001, while 25 is declared as it is. Without a multiplier, TTML readers take 1.
    if (parameters.multiplier)
        text += "            ttp:frameRateMultiplier=\"" + *parameters.multiplier + "\"\n";
    if (parameters.dropMode) text += "            ttp:dropMode=\"" + *parameters.dropMode + "\"\n";
    text += "    ttp:profile=\"http://www.w3.org/ns/ttml/profile/imsc1.1/text\">\n";
    text += "  <head>\n";
    text += "    <metadata>\n";
    // "Untitled" stands in for an absent title only; a title that is present but empty stays
    // empty.
    text += "      <ttm:title>" + XmlEscaping::escape(title.value_or("Untitled")) + "</ttm:title>\n";
    text += "    </metadata>\n";
    text += "    <styling>\n";
    text += "      <style xml:id=\"s0\"\n";
    text += "             tts:fontFamily=\"proportionalSansSerif\"\n";
    text += "             tts:fontSize=\"100%\"\n";
    text += "             tts:textAlign=\"center\"\n";
    text += "             tts:color=\"white\"\n";
    text += "             tts:backgroundColor=\"transparent\"\n";
    text += "             tts:textOutline=\"black 1px\"\n";
    text += "             tts:fontStyle=\"normal\"\n";
    text += "             tts:fontWeight=\"normal\"/>\n";
    text += "      <style xml:id=\"s0i\" tts:fontStyle=\"italic\"/>\n";
    text += "    </styling>\n";
    text += "    <layout>\n";
    // The region spans 80% to 98% of the height, and displayAlign "after" sets the text against
    // its lower edge, so additional lines grow upwards.
    text += "      <region xml:id=\"bottom\"\n";
    text += "              tts:origin=\"10% 80%\"\n";
    text += "              tts:extent=\"80% 18%\"\n";
    text += "              tts:displayAlign=\"after\"\n";
    text += "              tts:writingMode=\"lrtb\"\n";
    text += "              tts:overflow=\"visible\"/>\n";
    // The counterpart at the top spans 2% to 20%, with the text set against its upper edge so that
    // additional lines grow downwards.
    text += "      <region xml:id=\"top\"\n";
    text += "              tts:origin=\"10% 2%\"\n";
    text += "              tts:extent=\"80% 18%\"\n";
    text += "              tts:displayAlign=\"before\"\n";
    text += "              tts:writingMode=\"lrtb\"\n";
    text += "              tts:overflow=\"visible\"/>\n";
    text += "    </layout>\n";
    text += "  </head>\n";
    text += "  <body>\n";
    text += "    <div>\n";
    return text;
}

} // namespace

double TTMLWriter::FrameRateParameters::effectiveFrameRate() const {
    // The multiplier's text is not read: its presence alone means 1000/1001, so 30 becomes about
    // 29.97. A different multiplier in frameRateParameters() would need its own value here.
    return multiplier ? frameRate * 1000.0 / 1001.0 : frameRate;
}

// Each band takes in both the short decimal form and the exact fraction, such as 23.976 and
// 24000/1001. Whole rates like 24 and 30 lie outside the bands and are declared without a
// multiplier.
TTMLWriter::FrameRateParameters TTMLWriter::frameRateParameters(double frameRate) {
    // The time expressions count whole frames, so the drop mode is non-drop at every rate.
    if (inBand(frameRate, 23.97, 23.98)) return {24, "1000 1001", "nonDrop"};
    if (inBand(frameRate, 29.96, 29.98)) return {30, "1000 1001", "nonDrop"};
    if (inBand(frameRate, 59.93, 59.95)) return {60, "1000 1001", "nonDrop"};
    // A rate that is not finite becomes 0 and is then raised to 1, so the declared rate is always
    // a positive whole number that fits an int. Other fractional rates are rounded: 47.952 is
    // declared as 48.
    const double rounded = std::isfinite(frameRate) ? std::round(frameRate) : 0.0;
    return {static_cast<int>(std::clamp(rounded, 1.0, 1e6)), std::nullopt, std::nullopt};
}

std::string TTMLWriter::originAttribute(const SubtitleEntry& entry) {
    const int row = entry.verticalPosition;
    // Other rows, among them 0 for no placement, get no origin of their own.
    if (row < 2 || row > 19) return {};
    // Maps row 1 to 2% and row 23 to 98%, of which rows 2 to 19 are used: row 2 gives 6%, row 12
    // gives 50% and row 19 gives 81%.
    const long percent = std::lround((row - 1) / 22.0 * 96.0 + 2.0);
    return XmlEscaping::attribute("tts:origin", "10% " + std::to_string(percent) + "%");
}

std::string TTMLWriter::colorAttribute(const SubtitleEntry& entry) {
    if (!entry.textColorOverride) return {};
    const auto& color = *entry.textColorOverride;
    // Exactly "#", six digits and the terminator. It is large enough only because each component
    // is held to two digits; red 1.0, green 0.5 and blue 0 give "#FF7F00".
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", truncatedComponentByte(color.red),
                  truncatedComponentByte(color.green), truncatedComponentByte(color.blue));
    return XmlEscaping::attribute("tts:color", text);
}

// Times in the media time base: real hours, minutes and seconds, then frames at the rate the header
// declares, so that every reader places them at the same instant. A subtitle shorter than a frame
// still ends a frame after it begins.
std::string TTMLWriter::paragraph(const SubtitleEntry& entry, double effectiveFrameRate,
                                  std::size_t& leftOut) {
    using FramewrightCore::TimecodeFormatter::mediaFrameTimecode;
    // The grid uses the same rate as the formatting below, so an end moved by a frame also shows
    // as a later frame in the written time.
    const double end = FramewrightCore::TimeGrid::mediaFrames(effectiveFrameRate)
                           .separatedEnd(entry.timeStart, entry.timeEnd);
    std::string line = "          <p";
    // An XML id cannot begin with a digit, hence the letter. The ids stay unique only while
    // positions are distinct and not 0, because "s0" is already the id of a style.
    line += XmlEscaping::attribute("xml:id", "s" + std::to_string(entry.position));
    line += XmlEscaping::attribute("begin", mediaFrameTimecode(entry.timeStart, effectiveFrameRate));
    line += XmlEscaping::attribute("end", mediaFrameTimecode(end, effectiveFrameRate));
    line += XmlEscaping::attribute("region", entry.isTopPlaced() ? "top" : "bottom");
    line += XmlEscaping::attribute("style", entry.isItalic ? "s0i" : "s0");
    if (entry.hAlignment == SubtitleHAlignment::left) line += XmlEscaping::attribute("tts:textAlign", "left");
    if (entry.hAlignment == SubtitleHAlignment::right)
        line += XmlEscaping::attribute("tts:textAlign", "right");
    line += colorAttribute(entry);
    line += originAttribute(entry);
    line += '>';
    const auto lines = SubtitleExportText::writtenLines(entry);
    // The break goes between lines only, so a single line has none. Each line is escaped
    // separately, which keeps the break itself from being escaped.
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index > 0) line += "<br/>";
        line += XmlEscaping::escape(lines[index], leftOut);
    }
    return line + "</p>\n";
}

std::string TTMLWriter::make(const std::vector<SubtitleEntry>& entries, std::string_view language,
                             const std::optional<std::string>& title, double frameRate) {
    // The count is required by the other overload and dropped here.
    std::size_t leftOut = 0;
    return make(entries, language, title, frameRate, leftOut);
}

std::string TTMLWriter::make(const std::vector<SubtitleEntry>& entries, std::string_view language,
                             const std::optional<std::string>& title, double frameRate,
                             std::size_t& leftOutCharacters) {
    std::string text = header(language, title, frameRate);
    // Taken from the declared parameters rather than from the argument: for 29.98 the header says
    // 30 × 1000/1001, so the times must count frames at about 29.97.
    const double effectiveFrameRate = frameRateParameters(frameRate).effectiveFrameRate();
    for (const auto& entry : entries)
        text += paragraph(entry, effectiveFrameRate, leftOutCharacters);
    // Closes what header() left open. Without entries the result is still a complete document with
    // an empty div.
    text += "    </div>\n";
    text += "  </body>\n";
    text += "</tt>";
    return text;
}

} // namespace Shotmark
