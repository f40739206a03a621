#include "Shotmark/norms/MessageTranslator.h"

#include <array>
#include <string_view>

namespace Shotmark {

std::string fillMessageKey(const std::string& key, const std::vector<std::string>& values) {
    static constexpr std::array<std::string_view, 2> placeholders{"%@", "%lld"};
    if (values.empty()) return key;
    std::string filled;
    filled.reserve(key.size() + 16 * values.size());
    std::size_t next = 0;
    for (std::size_t i = 0; i < key.size();) {
        bool replaced = false;
        for (const auto placeholder : placeholders) {
            if (next < values.size() && std::string_view(key).substr(i).starts_with(placeholder)) {
                filled += values[next++];
                i += placeholder.size();
                replaced = true;
                break;
            }
        }
        if (!replaced) filled += key[i++];
    }
    return filled;
}

} // namespace Shotmark
