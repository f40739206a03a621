/*
 * Formats one diagnostic line per call and writes it to stderr, with the shorthand functions
 * filling in a fixed subsystem and level before handing over to write().
 */
#include "Platform/Log.h"

#include <cstdio>
#include <mutex>

namespace Platform {

namespace {
const char* levelName(Log::Level level) {
    switch (level) {
    case Log::Level::debug: return "debug";
    case Log::Level::info: return "info";
    case Log::Level::warning: return "warning";
    case Log::Level::error: return "error";
    }
    // Reached only by a value outside the enumerators.
    return "";
}
} // namespace

void Log::write(Level level, std::string_view subsystem, std::string_view category, std::string_view message) {
    static std::mutex mutex;
    // One mutex serves all callers, so two threads' lines cannot mix.
    std::lock_guard lock(mutex);
    // A string_view need not end in a null byte, so each is printed with its explicit length.
    std::fprintf(stderr, "[%.*s:%.*s] %s: %.*s\n", int(subsystem.size()), subsystem.data(), int(category.size()),
                 category.data(), levelName(level), int(message.size()), message.data());
}

void Log::info(std::string_view category, std::string_view message) {
    write(Level::info, "com.orvane.shotmark", category, message);
}
void Log::warning(std::string_view category, std::string_view message) {
    write(Level::warning, "com.orvane.shotmark", category, message);
}
void Log::error(std::string_view category, std::string_view message) {
    write(Level::error, "com.orvane.shotmark", category, message);
}

} // namespace Platform
