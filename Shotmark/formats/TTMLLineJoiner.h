#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Shotmark {

// The two lines of a subtitle as its text arrives: each line is folded onto one as it ends and kept
// unless it is then empty; the first kept is the first line, the others are joined by blanks into the
// second.
class TTMLLineJoiner {
public:
    void append(std::string_view text) { current_ += text; }
    void endLine();
    std::pair<std::string, std::string> finish();

private:
    std::string first_;
    std::string second_;
    std::string current_;
};

} // namespace Shotmark
