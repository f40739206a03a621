/*
 * Turns a failed AI request into one error note. Both public entry points localise the error's
 * description, place it either in the message or in the title, and hand over to one helper. That
 * helper asks callsForSettings whether the note also gets a settings action.
 */
#include "Shotmark/commands/AIErrorNote.h"

#include "Shotmark/ai/AIProviderError.h"
#include "Shotmark/commands/NotifierPort.h"

#include "Platform/Localizer.h"

namespace Shotmark {

namespace {

void postNote(NotifierPort& notifier, std::string title, std::optional<std::string> message,
              const AIProviderError& error, const std::function<void()>& openSettings,
              const std::string& actionLabelKey) {
    // The action and its label go along only for an error that the settings can cure; a 429, for
    // example, gives a plain note and leaves openSettings unused.
    if (AIErrorNote::callsForSettings(error))
        notifier.post(std::move(title), std::move(message), AppNote::Kind::error, openSettings,
                      Platform::Localizer::text(actionLabelKey));
    else
        notifier.post(std::move(title), std::move(message), AppNote::Kind::error);
}

} // namespace

bool AIErrorNote::callsForSettings(const AIProviderError& error) {
    // The status code is consulted only for httpError, so other kinds are decided by their kind
    // alone.
    return error.kind() == AIProviderError::Kind::noAPIKey ||
           (error.kind() == AIProviderError::Kind::httpError &&
            (error.statusCode() == 401 || error.statusCode() == 403));
}

void AIErrorNote::post(NotifierPort& notifier, const std::string& title, const AIProviderError& error,
                       const std::function<void()>& openSettings, const std::string& actionLabelKey) {
    postNote(notifier, title, Platform::Localizer::text(error.errorDescription()), error, openSettings,
             actionLabelKey);
}

void AIErrorNote::postInTitle(NotifierPort& notifier, const std::string& titleKey,
                              const AIProviderError& error, const std::function<void()>& openSettings,
                              const std::string& actionLabelKey) {
    const std::string description = Platform::Localizer::text(error.errorDescription());
    postNote(notifier, Platform::Localizer::format(titleKey, description), std::nullopt, error, openSettings,
             actionLabelKey);
}

} // namespace Shotmark
