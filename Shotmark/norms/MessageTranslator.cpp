/*
 * Passes a key and its values straight to the platform's localizer, keeping no state.
 */
#include "Shotmark/norms/MessageTranslator.h"

#include "Platform/Localizer.h"

namespace Shotmark {

std::string localizedMessage(const std::string& key, const std::vector<std::string>& values) {
    return Platform::Localizer::text(key, values);
}

} // namespace Shotmark
