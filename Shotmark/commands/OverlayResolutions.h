#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Shotmark {

// The picture sizes an overlay export offers: the source's own size first when it is none of the
// standard ones, then the eight standard sizes; the source's size, else 4K UHD, comes selected.
struct OverlayResolutions {
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };
    struct Item {
        std::string title; // literal, never translated
        Size size;
        bool operator==(const Item&) const = default;
    };

    std::vector<Item> items;
    std::size_t selected = 0;

    // The list for a source of this size; zero or negative sides stand for no video.
    static OverlayResolutions forSource(std::pair<int, int> sourceSize);
    static const std::vector<Item>& standardSizes();

    // The size of an item; the selected one when the index is out of range.
    Size size(std::size_t index) const;

    bool operator==(const OverlayResolutions&) const = default;
};

} // namespace Shotmark
