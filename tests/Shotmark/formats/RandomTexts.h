#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace FormatsTest {

// `count` texts of up to `longest` pieces drawn from `pieces`, the same on every run: short enough
// for a regular expression to read them in no time, beside the scanner that replaces it.
inline std::vector<std::string> randomTexts(const std::vector<std::string>& pieces, std::size_t count,
                                            std::size_t longest, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::string> texts(count);
    for (auto& text : texts)
        for (std::size_t length = random() % (longest + 1); length > 0; --length)
            text += pieces[random() % pieces.size()];
    return texts;
}

} // namespace FormatsTest
