#pragma once

#include "Shotmark/commands/OverlayResolutions.h"
#include "Shotmark/export/ProResOverlayExporter.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Shotmark {

// What the TIFF overlay form returns: the picture size, one picture per subtitle rather than per
// group of overlapping ones, and the folder to write into.
struct TIFFOverlayChoice {
    OverlayResolutions::Size size;
    bool separate = false;
    std::filesystem::path folder;
};

// The overlay movie form as it opens.
struct OverlayMovieForm {
    OverlayResolutions resolutions;
    bool offersLoop = false;   // the scope row: whole film or loop only
    std::string suggestedName; // of the movie file

    // The codec list, in the order shown; the first comes selected. Titles are literal.
    static const std::vector<std::pair<std::string, ProResOverlayExporter::Codec>>& codecs();
};

// What the overlay movie form returns.
struct OverlayMovieChoice {
    OverlayResolutions::Size size;
    ProResOverlayExporter::Codec codec = ProResOverlayExporter::Codec::animation;
    bool loopOnly = false;
    std::filesystem::path file;
};

// The modal forms of the overlay exports, each with its path chooser; none when cancelled.
class OverlayExportDialogPort {
public:
    virtual ~OverlayExportDialogPort() = default;
    virtual std::optional<TIFFOverlayChoice> askTIFF(const OverlayResolutions& resolutions) = 0;
    virtual std::optional<OverlayMovieChoice> askMovie(const OverlayMovieForm& form) = 0;
};

} // namespace Shotmark
