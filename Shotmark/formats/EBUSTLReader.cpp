/*
 * Turns the bytes of an EBU-STL file into subtitle entries. parse keeps the GSI block as a header
 * and hands the same bytes to parseBlocks, which takes the counting rate and the code table from
 * that block once, then walks the TTI blocks. Text gathers in one string until a block closes the
 * subtitle; times, row, justification and colour come from that closing block. Italics travel
 * through the decoded text as marker characters, which splitText reduces to one flag for the whole
 * entry.
 */
#include "Shotmark/formats/EBUSTLReader.h"

#include "Shotmark/formats/EBUSTLWriter.h"
#include "Shotmark/formats/SubtitleParsingHelpers.h"

#include "Platform/Text.h"

#include <array>
#include <cmath>
#include <span>

namespace Shotmark {

namespace {

using Helpers = SubtitleParsingHelpers;

constexpr std::uint8_t lastBlockOfSubtitle = 0xFF;
constexpr std::uint8_t userDataBlock = 0xFE;

std::uint8_t byteAt(std::string_view bytes, std::size_t offset) {
    return static_cast<std::uint8_t>(bytes[offset]);
}

// The time code counts whole seconds of round(rate) frames, so a 29.97 programme labelled at 30
// frames a second reads back at its own rate.
double timecodeSeconds(std::string_view block, std::size_t offset, double rate) {
    // At 29.97 the label 00:01:00:00 is 60 * 30 = 1800 frames, and 1800 / 29.97 gives about 60.06
    // s.
    const double labelSeconds =
        byteAt(block, offset) * 3600.0 + byteAt(block, offset + 1) * 60.0 + byteAt(block, offset + 2);
    return (labelSeconds * std::round(rate) + byteAt(block, offset + 3)) / rate;
}

SubtitleHAlignment alignment(std::uint8_t justification) {
    if (justification == 1) return SubtitleHAlignment::left;
    if (justification == 3) return SubtitleHAlignment::right;
    return SubtitleHAlignment::center;
}

std::string removingMarkers(std::string_view text) {
    std::string out;
    for (const char32_t scalar : Platform::Text::toUtf32(text))
        if (scalar != EBUSTLReader::italicOnMarker && scalar != EBUSTLReader::italicOffMarker)
            Platform::Text::appendUtf8(out, scalar);
    return out;
}

double countingRate(int fileRate, std::optional<double> projectFrameRate) {
    // The project rate counts only when it rounds to the file's: 29.97 suits a file at 30, while a
    // project at 25 leaves that file at 30.
    if (projectFrameRate && std::isfinite(*projectFrameRate) && std::round(*projectFrameRate) == fileRate)
        return *projectFrameRate;
    return fileRate;
}

SubtitleEntry makeSubtitle(std::string_view block, const std::string& text, double rate,
                           std::int64_t position) {
    auto [line1, line2, isItalic] = EBUSTLReader::splitText(text);
    SubtitleEntry entry =
        Helpers::makeEntry(position, timecodeSeconds(block, 5, rate), timecodeSeconds(block, 9, rate),
                           std::move(line1), std::move(line2));
    entry.isItalic = isItalic;
    entry.verticalPosition = byteAt(block, 13);
    entry.hAlignment = alignment(byteAt(block, 14));
    // The colour is read from the raw field, because decodeText has already turned the colour
    // codes into spaces.
    entry.textColorOverride = EBUSTLReader::textColor(block.substr(16));
    return entry;
}

} // namespace

int EBUSTLReader::frameRate(std::string_view bytes) {
    // The code ends at byte 3 + 8, so a shorter input cannot hold all of it.
    if (bytes.size() < 11) return 25;
    const std::string_view code = bytes.substr(3, 8);
    if (code.starts_with("STL24")) return 24;
    if (code.starts_with("STL30")) return 30;
    return 25;
}

EBUSTLCodeTable EBUSTLReader::codeTable(std::string_view bytes) {
    if (bytes.size() < 14) return EBUSTLCodeTable::latin;
    return ebuCodeTableFromField(bytes.substr(12, 2)).value_or(EBUSTLCodeTable::latin);
}

std::string EBUSTLReader::decodeText(std::string_view field, const EBUSTLTextCodec& codec) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(field.data()),
                                              field.size());
    std::string text;
    // A teletext control code (colour, background, flash, size, box) takes a character cell that
    // shows as a space. A run of them and the blanks around it read as one space; none opens or
    // closes a row.
    bool cellSpace = false;
    // Takes back the space of a control code when the row ends right after it: "A", 0x01, 0x8A,
    // "B" gives "A", a line feed and "B", with no blank before the break.
    const auto dropCellSpace = [&] {
        if (cellSpace && text.ends_with(' ')) text.pop_back();
        cellSpace = false;
    };
    std::size_t index = 0;
    while (index < bytes.size()) {
        const std::uint8_t byte = bytes[index];
        if (byte == 0x8A) {
            dropCellSpace();
            text += '\n';
        } else if (byte == 0x80) {
            Platform::Text::appendUtf8(text, italicOnMarker);
        } else if (byte == 0x81) {
            Platform::Text::appendUtf8(text, italicOffMarker);
        } else if (byte < 0x20) {
            // "A", 0x01, 0x20, "B" becomes "A B": the code adds the one space, the flag swallows
            // the blank, and "B" clears the flag.
            if (!cellSpace && !text.empty() && !text.ends_with('\n') && !text.ends_with(' ')) text += ' ';
            cellSpace = true;
        } else if (byte == 0x20 && cellSpace) {
            // The blank beside a control code's cell.
        } else if (byte != 0x8F) {
            cellSpace = false;
            // The codec reports one or two bytes used, so this branch advances by itself and must
            // skip the single step below.
            index += codec.decode(bytes, index, text);
            continue;
        }
        ++index;
    }
    dropCellSpace();
    return text;
}

std::optional<CodableColor> EBUSTLReader::textColor(std::string_view field) {
    static constexpr std::array<CodableColor, 7> colors{{
        {1, 0, 0, 1},
        {0, 1, 0, 1},
        {1, 1, 0, 1},
        {0, 0, 1, 1},
        {1, 0, 1, 1},
        {0, 1, 1, 1},
        {1, 1, 1, 1},
    }};
    // The first code from 1 to 7 decides and later ones are ignored. White gives nothing, as a
    // field without a colour code does, so plain white text carries no override.
    for (const char byte : field) {
        const auto code = static_cast<std::uint8_t>(byte);
        if (code < 1 || code > 7) continue;
        if (code == 7) return std::nullopt;
        return colors[code - 1];
    }
    return std::nullopt;
}

EBUSTLReader::SplitText EBUSTLReader::splitText(std::string_view decoded) {
    std::string marker;
    Platform::Text::appendUtf8(marker, italicOnMarker);
    // One marker anywhere makes the whole entry italic. The search has to come before the markers
    // are removed.
    const bool isItalic = decoded.find(marker) != std::string_view::npos;
    const std::string text = removingMarkers(decoded);
    std::vector<std::string> lines;
    for (const auto& block : Helpers::blocks(text, false))
        for (const auto line : block)
            lines.emplace_back(line);
    auto [line1, line2] = Helpers::twoLines(lines);
    return {std::move(line1), std::move(line2), isItalic};
}

std::vector<SubtitleEntry> EBUSTLReader::parseBlocks(std::string_view bytes,
                                                     std::optional<double> projectFrameRate) {
    constexpr std::size_t gsiSize = EBUSTLWriter::gsiSize;
    constexpr std::size_t ttiSize = EBUSTLWriter::ttiSize;
    if (bytes.size() < gsiSize + ttiSize) return {};
    const double rate = countingRate(frameRate(bytes), projectFrameRate);
    const EBUSTLTextCodec codec(codeTable(bytes));
    std::vector<SubtitleEntry> entries;
    std::string pending;
    // The division drops an incomplete block at the end: 1024 + 2 * 128 + 50 bytes give two
    // blocks.
    const std::size_t blockCount = (bytes.size() - gsiSize) / ttiSize;
    for (std::size_t index = 0; index < blockCount; ++index) {
        const std::string_view block = bytes.substr(gsiSize + index * ttiSize, ttiSize);
        const std::uint8_t extension = byteAt(block, 3);
        // Skipped before the text is added, so a comment or user data block between two parts of a
        // subtitle neither adds to it nor closes it.
        if (byteAt(block, 15) != 0 || extension == userDataBlock) continue;
        pending += decodeText(block.substr(16), codec);
        if (extension != lastBlockOfSubtitle) continue;
        // Positions count the entries from 1; the subtitle numbers stored in the blocks are not
        // used.
        entries.push_back(makeSubtitle(block, pending, rate, static_cast<std::int64_t>(entries.size()) + 1));
        pending.clear();
    }
    return entries;
}

EBUSTLReader::Result EBUSTLReader::parse(std::string_view bytes, std::optional<double> projectFrameRate) {
    Result result;
    result.entries = parseBlocks(bytes, projectFrameRate);
    // A file with a whole GSI block but no complete TTI block still returns its header, with no
    // entries.
    if (bytes.size() >= EBUSTLWriter::gsiSize)
        result.header = std::string(bytes.substr(0, EBUSTLWriter::gsiSize));
    return result;
}

} // namespace Shotmark
