#pragma once

#include <string_view>

namespace Platform {

// Sparse diagnostics to stderr (the journal collects it). Never pass secrets here.
class Log {
public:
    enum class Level { debug, info, warning, error };

    static void write(Level level, std::string_view subsystem, std::string_view category, std::string_view message);
    static void info(std::string_view category, std::string_view message);
    static void warning(std::string_view category, std::string_view message);
    static void error(std::string_view category, std::string_view message);
};

} // namespace Platform
