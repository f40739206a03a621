#pragma once

#include <string>
#include <string_view>

namespace Shotmark {

// Text from a project put into an HTML document: "&", "<", ">" and the double quote as entities, in
// that order, so markup in a name or a subtitle shows literally.
std::string escapeHTML(std::string_view text);

} // namespace Shotmark
