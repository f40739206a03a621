/*
 * Builds a whole EBU-STL file in memory. make first settles the code table and the GSI block, from
 * a kept header or from the options, then encodes every entry with one codec for that table, so
 * the table field in the header and the text agree. Each entry gets exactly one TTI block, and
 * coded text beyond its text field is cut, not carried into a second block. The losses of all
 * blocks add up in one struct that is returned beside the bytes.
 */
#include "Shotmark/formats/EBUSTLWriter.h"

#include "Shotmark/formats/CodePageConverter.h"
#include "Shotmark/formats/SubtitleExportText.h"

#include "FramewrightCore/TimeGrid.h"

#include "Platform/Text.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace Shotmark {

namespace {

// EBUSTLReader::decodeText tests for these same four byte values, so the two sides have to change
// together.
constexpr char italicOn = '\x80';
constexpr char italicOff = '\x81';
constexpr char rowBreak = '\x8A';
constexpr char filler = '\x8F';

// Writes `value` at `offset`, cut or padded with spaces to `width` bytes.
void putField(std::string& block, std::size_t offset, std::size_t width, std::string_view value) {
    // Writes in place and never grows the block: offset + width must lie inside it. An empty value
    // blanks the field.
    for (std::size_t index = 0; index < width; ++index)
        block[offset + index] = index < value.size() ? value[index] : ' ';
}

// The first five characters of "%05d": the count's own digits once it has more than five.
std::string fiveDigits(std::size_t count) {
    std::string digits = std::to_string(count);
    // 42 gets three zeros in front and becomes "00042"; 123456 gets none and is cut to "12345".
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    return digits.substr(0, 5);
}

std::string today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16] = {};
    std::strftime(text, sizeof text, "%y%m%d", &local);
    return text;
}

// The title's first 32 characters in code page 850; a character it lacks becomes "?".
std::string titleBytes(std::string_view title) {
    const auto& codePage = CodePageConverter::named("ibm-850");
    std::string bytes;
    // Composing first lets a letter and its combining accent share one byte where the code page
    // has the accented letter. Each character adds one byte, so the byte count below is also the
    // character count.
    for (const char32_t scalar : Platform::Text::toUtf32(Platform::Text::nfc(title))) {
        if (bytes.size() == 32) break;
        const auto byte = scalar >= 0x20 ? codePage.encode(scalar) : std::nullopt;
        bytes += byte ? static_cast<char>(*byte) : '?';
    }
    return bytes;
}

char colorCode(const CodableColor& color) {
    // Each component is on from 0.5 up, and red, green and blue weigh 1, 2 and 4: yellow is 1 + 2
    // = 3, which EBUSTLReader::textColor maps back to yellow.
    return static_cast<char>((color.red >= 0.5 ? 1 : 0) + (color.green >= 0.5 ? 2 : 0) +
                             (color.blue >= 0.5 ? 4 : 0));
}

// Without a row of its own, the last line sits on row 21.
std::uint8_t verticalRow(const SubtitleEntry& entry) {
    if (entry.verticalPosition != 0) return entry.verticalPosition;
    const std::size_t lines = std::max<std::size_t>(SubtitleExportText::writtenLines(entry).size(), 1);
    // The row is that of the first line: 21 for one line, 20 for two. The cap on the line count
    // keeps the result at 1 or more.
    return static_cast<std::uint8_t>(22 - std::min<std::size_t>(lines, 21));
}

} // namespace

std::string EBUSTLWriter::diskFormatCode(double frameRate) {
    // The limit is 29 and not 30 so that 29.97 shares the code of 30; likewise 23.976 falls
    // through to the code of 24.
    if (frameRate >= 29) return "STL30.01";
    if (frameRate >= 25) return "STL25.01";
    return "STL24.01";
}

std::string EBUSTLWriter::makeGSI(std::size_t subtitleCount, const Options& options) {
    // The fields below fill bytes 0 to 340 without a gap; the bytes after them stay zero.
    std::string block(gsiSize, '\0');
    // Read once for both date fields, so they cannot differ when midnight passes between them.
    const std::string date = options.date.empty() ? today() : options.date;
    putField(block, 0, 3, "850");
    putField(block, 3, 8, diskFormatCode(options.frameRate));
    putField(block, 11, 1, "1");
    putField(block, 12, 2, ebuCodeTableField(options.codeTable));
    putField(block, 14, 2, options.languageCode);
    putField(block, 16, 32, titleBytes(options.title));
    putField(block, 48, 96, "");
    putField(block, 144, 32, "Shotmark");
    putField(block, 176, 48, "");
    putField(block, 224, 6, date);
    putField(block, 230, 6, date);
    putField(block, 236, 2, "01");
    // Two totals, of TTI blocks and of subtitles; they are equal because makeTTI yields one block
    // per subtitle.
    putField(block, 238, 5, fiveDigits(subtitleCount));
    putField(block, 243, 5, fiveDigits(subtitleCount));
    putField(block, 248, 3, "001");
    putField(block, 251, 2, "40");
    putField(block, 253, 2, "02");
    putField(block, 255, 1, "1");
    putField(block, 256, 16, "0000000000000000");
    putField(block, 272, 2, "11");
    putField(block, 274, 3, options.countryCode);
    putField(block, 277, 64, "");
    return block;
}

// A kept header stays as imported except what the export decides: the frame rate and the totals.
std::string EBUSTLWriter::reusedHeader(const std::string& header, std::size_t subtitleCount,
                                       double frameRate) {
    std::string block = header;
    putField(block, 3, 8, diskFormatCode(frameRate));
    putField(block, 238, 5, fiveDigits(subtitleCount));
    putField(block, 243, 5, fiveDigits(subtitleCount));
    return block;
}

std::array<std::uint8_t, 4> EBUSTLWriter::timecodeBytes(double seconds, double frameRate) {
    const auto grid = FramewrightCore::TimeGrid::frames(frameRate);
    const std::int64_t frameBase = grid.stepsPerLabelledSecond();
    // Past 256 hours every field is capped anyway.
    const std::int64_t totalFrames = std::min<std::int64_t>(grid.stepOf(seconds), 256 * 3600 * frameBase);
    // The inverse of the reader's timecodeSeconds. With a base of 30, frame 111,756 splits into
    // 3725 s and 6 frames, that is 1 h, 2 min, 5 s and 6 frames.
    const std::int64_t wholeSeconds = totalFrames / frameBase;
    const std::int64_t frames = totalFrames % frameBase;
    // Hours stop at 255 because the cast to one byte would turn 256 into 0.
    return {static_cast<std::uint8_t>(std::min<std::int64_t>(wholeSeconds / 3600, 255)),
            static_cast<std::uint8_t>(wholeSeconds / 60 % 60), static_cast<std::uint8_t>(wholeSeconds % 60),
            static_cast<std::uint8_t>(std::min<std::int64_t>(frames, 255))};
}

std::string EBUSTLWriter::textField(const SubtitleEntry& entry, const EBUSTLTextCodec& codec,
                                    std::size_t& replaced) {
    std::string field;
    // Each row starts with the colour code again: a row break resets it.
    const std::string color =
        entry.textColorOverride ? std::string(1, colorCode(*entry.textColorOverride)) : std::string();
    // The colour goes before the italic code. In the other order decodeText would see its italic
    // marker as text already in the row and add a space for the colour code.
    field += color;
    if (entry.isItalic) field += italicOn;
    const auto lines = SubtitleExportText::writtenLines(entry);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index > 0) {
            field += rowBreak;
            field += color;
        }
        // Blanks at a row's ends show nothing (the reader drops them) and would push words out of
        // the field.
        codec.encode(Platform::Text::trim(lines[index]), field, replaced);
    }
    // Italics are switched on once and off once around all the rows, unlike the colour, which each
    // row repeats.
    if (entry.isItalic) field += italicOff;
    return field;
}

std::string EBUSTLWriter::makeTTI(const SubtitleEntry& entry, double frameRate, const EBUSTLTextCodec& codec,
                                  Losses& losses) {
    // Starting from filler leaves the unused end of the text field already padded; bytes 0 to 15
    // are all overwritten below.
    std::string block(ttiSize, filler);
    // Clamped to what two bytes hold, then stored low byte first: 300 is 0x012C and goes out as
    // 0x2C, 0x01.
    const auto number = static_cast<std::uint16_t>(std::clamp<std::int64_t>(entry.position, 0, 65535));
    block[0] = 0;
    block[1] = static_cast<char>(number & 0xFF);
    block[2] = static_cast<char>(number >> 8);
    // Marks the last block of a subtitle; parseBlocks makes no entry until it meets this value.
    block[3] = '\xFF';
    block[4] = 0;
    // A subtitle shorter than a frame still ends a frame after it begins.
    const double end =
        FramewrightCore::TimeGrid::frames(frameRate).separatedEnd(entry.timeStart, entry.timeEnd);
    const auto timeIn = timecodeBytes(entry.timeStart, frameRate);
    const auto timeOut = timecodeBytes(end, frameRate);
    std::copy(timeIn.begin(), timeIn.end(), block.begin() + 5);
    std::copy(timeOut.begin(), timeOut.end(), block.begin() + 9);
    block[13] = static_cast<char>(verticalRow(entry));
    // The sum relies on SubtitleHAlignment counting left, center, right from 0, since the reader
    // takes 1 as left and 3 as right.
    block[14] = static_cast<char>(static_cast<int>(entry.hAlignment) + 1);
    block[15] = 0;
    const std::string text = textField(entry, codec, losses.replacedCharacters);
    if (text.size() > textFieldSize) ++losses.cutSubtitles;
    // The text starts at byte 16 and 16 + 112 is the block size, so the limit also keeps the copy
    // inside the block.
    std::copy_n(text.begin(), std::min(text.size(), textFieldSize), block.begin() + 16);
    return block;
}

EBUSTLWriter::Output EBUSTLWriter::make(const std::vector<SubtitleEntry>& entries, const Options& options) {
    Output output;
    // The exact size matters: the header fields are written at fixed offsets, and readers expect
    // the first TTI block at byte 1024.
    const bool reuseHeader = options.keptHeader && options.keptHeader->size() == gsiSize;
    EBUSTLCodeTable table = options.codeTable;
    if (reuseHeader) {
        // The text follows the table that the kept header declares, when it is one we can write.
        table = ebuCodeTableFromField(std::string_view(*options.keptHeader).substr(12, 2)).value_or(table);
        output.bytes = reusedHeader(*options.keptHeader, entries.size(), options.frameRate);
        // Changes nothing when the kept field was known; otherwise it records the table from the
        // options, which the text is then coded in.
        putField(output.bytes, 12, 2, ebuCodeTableField(table));
    } else {
        output.bytes = makeGSI(entries.size(), options);
    }
    const EBUSTLTextCodec codec(table);
    output.bytes.reserve(gsiSize + ttiSize * entries.size());
    for (const auto& entry : entries)
        output.bytes += makeTTI(entry, options.frameRate, codec, output.losses);
    return output;
}

} // namespace Shotmark
