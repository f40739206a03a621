#include "Shotmark/norms/MessageTranslator.h"

#include "Shotmark/shell/Localizer.h"

namespace Shotmark {

std::string localizedMessage(const std::string& key, const std::vector<std::string>& values) {
    return Localizer::text(key, values);
}

} // namespace Shotmark
