#pragma once

#include <string_view>

namespace Shotmark {

// The TTML namespaces that the reader looks attributes up in.
inline constexpr std::string_view ttmlStylingNamespace = "http://www.w3.org/ns/ttml#styling";
inline constexpr std::string_view ttmlParameterNamespace = "http://www.w3.org/ns/ttml#parameter";

} // namespace Shotmark
