#pragma once

#include "Shotmark/services/AppNote.h"

#include <functional>
#include <optional>
#include <string>

namespace Shotmark {

// Where the window's commands report what the user must know. Titles and messages arrive localised.
class NotifierPort {
public:
    virtual ~NotifierPort() = default;

    virtual AppNote::Id post(std::string title, std::optional<std::string> message = std::nullopt,
                             AppNote::Kind kind = AppNote::Kind::info, std::function<void()> action = {},
                             std::optional<std::string> actionLabel = std::nullopt) = 0;
    // Ends a progress note; an id no longer shown changes nothing.
    virtual void dismiss(AppNote::Id id) = 0;
};

} // namespace Shotmark
