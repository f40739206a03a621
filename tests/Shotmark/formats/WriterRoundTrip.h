#pragma once

// Each subtitle writer, its reader, and what a text must read back as: the round trip that the
// writers' test table and their fuzz target share.

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/formats/DCPInteropExporter.h"
#include "Shotmark/formats/DCPInteropReader.h"
#include "Shotmark/formats/EBUSTLReader.h"
#include "Shotmark/formats/EBUSTLTextCodec.h"
#include "Shotmark/formats/EBUSTLWriter.h"
#include "Shotmark/formats/SRTParser.h"
#include "Shotmark/formats/SRTWriter.h"
#include "Shotmark/formats/TTMLParser.h"
#include "Shotmark/formats/TTMLWriter.h"
#include "Shotmark/formats/WebVTTParser.h"
#include "Shotmark/formats/WebVTTWriter.h"
#include "Shotmark/formats/XmlEscaping.h"

#include "Platform/Text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace WriterRoundTrip {

using Shotmark::SubtitleEntry;
using Entries = std::vector<SubtitleEntry>;

enum class Format { srt, webVTT, ttml, dcp, ebuSTL };
inline constexpr Format formats[] = {Format::srt, Format::webVTT, Format::ttml, Format::dcp, Format::ebuSTL};

inline const char* name(Format format) {
    constexpr const char* names[] = {"SRT", "WebVTT", "TTML", "DCP Interop", "EBU-STL"};
    return names[static_cast<int>(format)];
}

// What one format's writer wrote and its reader read back.
struct Trip {
    std::string written;
    Entries read;
    // What the writer counted as lost: characters left out (XML, WebVTT) or subtitles cut (EBU-STL).
    std::size_t leftOutCharacters = 0;
    std::size_t cutSubtitles = 0;
};

inline Trip roundTrip(Format format, const Entries& entries) {
    Trip trip;
    switch (format) {
    case Format::srt:
        trip.written = Shotmark::SRTWriter::make(entries);
        trip.read = Shotmark::SRTParser::parse(trip.written);
        break;
    case Format::webVTT:
        trip.written = Shotmark::WebVTTWriter::make(entries, trip.leftOutCharacters);
        trip.read = Shotmark::WebVTTParser::parse(trip.written);
        break;
    case Format::ttml:
        trip.written = Shotmark::TTMLWriter::make(entries, "fr", std::nullopt, 25, trip.leftOutCharacters);
        trip.read = Shotmark::TTMLParser::parse(trip.written);
        break;
    case Format::dcp:
        trip.written = Shotmark::DCPInteropExporter::makeXML(entries, {}, trip.leftOutCharacters);
        trip.read = Shotmark::DCPInteropReader::parse(trip.written);
        break;
    case Format::ebuSTL: {
        Shotmark::EBUSTLWriter::Options options;
        options.date = "260101";
        auto output = Shotmark::EBUSTLWriter::make(entries, options);
        trip.written = std::move(output.bytes);
        trip.cutSubtitles = output.losses.cutSubtitles;
        trip.read = Shotmark::EBUSTLReader::parse(trip.written, 25).entries;
        break;
    }
    }
    return trip;
}

inline bool isLineBreak(char32_t scalar) {
    return scalar == U'\r' || scalar == U'\n' || scalar == U'\v' || scalar == U'\f' || scalar == 0x85 ||
           scalar == 0x2028 || scalar == 0x2029;
}

// The text without its white space: the words in order, whatever blanks and line breaks a reader
// puts between them.
inline std::u32string words(std::string_view text) {
    std::u32string kept;
    for (const char32_t scalar : Platform::Text::toUtf32(text))
        if (!Platform::Text::isWhitespace(scalar)) kept += scalar;
    return kept;
}

// The subtitle's whole text as a reader sees it, the speaker's label included.
inline std::string shownText(const SubtitleEntry& entry) {
    std::string text = entry.speaker.empty() ? std::string() : entry.speaker + " :";
    for (const auto& line : entry.lines)
        text += '\n' + line;
    return text;
}

// The text the writer was given: the speaker upper-cased and opening the first line, as every
// writer writes it, and the dialogue dashes.
inline std::string givenText(const SubtitleEntry& entry) {
    auto lines = entry.dialogueLines();
    if (!entry.speaker.empty()) {
        if (lines.empty()) lines.emplace_back();
        lines.front().insert(0, Platform::Text::upper(entry.speaker) + " : ");
    }
    std::string text;
    for (const auto& line : lines)
        text += '\n' + line;
    return text;
}

// A text through the EBU-STL code table, line by line as the writer codes it: a character the
// table lacks reads back as "?".
inline std::string throughCodeTable(std::string_view text) {
    const Shotmark::EBUSTLTextCodec codec(Shotmark::EBUSTLCodeTable::latin);
    std::string coded;
    std::string line;
    std::size_t replaced = 0;
    // A line is coded without the white space at its ends: a line of it is left out.
    const auto flush = [&] {
        std::string bytes;
        codec.encode(Platform::Text::trim(line), bytes, replaced);
        coded += Shotmark::EBUSTLReader::decodeText(bytes, codec) + '\n';
        line.clear();
    };
    for (const char32_t scalar : Platform::Text::toUtf32(text)) {
        if (isLineBreak(scalar))
            flush();
        else
            Platform::Text::appendUtf8(line, scalar);
    }
    flush();
    return coded;
}

// The words a subtitle must read back with, in each format: all of them, but for what the format
// cannot hold and the export's note counts (XML's control characters, WebVTT's NUL, the EBU-STL code
// table's missing characters).
inline std::u32string expectedWords(Format format, const SubtitleEntry& entry) {
    const std::string given = givenText(entry);
    switch (format) {
    case Format::srt:
        return words(given);
    case Format::webVTT: {
        std::u32string kept = words(given);
        std::erase(kept, U'\0');
        return kept;
    }
    case Format::ttml:
    case Format::dcp:
        return words(Shotmark::XmlEscaping::xmlCharacters(given));
    case Format::ebuSTL:
        return words(throughCodeTable(given));
    }
    return {};
}

// Whether the format leaves out what it cannot hold and counts it, rather than replacing it.
inline bool leavesOut(Format format) {
    return format == Format::webVTT || format == Format::ttml || format == Format::dcp;
}

// The characters of the texts that the format leaves out, as the note must count them.
inline std::size_t leftOut(Format format, const Entries& entries) {
    std::size_t count = 0;
    for (const auto& entry : entries)
        count += words(givenText(entry)).size() - expectedWords(format, entry).size();
    return count;
}

} // namespace WriterRoundTrip
