#pragma once

#include <cstddef>
#include <string>

namespace Bench {

// A DCP Interop document of about `bytes` bytes: each Subtitle nested inside the Text of the one before.
std::string dcpSubtitlesNestedInText(std::size_t bytes);

} // namespace Bench
