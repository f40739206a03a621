#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace Shotmark {

// The bytes an SRT or WebVTT read looked at while taking cue text apart, counted so that the cost of
// a hostile file can be bounded without timing it.
struct TextReadEffort {
    std::size_t bytesLooked = 0;

    // `text.find(byte, from)`, counting the bytes it passed over.
    std::size_t find(std::string_view text, char byte, std::size_t from) {
        const std::size_t found = text.find(byte, from);
        bytesLooked += std::min(found, text.size()) - std::min(from, text.size());
        return found;
    }
};

} // namespace Shotmark
