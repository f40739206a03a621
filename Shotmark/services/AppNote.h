#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Shotmark {

// One short note of a window's notifier. Nothing changes a note after it was posted.
struct AppNote {
    enum class Kind { info, warning, error, progress };
    using Id = std::uint64_t;

    Id id = 0;
    double postedAt = 0.0; // seconds on the notifier's clock
    std::string title;     // already localised
    std::optional<std::string> message;
    Kind kind = Kind::info;
    std::function<void()> action;
    std::optional<std::string> actionLabel;

    // A higher number is more urgent.
    static unsigned priority(Kind kind);
    // How long a note stays before it dismisses itself; none for progress notes.
    static std::optional<double> lifetime(Kind kind);
};

} // namespace Shotmark
