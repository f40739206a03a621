/*
 * Delays building a regular expression until get() is first called, keeping the pattern and
 * options until then.
 */
#include "Shotmark/norms/languages/LazyRegex.h"

#include <mutex>
#include <optional>

namespace Shotmark {

// A once_flag can be neither copied nor moved, so it lives behind a pointer that lets LazyRegex
// move.
struct LazyRegex::State {
    State(std::string_view pattern, Platform::RegexOptions options, const char* sourceFile)
        : pattern(pattern), options(options), sourceFile(sourceFile) {}

    std::string pattern;
    Platform::RegexOptions options;
    const char* sourceFile;
    std::once_flag compiled;
    std::optional<Platform::Regex> regex;
};

LazyRegex::LazyRegex(std::string_view pattern, Platform::RegexOptions options, const char* sourceFile)
    : state_(std::make_unique<State>(pattern, options, sourceFile)) {}

LazyRegex::~LazyRegex() = default;
LazyRegex::LazyRegex(LazyRegex&&) noexcept = default;
LazyRegex& LazyRegex::operator=(LazyRegex&&) noexcept = default;

const Platform::Regex& LazyRegex::get() const {
    // Concurrent first callers wait for one compilation; if it throws, the next call tries again.
    std::call_once(state_->compiled,
                   [this] { state_->regex.emplace(state_->pattern, state_->options, state_->sourceFile); });
    return *state_->regex;
}

} // namespace Shotmark
