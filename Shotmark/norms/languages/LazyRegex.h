#pragma once

#include "Platform/Regex.h"

#include <memory>
#include <string>
#include <string_view>

namespace Shotmark {

// A pattern of a language pack, compiled the first time it is used and then shared by every
// thread. A pack holds patterns for its fixes and for findings that a project may never need;
// compiling them all when the pack is first asked for delayed the first validation.
class LazyRegex {
public:
    LazyRegex(std::string_view pattern, Platform::RegexOptions options = {},
              const char* sourceFile = __builtin_FILE());
    ~LazyRegex();
    LazyRegex(LazyRegex&&) noexcept;
    LazyRegex& operator=(LazyRegex&&) noexcept;

    const Platform::Regex& get() const;

    bool search(std::string_view text) const { return get().search(text); }

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace Shotmark
