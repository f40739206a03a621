#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Shotmark {

class AIProviderError;
class NotifierPort;

// How the window tells of a failed AI request: one error note with the error's description, which
// leads to the settings when the key is missing or refused.
namespace AIErrorNote {

// A missing key, or an HTTP 401 or 403.
bool callsForSettings(const AIProviderError& error);
// Posts the note titled `title` (localised) with the description as its message; the settings
// action carries the label of `actionLabelKey` and calls `openSettings`.
void post(NotifierPort& notifier, const std::string& title, const AIProviderError& error,
          const std::function<void()>& openSettings, const std::string& actionLabelKey);
// The same note with the description filled into the title of `titleKey` (a key with one value) and
// no message.
void postInTitle(NotifierPort& notifier, const std::string& titleKey, const AIProviderError& error,
                 const std::function<void()>& openSettings, const std::string& actionLabelKey);

} // namespace AIErrorNote

} // namespace Shotmark
