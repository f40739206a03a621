#pragma once

#include "Platform/Date.h"

#include <string>

namespace Shotmark {

// "5 minutes ago", "il y a 2 jours": the time elapsed since a date, in the language of a locale
// ("fr_FR", "en"; English under "C" and "POSIX"), in the largest whole unit that fits.
class RelativeDateText {
public:
    // "5 minutes ago", or in the abbreviated style "5 min. ago".
    enum class Style { full, abbreviated };

    static std::string elapsed(Platform::Date date, Platform::Date now, const std::string& localeName,
                               Style style = Style::full);
};

} // namespace Shotmark
