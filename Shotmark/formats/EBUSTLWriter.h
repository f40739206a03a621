#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/formats/EBUSTLCodeTable.h"
#include "Shotmark/formats/EBUSTLTextCodec.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

// EBU-STL files (EBU Tech 3264): a 1024-byte GSI block, then one 128-byte TTI block per subtitle.
class EBUSTLWriter {
public:
    struct Options {
        std::string title;
        std::string languageCode; // LC, two characters ("0F" French)
        std::string countryCode;  // CO, three letters ("FRA")
        double frameRate = 25.0;
        EBUSTLCodeTable codeTable = EBUSTLCodeTable::latin;
        // The GSI block of an imported file; reused when it is exactly 1024 bytes long.
        std::optional<std::string> keptHeader;
        // Creation and revision date "yyMMdd"; today's local date when empty.
        std::string date;
    };

    // What the coding of the texts lost, for the export to report.
    struct Losses {
        // Characters that the code table lacks, written as "?".
        std::size_t replacedCharacters = 0;
        // Subtitles whose coded text is longer than the text field and was cut.
        std::size_t cutSubtitles = 0;
    };

    struct Output {
        std::string bytes;
        Losses losses;
    };

    static constexpr std::size_t gsiSize = 1024;
    static constexpr std::size_t ttiSize = 128;
    static constexpr std::size_t textFieldSize = 112;

    static Output make(const std::vector<SubtitleEntry>& entries, const Options& options);
    static std::string makeGSI(std::size_t subtitleCount, const Options& options);
    static std::string makeTTI(const SubtitleEntry& entry, double frameRate, const EBUSTLTextCodec& codec,
                               Losses& losses);
    // The coded text with its colour, italic and line-break codes, before padding (any length); each
    // row without the blanks at its ends.
    static std::string textField(const SubtitleEntry& entry, const EBUSTLTextCodec& codec,
                                 std::size_t& replaced);
    // Hours, minutes, seconds and frames, one byte each.
    static std::array<std::uint8_t, 4> timecodeBytes(double seconds, double frameRate);
    // "STL30.01", "STL25.01" or "STL24.01".
    static std::string diskFormatCode(double frameRate);

private:
    static std::string reusedHeader(const std::string& header, std::size_t subtitleCount, double frameRate);
};

} // namespace Shotmark
