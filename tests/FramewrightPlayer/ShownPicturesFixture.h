#pragma once

#include "tests/FramewrightPlayer/ListedPictures.h"
#include "tests/FramewrightPlayer/MpvModelParts.h"

#include "SoftwareRenderTarget.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// The view model on a real libmpv with its picture drawn into memory, a file loaded into it and listed by
// ffprobe: seeks and steps are checked against where the file's own pictures place the player, the time
// read out and the colour of the picture on screen.
class ShownPicturesFixture : protected MpvModelParts {
protected:
    ShownPicturesFixture();

    static bool waitFor(const std::function<bool()>& condition, double timeout);

    // Loads `file` into the model and lists its pictures.
    void load(const std::filesystem::path& file, std::optional<double> timingRate,
              ListedPictures::Colours colours);

    // Each seek lands where the file's pictures place it, showing the picture there.
    void expectSeeksLand(const std::vector<double>& seeks);
    // From where a seek to each start lands, two steps forward and two back each land where the file's
    // pictures place them, showing the picture there.
    void expectStepsFrom(const std::vector<double>& starts);

    // The player stands at `expected` showing the picture of `frame`, and the model reads it too.
    void expectStandsAt(double expected, int frame);
    int frameShown();

    std::optional<ListedPictures> listed;

private:
    std::unique_ptr<ClaimedRenderTarget> picture_;
};
