#pragma once

#include <chrono>
#include <compare>

namespace Platform {

// A point in time as seconds since 1 January 2001 00:00:00 UTC, the form that files store.
struct Date {
    static constexpr double unixSecondsAtReferenceDate = 978307200.0;

    double secondsSinceReferenceDate = 0.0;

    static Date now() {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return fromUnixSeconds(std::chrono::duration<double>(sinceEpoch).count());
    }
    static Date fromUnixSeconds(double seconds) { return Date{seconds - unixSecondsAtReferenceDate}; }
    double unixSeconds() const { return secondsSinceReferenceDate + unixSecondsAtReferenceDate; }

    auto operator<=>(const Date&) const = default;
};

} // namespace Platform
