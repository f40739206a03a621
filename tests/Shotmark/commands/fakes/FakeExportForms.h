#pragma once

#include "Shotmark/commands/BurnInConfigPort.h"
#include "Shotmark/commands/OverlayExportDialogPort.h"

#include <vector>

namespace Shotmark::Testing {

// Answers the burn-in configuration with the queued choice (none: cancelled) and keeps what it was asked.
class FakeBurnInConfig final : public BurnInConfigPort {
public:
    std::optional<BurnInChoice> answer;
    std::vector<bool> asked; // hasLoop of each showing

    std::optional<BurnInChoice> ask(bool hasLoop) override {
        asked.push_back(hasLoop);
        return answer;
    }
};

// Answers the overlay forms with the queued choices (none: cancelled) and keeps the forms shown.
class FakeOverlayDialog final : public OverlayExportDialogPort {
public:
    std::optional<TIFFOverlayChoice> tiffAnswer;
    std::optional<OverlayMovieChoice> movieAnswer;
    std::vector<OverlayResolutions> tiffForms;
    std::vector<OverlayMovieForm> movieForms;

    std::optional<TIFFOverlayChoice> askTIFF(const OverlayResolutions& resolutions) override {
        tiffForms.push_back(resolutions);
        return tiffAnswer;
    }
    std::optional<OverlayMovieChoice> askMovie(const OverlayMovieForm& form) override {
        movieForms.push_back(form);
        return movieAnswer;
    }
};

} // namespace Shotmark::Testing
