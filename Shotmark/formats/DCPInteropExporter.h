#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/document/SubtitleStyleProfile.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// DCP Interop subtitles: the XML document and, beside it, the font file it names.
class DCPInteropExporter {
public:
    enum class DCPFormat { flat, scope };

    struct Options {
        std::string movieTitle = "Untitled";
        std::string language;
        double fps = 24.0;
        std::optional<std::filesystem::path> fontURL;
        std::string fontID = "MainFont";
        SubtitleStyleProfile style;
        std::optional<std::string> exportFontFilename;
        DCPFormat dcpFormat = DCPFormat::flat;
        std::optional<double> videoAspectRatio;
        int dcpFontSize = 42;
        double dcpBottomMargin = 8.0;
        double dcpTopMargin = 8.0;
        int dcpLineSpacingPercent = 100;
        bool isRTL = false;
    };

    // "Flat (1.85:1)" and "Scope (2.39:1)".
    static std::string_view rawValue(DCPFormat format);
    static std::optional<DCPFormat> formatFromRawValue(std::string_view rawValue);

    static std::string makeXML(const std::vector<SubtitleEntry>& entries, const Options& options);
    // The same, adding to `leftOutCharacters` the characters of the texts that XML cannot hold.
    static std::string makeXML(const std::vector<SubtitleEntry>& entries, const Options& options,
                               std::size_t& leftOutCharacters);
    // Writes "<title>_subtitles.xml" and the font file into `folder`, each atomically. The
    // characters of the texts that XML cannot hold, left out of the document.
    static Platform::Result<std::size_t, Platform::Error> exportTo(const std::vector<SubtitleEntry>& entries,
                                                                   const Options& options,
                                                                   const std::filesystem::path& folder);

    // The title with the nine characters that file systems refuse (and control characters) as "_".
    static std::string sanitizedTitle(std::string_view title);
    // The font's name in the export folder, one path component; nothing when none can be made.
    static std::optional<std::string> fontFileName(const Options& options);
};

} // namespace Shotmark
