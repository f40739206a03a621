#pragma once

#include "Platform/Uuid.h"

#include <optional>
#include <string>

namespace Shotmark {

// One finding of the validator or of a language pack.
struct ATAAIssue {
    // Most severe first.
    enum class Level { error, warning, info };
    enum class Kind { timing, text };

    // New for every finding; identifies it in lists while it is shown.
    Platform::Uuid id = Platform::Uuid::random();
    Level level = Level::info;
    Kind kind = Kind::text;
    // The translated message with its values filled in, or a pack's fixed text.
    std::string message;
    // What a subtitle's suppressedIssues holds to hide this kind of finding; none: not suppressible.
    std::optional<std::string> key;

    static bool isMoreSevere(Level level, Level than) { return level < than; }

    // A finding about the text of a subtitle.
    static ATAAIssue textFinding(Level level, std::string message, std::string key) {
        return ATAAIssue{
            .level = level, .kind = Kind::text, .message = std::move(message), .key = std::move(key)};
    }

    // Everything but the id.
    bool operator==(const ATAAIssue& other) const {
        return level == other.level && kind == other.kind && message == other.message && key == other.key;
    }
};

} // namespace Shotmark
