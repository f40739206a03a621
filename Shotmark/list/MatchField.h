#pragma once

#include <cstdint>

namespace Shotmark {

// The line a match lies in: line 1 or line 2 when the two fixed lines are searched, or a line
// addressed by its index when every line is. `line(0)` is not the same field as `line1`.
class MatchField {
public:
    enum class Kind { line, line1, line2 };

    static MatchField line(std::int64_t index) { return MatchField(Kind::line, index); }
    static MatchField line1() { return MatchField(Kind::line1, 0); }
    static MatchField line2() { return MatchField(Kind::line2, 0); }

    Kind kind() const { return kind_; }
    // Meaningful for `Kind::line` only.
    std::int64_t index() const { return index_; }

    bool operator==(const MatchField&) const = default;
    auto operator<=>(const MatchField&) const = default;

private:
    MatchField(Kind kind, std::int64_t index) : kind_(kind), index_(index) {}

    Kind kind_;
    std::int64_t index_;
};

} // namespace Shotmark
