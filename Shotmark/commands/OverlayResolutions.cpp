/*
 * Builds the list of sizes for a source and looks sizes up in it by index.
 */
#include "Shotmark/commands/OverlayResolutions.h"

namespace Shotmark {

namespace {
// Index into standardSizes of 3840 × 2160; it must follow any reordering there.
constexpr std::size_t ultraHD = 3;
} // namespace

const std::vector<OverlayResolutions::Item>& OverlayResolutions::standardSizes() {
    static const std::vector<Item> sizes{
        {"1920 × 1080 (Full HD)", {1920, 1080}},   {"2048 × 1080 (DCI 2K)", {2048, 1080}},
        {"2048 × 858 (DCI Scope)", {2048, 858}},   {"3840 × 2160 (4K UHD)", {3840, 2160}},
        {"4096 × 2160 (4K DCI)", {4096, 2160}},    {"4096 × 1716 (4K Scope)", {4096, 1716}},
        {"1080 × 1920 (Vertical HD)", {1080, 1920}}, {"2160 × 3840 (Vertical 4K)", {2160, 3840}},
    };
    return sizes;
}

OverlayResolutions OverlayResolutions::forSource(std::pair<int, int> sourceSize) {
    const Size source{sourceSize.first, sourceSize.second};
    OverlayResolutions list{standardSizes(), ultraHD};
    // Without a usable source, the standard list keeps its 4K UHD preselection.
    if (source.width <= 0 || source.height <= 0) return list;
    for (std::size_t index = 0; index < list.items.size(); ++index)
        if (list.items[index].size == source) {
            list.selected = index;
            return list;
        }
    // A 1280 × 720 source matches no standard size, so "1280 × 720 (source)" goes in at index 0,
    // moves the others down by one and becomes the selected item.
    const std::string title =
        std::to_string(source.width) + " × " + std::to_string(source.height) + " (source)";
    list.items.insert(list.items.begin(), Item{title, source});
    list.selected = 0;
    return list;
}

OverlayResolutions::Size OverlayResolutions::size(std::size_t index) const {
    if (index >= items.size()) index = selected;
    return items.at(index).size;
}

} // namespace Shotmark
