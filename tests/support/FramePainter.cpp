/*
 * Computes each picture from the spec and the frame index alone, so frames can be painted in any
 * order with the same result. The noise state is seeded once per frame and runs on through its
 * rows. All frames share one buffer, so the returned reference shows the new picture after the
 * next paint.
 */
#include "tests/support/FramePainter.h"

#include <algorithm>

namespace TestMedia {

namespace {

std::uint8_t blend(std::uint8_t from, std::uint8_t to, double weight) {
    // Adding 0.5 before truncation rounds to nearest: from 200 to 100 at weight 0.25 gives 175.5,
    // stored as 175.
    return static_cast<std::uint8_t>(from + (to - from) * weight + 0.5);
}

Rgb blend(Rgb from, Rgb to, double weight) {
    return {blend(from.red, to.red, weight), blend(from.green, to.green, weight),
            blend(from.blue, to.blue, weight)};
}

// A small deterministic generator: the same spec always gives the same pictures.
std::uint32_t nextNoise(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
}

std::uint8_t withNoise(std::uint8_t value, int noise, std::uint32_t& state) {
    if (noise == 0) return value;
    // A noise of 2 takes the remainder by 5, 0 to 4, and shifts it to -2 to 2.
    const int offset = static_cast<int>(nextNoise(state) % (2 * noise + 1)) - noise;
    return static_cast<std::uint8_t>(std::clamp(value + offset, 0, 255));
}

} // namespace

FramePainter::FramePainter(const VideoSpec& spec)
    : spec_(spec), pixels_(static_cast<std::size_t>(spec.width) * spec.height * 3) {}

Rgb FramePainter::shotColour(int index) const {
    const auto& shots = spec_.shots;
    // Finds the first shot starting after this frame, so the one before it is current. The shots
    // must be sorted by firstFrame.
    const auto next = std::upper_bound(shots.begin(), shots.end(), index,
                                       [](int frame, const Shot& shot) { return frame < shot.firstFrame; });
    if (next == shots.begin()) return {};
    const Shot& current = *(next - 1);
    const int intoShot = index - current.firstFrame;
    if (intoShot >= current.dissolveFrames) return current.colour;
    const Rgb previous = next - 1 == shots.begin() ? Rgb{} : (next - 2)->colour;
    // A dissolve of 3 frames uses weights 1/4, 2/4 and 3/4; the fourth frame has the full colour.
    return blend(previous, current.colour, static_cast<double>(intoShot + 1) / (current.dissolveFrames + 1));
}

const std::vector<std::uint8_t>& FramePainter::paint(int index) {
    const Rgb colour = shotColour(index);
    std::uint32_t noiseState = static_cast<std::uint32_t>(index) * 2654435761u + 1u;
    for (int row = 0; row < spec_.height; ++row)
        paintRow(row, colour, noiseState);
    return pixels_;
}

void FramePainter::paintRow(int row, Rgb colour, std::uint32_t& noiseState) {
    const bool inBar = row < spec_.blackBarHeight || row >= spec_.height - spec_.blackBarHeight;
    std::uint8_t* pixel = pixels_.data() + static_cast<std::size_t>(row) * spec_.width * 3;
    for (int column = 0; column < spec_.width; ++column, pixel += 3) {
        if (inBar) {
            std::fill(pixel, pixel + 3, 0);
            continue;
        }
        pixel[0] = withNoise(colour.red, spec_.noise, noiseState);
        pixel[1] = withNoise(colour.green, spec_.noise, noiseState);
        pixel[2] = withNoise(colour.blue, spec_.noise, noiseState);
    }
}

} // namespace TestMedia
