#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/document/SubtitleMarginRule.h"
#include "Shotmark/document/SubtitleStyleProfile.h"
#include "Shotmark/export/ExportProgress.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <filesystem>
#include <vector>

namespace Shotmark {

// Writes the subtitles as transparent pictures of the video's size, one TIFF (16-bit RGBA with
// associated alpha, LZW-compressed) per subtitle, or per group of subtitles on screen at the same time.
class TIFFOverlayExporter {
public:
    struct Options {
        std::vector<SubtitleEntry> entries{};
        SubtitleStyleProfile style{};
        SubtitleMarginRule margins{}; // the style store's, taken when the export starts
        double width = 0;
        double height = 0;
        std::filesystem::path outputDirectory{}; // made when missing
        bool composite = true;                   // one picture per group of overlapping subtitles
    };

    struct ExportResult {
        int filesWritten = 0;
        std::filesystem::path outputDirectory;
    };

    // The pictures are put in place together once all are written: a failure or a cancel
    // ("export.cancelled") leaves no new file and keeps older files of the same names.
    static Platform::Result<ExportResult, Platform::Error> exportOverlays(const Options& options);
    // The same, reporting its progress and stopping between pictures when cancelled.
    static Platform::Result<ExportResult, Platform::Error> exportOverlays(const Options& options,
                                                                          ExportProgress& progress);

private:
    static Platform::Result<ExportResult, Platform::Error> writeOverlays(const Options& options,
                                                                         ExportProgress& progress);
};

} // namespace Shotmark
