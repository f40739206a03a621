#pragma once

#include "Shotmark/formats/DCPInteropExporter.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Shotmark {

// The DCP export dialog's fields as the user left them: texts as typed, the picture format's
// index, and the font file with the name it goes by.
struct DCPExportForm {
    std::string movieTitle;
    std::string language;
    std::size_t formatIndex = 0; // 0 flat, 1 scope
    std::string fontSize = "42";
    std::string bottomMargin = "8";
    std::string lineSpacing = "100";
    std::optional<std::filesystem::path> fontFile;
    std::optional<std::string> fontDisplayName;

    bool operator==(const DCPExportForm&) const = default;

    static constexpr int defaultFontSize = 42;
    static constexpr double defaultMargin = 8.0;
    static constexpr int defaultLineSpacing = 100;

    // An optional sign and ASCII digits, nothing else; the default otherwise (also outside int).
    static int readInteger(const std::string& text, int fallback);
    // One C-locale floating-point number, finite, without leading blanks; the default otherwise.
    static double readDecimal(const std::string& text, double fallback);

    // The exporter's options: empty texts take their defaults, the font's identifier is its name
    // without blanks. `profileLanguage` also decides right to left, whatever the language field says.
    DCPInteropExporter::Options options(const std::string& profileLanguage, double fps,
                                        const SubtitleStyleProfile& style,
                                        std::optional<double> videoAspectRatio) const;
    // The font's name: the one it goes by, else "MainFont".
    std::string fontName() const { return fontDisplayName.value_or("MainFont"); }
    // The first two characters of a language tag, upper-cased: "fr-FR" gives "FR".
    static std::string languageCode(const std::string& languageTag);
};

} // namespace Shotmark
