/*
 * Writes subtitles as a DCP Interop XML document and puts the font beside it. exportTo creates the
 * folder, writes the text from makeXML and then the bytes from fontBytes. makeXML works out one
 * Layout for the document, trims the entries with withGaps and renders each through subtitleBlock.
 * fontFileName serves both the document and the export, so the URI in LoadFont and the file on
 * disk carry the same name. The count of left-out characters travels by reference from the line
 * texts up to the result of exportTo.
 */
#include "Shotmark/formats/DCPInteropExporter.h"

#include "Shotmark/formats/SubtitleExportText.h"
#include "Shotmark/formats/TTCExtractor.h"
#include "Shotmark/formats/XmlEscaping.h"

#include "FramewrightCore/TimeGrid.h"
#include "FramewrightCore/TimecodeFormatter.h"
#include "Platform/AtomicFile.h"
#include "Platform/Text.h"
#include "Platform/Uuid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Shotmark {

namespace {

using FramewrightCore::TimecodeFormatter::dcpTimestamp;

int roundedComponentByte(double component) {
    // std::clamp lets a NaN through, and rounding it to an integer has no defined result. Infinity
    // gives 0 here as well, not 255.
    if (!std::isfinite(component)) return 0;
    return static_cast<int>(std::lround(std::clamp(component, 0.0, 1.0) * 255.0));
}

// Alpha first: "FFFFFFFF" is opaque white.
std::string colorText(const CodableColor& color) {
    // Eight digits and the terminator fit. Opacity 1, red 1, green 0.5 and blue 0 give "FFFF8000",
    // since 127.5 rounds up to 128.
    char text[16];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", roundedComponentByte(color.opacity),
                  roundedComponentByte(color.red), roundedComponentByte(color.green),
                  roundedComponentByte(color.blue));
    return text;
}

int marginBase(double margin) {
    // A margin that is no finite number becomes 8, the default of the options. Others become whole
    // numbers from 2 to 50: 0.4 gives 2 and 8.5 gives 9.
    if (!std::isfinite(margin)) return 8;
    return static_cast<int>(std::clamp(std::round(margin), 2.0, 50.0));
}

// The measures shared by all subtitles of one document. The two bases and the step are in units of
// VPosition, the bases counted from the edge the text is aligned to.
struct Layout {
    int fontSize = 42;
    int bottomBase = 8;
    int topBase = 8;
    int lineStep = 1;
};

Layout layoutOf(const DCPInteropExporter::Options& options) {
    Layout layout;
    layout.fontSize = std::clamp(options.dcpFontSize, 20, 80);
    layout.bottomBase = marginBase(options.dcpBottomMargin);
    layout.topBase = marginBase(options.dcpTopMargin);
    // With 100 percent spacing and size 42 this is 1.2 * 42 / 7.92 = 6.36, rounded up to 7. It
    // uses the clamped font size, so that one must be set first.
    const double step = std::ceil(options.dcpLineSpacingPercent * 1.2 / 100.0 * layout.fontSize / 7.92);
    // At least 1, so that the lines of a subtitle get different positions even when the spacing is
    // zero or negative.
    layout.lineStep = static_cast<int>(std::max(step, 1.0));
    return layout;
}

// Consecutive subtitles at least two frames apart, none shorter than one frame.
std::vector<SubtitleEntry> withGaps(std::vector<SubtitleEntry> entries, double fps) {
    // A rate below 1, or one that is not finite, counts as 1 frame per second, which keeps the
    // division defined.
    const double frame = 1.0 / (std::isfinite(fps) ? std::max(fps, 1.0) : 1.0);
    for (std::size_t index = 1; index < entries.size(); ++index) {
        auto& previous = entries[index - 1];
        const double latestEnd = entries[index].timeStart - 2 * frame;
        // Only ends move, starts stay. At 24 fps, with the next start at 10.0, the latest end is
        // 9.917: a subtitle from 8.0 to 9.95 is cut to 9.917. One that starts at 9.95 ends at
        // 9.992 instead, because the one-frame minimum wins over the gap.
        if (latestEnd < previous.timeEnd) previous.timeEnd = std::max(latestEnd, previous.timeStart + frame);
    }
    return entries;
}

// At least one line: a subtitle without text still shows on its own spot.
std::vector<std::string> outputLines(const SubtitleEntry& entry) {
    auto lines = SubtitleExportText::writtenLines(entry);
    if (lines.empty()) lines.emplace_back();
    return lines;
}

// A subtitle shorter than a tick still ends a tick after it begins.
std::string subtitleBlock(const SubtitleEntry& entry, const Layout& layout, std::size_t& leftOut) {
    const double end = FramewrightCore::TimeGrid::dcpTicks().separatedEnd(entry.timeStart, entry.timeEnd);
    std::string block =
        "    <Subtitle" + XmlEscaping::attribute("SpotNumber", std::to_string(entry.position)) +
        XmlEscaping::attribute("TimeIn", dcpTimestamp(entry.timeStart)) +
        XmlEscaping::attribute("TimeOut", dcpTimestamp(end)) + XmlEscaping::attribute("FadeUpTime", "0") +
        XmlEscaping::attribute("FadeDownTime", "0") + ">\n";
    const auto lines = outputLines(entry);
    const bool top = entry.isTopPlaced();
    const int base = top ? layout.topBase : layout.bottomBase;
    std::string common = XmlEscaping::attribute("VAlign", top ? "top" : "bottom");
    // Centred text gets no HAlign; DCPInteropReader reads a missing one as centred.
    if (entry.hAlignment == SubtitleHAlignment::left) common += XmlEscaping::attribute("HAlign", "left");
    if (entry.hAlignment == SubtitleHAlignment::right) common += XmlEscaping::attribute("HAlign", "right");
    if (entry.isItalic) common += XmlEscaping::attribute("Italic", "yes");
    // Without an override the text takes the colour of the enclosing Font element.
    if (entry.textColorOverride)
        common += XmlEscaping::attribute("Color", colorText(*entry.textColorOverride));
    const int count = static_cast<int>(lines.size());
    for (int index = 0; index < count; ++index) {
        const int row = top ? index : count - 1 - index;
        block += "      <Text" +
                 XmlEscaping::attribute("VPosition", std::to_string(base + row * layout.lineStep)) + common +
                 ">" + XmlEscaping::escape(lines[static_cast<std::size_t>(index)], leftOut) + "</Text>\n";
    }
    return block + "    </Subtitle>\n";
}

std::string fontStartTag(const DCPInteropExporter::Options& options, const Layout& layout) {
    std::string tag = "  <Font";
    // The same condition as for LoadFont in makeXML, so the Id is written only when the document
    // also loads that font.
    if (options.fontURL) tag += XmlEscaping::attribute("Id", XmlEscaping::escape(options.fontID));
    tag += XmlEscaping::attribute("Color", colorText(options.style.textColor));
    tag += XmlEscaping::attribute("Size", std::to_string(layout.fontSize));
    // An effect is written in both cases: turning the outline off gives a shadow, which uses the
    // outline colour too.
    tag += XmlEscaping::attribute("Effect", options.style.outlineEnabled ? "border" : "shadow");
    tag += XmlEscaping::attribute("EffectColor", colorText(options.style.outlineColor));
    tag += XmlEscaping::attribute("Weight", "bold");
    return tag + ">\n";
}

std::string lowerExtension(const std::filesystem::path& path) {
    std::string extension = path.extension().string();
    // extension() includes the dot; callers compare with the bare "ttc".
    if (!extension.empty()) extension.erase(0, 1);
    return Platform::Text::lower(extension);
}

bool isControlByte(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

// The last path component of a name from outside, without control characters.
std::optional<std::string> singleComponent(std::string_view name) {
    // Both kinds of slash separate on every platform, so "fonts\main.ttf" gives "main.ttf"
    // everywhere.
    const auto separator = name.find_last_of("/\\");
    if (separator != std::string_view::npos) name.remove_prefix(separator + 1);
    std::string component;
    for (const char c : name)
        if (!isControlByte(static_cast<unsigned char>(c))) component += c;
    // These names would stand for the export folder itself or its parent and not for a file in it.
    if (component.empty() || component == "." || component == "..") return std::nullopt;
    return component;
}

Platform::Error exportError(std::string detail) {
    return {"error.exportDCP", {}, std::move(detail)};
}

Platform::Result<std::string, Platform::Error> fontBytes(const std::filesystem::path& fontURL) {
    auto bytes = Platform::AtomicFile::read(fontURL);
    if (!bytes) return Platform::fail(bytes.error());
    // The extension decides, not the content. A file not called .ttc is passed on unchanged; from
    // a collection the first face is extracted as a font of its own.
    if (lowerExtension(fontURL) != "ttc") return std::move(bytes).value();
    auto face = TTCExtractor::extract(*bytes, 0);
    if (!face) return Platform::fail(exportError(std::string(TTCExtractor::describe(face.error()))));
    return std::move(face).value();
}

} // namespace

std::string_view DCPInteropExporter::rawValue(DCPFormat format) {
    return format == DCPFormat::flat ? "Flat (1.85:1)" : "Scope (2.39:1)";
}

std::optional<DCPInteropExporter::DCPFormat> DCPInteropExporter::formatFromRawValue(std::string_view raw) {
    for (const auto format : {DCPFormat::flat, DCPFormat::scope})
        if (rawValue(format) == raw) return format;
    return std::nullopt;
}

std::string DCPInteropExporter::makeXML(const std::vector<SubtitleEntry>& entries, const Options& options) {
    std::size_t leftOut = 0;
    return makeXML(entries, options, leftOut);
}

std::string DCPInteropExporter::makeXML(const std::vector<SubtitleEntry>& entries, const Options& options,
                                        std::size_t& leftOutCharacters) {
    const Layout layout = layoutOf(options);
    // The name the export writes the font under, so that the document finds it.
    const std::string uri = fontFileName(options).value_or("");
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    xml += "<DCSubtitle Version=\"1.0\">\n";
    // A new random id for each call, so two exports of the same subtitles differ in this line.
    xml += "  <SubtitleID>urn:uuid:" + Platform::Text::lower(Platform::Uuid::random().string()) +
           "</SubtitleID>\n";
    xml += "  <MovieTitle>" + XmlEscaping::escape(options.movieTitle) + "</MovieTitle>\n";
    xml += "  <ReelNumber>1</ReelNumber>\n";
    xml += "  <Language>" + XmlEscaping::escape(options.language) + "</Language>\n";
    if (options.fontURL)
        xml += "  <LoadFont" + XmlEscaping::attribute("Id", XmlEscaping::escape(options.fontID)) +
               XmlEscaping::attribute("URI", XmlEscaping::escape(uri)) + "/>\n";
    xml += fontStartTag(options, layout);
    // A blank subtitle of zero length ahead of the real ones. DCPInteropReader drops it again,
    // because both its times are 0.
    xml += "    <Subtitle SpotNumber=\"0\" TimeIn=\"00:00:00:000\" TimeOut=\"00:00:00:000\" FadeUpTime=\"0\" "
           "FadeDownTime=\"0\">\n";
    xml += "      <Text" + XmlEscaping::attribute("VPosition", std::to_string(layout.bottomBase)) +
           " VAlign=\"bottom\"> </Text>\n";
    xml += "    </Subtitle>\n";
    // withGaps works on a copy, so the caller's entries keep their times.
    for (const auto& entry : withGaps(entries, options.fps))
        xml += subtitleBlock(entry, layout, leftOutCharacters);
    xml += "  </Font>\n";
    xml += "</DCSubtitle>\n";
    return xml;
}

std::string DCPInteropExporter::sanitizedTitle(std::string_view title) {
    std::string name;
    // Works byte by byte, yet leaves UTF-8 intact: the bytes of a multi-byte character are all
    // 0x80 or above and match neither test. "A/B: C" becomes "A_B_ C".
    for (const char c : title)
        name += std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos ||
                        isControlByte(static_cast<unsigned char>(c))
                    ? '_'
                    : c;
    return name;
}

std::optional<std::string> DCPInteropExporter::fontFileName(const Options& options) {
    if (!options.fontURL) return std::nullopt;
    // A name chosen in the options comes before the font file's own; both are reduced to one path
    // component.
    auto name = singleComponent(options.exportFontFilename.value_or(options.fontURL->filename().string()));
    // The source file's extension counts, not the chosen name's, since it also decides whether
    // fontBytes extracts a face. The result is then a single font and is named .ttf: "main.ttc"
    // becomes "main.ttf".
    if (!name || lowerExtension(*options.fontURL) != "ttc") return name;
    const auto dot = name->find_last_of('.');
    // A dot in first place is kept, because erasing from there would leave an empty name.
    if (dot != std::string::npos && dot > 0) name->erase(dot);
    return *name + ".ttf";
}

Platform::Result<std::size_t, Platform::Error>
DCPInteropExporter::exportTo(const std::vector<SubtitleEntry>& entries, const Options& options,
                             const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Platform::fail(exportError(error.message()));
    const auto documentPath = folder / (sanitizedTitle(options.movieTitle) + "_subtitles.xml");
    std::size_t leftOut = 0;
    if (auto written = Platform::AtomicFile::write(documentPath, makeXML(entries, options, leftOut));
        !written)
        return Platform::fail(written.error());
    if (!options.fontURL) return leftOut;
    const auto name = fontFileName(options);
    if (!name) return Platform::fail(exportError("font file name is not a file name"));
    // The document is already on disk at this point. When the font cannot be read or written, the
    // caller gets an error and the XML file stays in the folder.
    const auto bytes = fontBytes(*options.fontURL);
    if (!bytes) return Platform::fail(bytes.error());
    if (auto written = Platform::AtomicFile::write(folder / *name, *bytes); !written)
        return Platform::fail(written.error());
    return leftOut;
}

} // namespace Shotmark
