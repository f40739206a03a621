#pragma once

#include "Shotmark/norms/ATAAIssue.h"

#include "Platform/Uuid.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

namespace Shotmark {

// A level for each subtitle that has one, with how many subtitles hold each level kept as they
// change, so that a count looks at no subtitle.
class CountedLevels {
public:
    using Levels = std::unordered_map<Platform::Uuid, ATAAIssue::Level>;

    const Levels& levels() const { return levels_; }
    std::int64_t size() const { return static_cast<std::int64_t>(levels_.size()); }
    std::int64_t count(ATAAIssue::Level level) const { return counts_[slot(level)]; }

    // None removes the subtitle's level.
    void set(Platform::Uuid id, std::optional<ATAAIssue::Level> level);
    void erase(Platform::Uuid id) { set(id, std::nullopt); }
    void clear();
    void reserve(std::size_t count) { levels_.reserve(count); }

private:
    static std::size_t slot(ATAAIssue::Level level) { return static_cast<std::size_t>(level); }

    Levels levels_;
    std::array<std::int64_t, 3> counts_{};
};

} // namespace Shotmark
