/*
 * Passes notes from the commands straight on to an AppNotifier, keeping no state of its own.
 */
#pragma once

#include "Shotmark/commands/NotifierPort.h"
#include "Shotmark/services/AppNotifier.h"

namespace Shotmark {

// The window's own notifier behind the port.
class AppNotifierPort final : public NotifierPort {
public:
    explicit AppNotifierPort(AppNotifier& notifier) : notifier_(notifier) {}

    AppNote::Id post(std::string title, std::optional<std::string> message, AppNote::Kind kind,
                     std::function<void()> action, std::optional<std::string> actionLabel) override {
        // The id is the notifier's own, so dismiss() can hand it back unchanged.
        return notifier_.post(std::move(title), std::move(message), kind, std::move(action),
                              std::move(actionLabel));
    }
    void dismiss(AppNote::Id id) override { notifier_.dismiss(id); }

private:
    // Not owned: the notifier must outlive this port.
    AppNotifier& notifier_;
};

} // namespace Shotmark
