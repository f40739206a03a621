#pragma once

#include "Platform/Error.h"
#include "Platform/Localizer.h"

#include <QString>

#include <string>
#include <vector>

namespace Shotmark {

// The localised text of a key, with its values filled in, for the widgets.
inline QString localized(const std::string& key, const std::vector<std::string>& arguments = {}) {
    return QString::fromStdString(Platform::Localizer::text(key, arguments));
}

inline QString localized(const Platform::Error& error) {
    return QString::fromStdString(Platform::Localizer::text(error));
}

} // namespace Shotmark
