#pragma once

#include "Platform/Localizer.h"

#include <map>
#include <string>

namespace AITestSupport {

// id -> translation over every area's translation file of one language ("fr", "en") in the source
// tree (SHOTMARK_SOURCE_DIR).
std::map<std::string, std::string> translationsOf(const std::string& language);
// A lookup of the localiser that answers from that table.
Platform::Localizer::Lookup lookupOf(const std::string& language);

} // namespace AITestSupport
