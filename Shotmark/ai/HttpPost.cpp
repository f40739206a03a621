/*
 * Looks header fields up by name with one case-blind comparison shared by setter and getter, so a
 * field set as "Content-Type" is found as "content-type".
 */
#include "Shotmark/ai/HttpPost.h"

#include <algorithm>
#include <cctype>

namespace Shotmark {

namespace {

bool sameFieldName(std::string_view a, std::string_view b) {
    // Ranges of different length compare unequal. The unsigned char parameters matter:
    // std::tolower is undefined for negative char values.
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

void HttpPost::setHeader(std::string_view name, std::string_view value) {
    auto existing =
        std::ranges::find_if(headers, [&](const auto& field) { return sameFieldName(field.first, name); });
    if (existing != headers.end()) {
        existing->second = value;
    } else {
        headers.emplace_back(name, value);
    }
}

const std::string* HttpPost::header(std::string_view name) const {
    auto found =
        std::ranges::find_if(headers, [&](const auto& field) { return sameFieldName(field.first, name); });
    // The pointer reaches into headers, so it is good only until that vector changes.
    return found == headers.end() ? nullptr : &found->second;
}

} // namespace Shotmark
