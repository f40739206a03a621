#pragma once

#include <string_view>
#include <vector>

namespace Shotmark {

// Models answer one JSON object per line, often inside prose or a code fence.
class AIReplyLines {
public:
    // The reply's lines that may hold one JSON object: split at every newline character (LF, VT, FF,
    // CR, NEL, LS, PS), spaces (category Zs) and tabs trimmed at both ends, kept only when they
    // start with "{" and end with "}".
    static std::vector<std::string_view> objectLines(std::string_view reply);
};

} // namespace Shotmark
