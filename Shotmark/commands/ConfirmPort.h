#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

// A modal question with its buttons, in the order given; the first is the default.
struct ConfirmRequest {
    enum class Style { informational, warning, critical };

    Style style = Style::warning;
    std::string title;                // localised
    std::string message;              // localised informative text
    std::vector<std::string> buttons; // localised, first one the default

    bool operator==(const ConfirmRequest&) const = default;
};

// Asks the user and waits for the answer.
class ConfirmPort {
public:
    virtual ~ConfirmPort() = default;

    // The index of the button chosen; none when the question was dismissed otherwise.
    virtual std::optional<std::size_t> ask(const ConfirmRequest& request) = 0;

    bool confirms(const ConfirmRequest& request) { return ask(request) == std::size_t{0}; }
};

} // namespace Shotmark
