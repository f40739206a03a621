/*
 * Turns the texts typed in the dialog into the exporter's options. options() fills in defaults for
 * empty or unreadable fields, so bad input never stops an export here; the two readers take the
 * fallback to use from their caller. The font's name serves twice, as its identifier and as the
 * stem of the exported file.
 */
#include "Shotmark/commands/DCPExportForm.h"

#include "Shotmark/norms/languages/SubtitleLanguagePack.h"

#include "Platform/DecimalNumber.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

namespace Shotmark {

int DCPExportForm::readInteger(const std::string& text, int fallback) {
    std::string_view digits = text;
    // from_chars reads a leading minus but refuses a plus, so one plus is taken off by hand: "+42"
    // gives 42, "++42" the fallback.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty() || digits.front() == '+') return fallback;
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text has to be used up: "42pt" stops after 42 and gives the fallback.
    if (error != std::errc() || end != digits.data() + digits.size()) return fallback;
    // Read in 64 bits so that a value such as 3000000000 is seen to be too large before the cast
    // to int.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(value);
}

double DCPExportForm::readDecimal(const std::string& text, double fallback) {
    return Platform::DecimalNumber::parseFinite(text).value_or(fallback);
}

std::string DCPExportForm::languageCode(const std::string& languageTag) {
    std::string code = languageTag.substr(0, 2);
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

DCPInteropExporter::Options DCPExportForm::options(const std::string& profileLanguage, double fps,
                                                   const SubtitleStyleProfile& style,
                                                   std::optional<double> videoAspectRatio) const {
    DCPInteropExporter::Options options;
    options.movieTitle = movieTitle.empty() ? "Untitled" : movieTitle;
    options.language = language.empty() ? languageCode(profileLanguage) : language;
    options.fps = fps;
    options.fontURL = fontFile;
    std::string fontID = fontName();
    std::erase(fontID, ' ');
    options.fontID = fontID;
    options.style = style;
    std::string extension = "ttf";
    // The extension is known not to be empty, so dropping its first character, the dot, is valid.
    // "Title Font.OTF", going by the name "Title Font", is exported as "TitleFont.otf"; without a
    // font file the name is "MainFont.ttf".
    if (fontFile && !fontFile->extension().empty()) {
        extension = fontFile->extension().string().substr(1);
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension == "ttc") extension = "ttf";
    }
    options.exportFontFilename = fontID + "." + extension;
    options.dcpFormat =
        formatIndex == 1 ? DCPInteropExporter::DCPFormat::scope : DCPInteropExporter::DCPFormat::flat;
    options.videoAspectRatio = videoAspectRatio;
    options.dcpFontSize = readInteger(fontSize, defaultFontSize);
    options.dcpBottomMargin = readDecimal(bottomMargin, defaultMargin);
    // The form has no field for the top margin, so it is fixed at the default.
    options.dcpTopMargin = defaultMargin;
    options.dcpLineSpacingPercent = readInteger(lineSpacing, defaultLineSpacing);
    options.isRTL = languagePack(profileLanguage).isRightToLeft();
    return options;
}

} // namespace Shotmark
