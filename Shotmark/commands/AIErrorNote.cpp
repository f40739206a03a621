#include "Shotmark/commands/AIErrorNote.h"

#include "Shotmark/ai/AIProviderError.h"
#include "Shotmark/commands/NotifierPort.h"

#include "Platform/Localizer.h"

namespace Shotmark {

bool AIErrorNote::callsForSettings(const AIProviderError& error) {
    return error.kind() == AIProviderError::Kind::noAPIKey ||
           (error.kind() == AIProviderError::Kind::httpError &&
            (error.statusCode() == 401 || error.statusCode() == 403));
}

void AIErrorNote::post(NotifierPort& notifier, const std::string& title, const AIProviderError& error,
                       const std::function<void()>& openSettings, const std::string& actionLabelKey) {
    std::string message = Platform::Localizer::text(error.errorDescription());
    if (callsForSettings(error))
        notifier.post(title, std::move(message), AppNote::Kind::error, openSettings,
                      Platform::Localizer::text(actionLabelKey));
    else
        notifier.post(title, std::move(message), AppNote::Kind::error);
}

} // namespace Shotmark
