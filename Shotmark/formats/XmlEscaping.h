#pragma once

#include <string>
#include <string_view>

namespace Shotmark {

// Text put into the XML the writers build by hand.
class XmlEscaping {
public:
    // "&", "<", ">", the double quote and the apostrophe as entities ("&" first); control characters
    // other than tab and line ends are left out.
    static std::string escape(std::string_view text);
};

} // namespace Shotmark
