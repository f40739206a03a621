#pragma once

#include "Shotmark/document/CodableColor.h"
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/formats/EBUSTLTextCodec.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// Reads EBU-STL files. Never fails: a file too short for one TTI block gives no subtitles.
class EBUSTLReader {
public:
    struct Result {
        std::vector<SubtitleEntry> entries;
        // The file's first 1024 bytes (the GSI block), nothing for a shorter file.
        std::optional<std::string> header;
    };

    struct SplitText {
        std::string line1;
        std::string line2;
        bool isItalic = false;
    };

    // While decoding, the italic codes become these private-use characters.
    static constexpr char32_t italicOnMarker = 0xE080;
    static constexpr char32_t italicOffMarker = 0xE081;

    // `projectFrameRate`: the frame rate the time codes count in when the file's own (24, 25 or 30)
    // is that rate rounded, as a 29.97 programme labelled "STL30.01".
    static Result parse(std::string_view bytes, std::optional<double> projectFrameRate = std::nullopt);
    static std::vector<SubtitleEntry> parseBlocks(std::string_view bytes,
                                                  std::optional<double> projectFrameRate = std::nullopt);
    // 24, 25 or 30 from the disk format code; 25 when it is unknown.
    static int frameRate(std::string_view bytes);
    // The code table the GSI declares; Latin when it is unknown.
    static EBUSTLCodeTable codeTable(std::string_view bytes);
    // The text of a 112-byte text field with line feeds and the italic markers.
    static std::string decodeText(std::string_view field, const EBUSTLTextCodec& codec);
    static std::optional<CodableColor> textColor(std::string_view field);
    static SplitText splitText(std::string_view decoded);
};

} // namespace Shotmark
