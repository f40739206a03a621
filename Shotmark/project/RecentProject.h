#pragma once

#include "Platform/Date.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Shotmark {

// One row of the welcome window's recent list, built afresh from a stored entry; never stored.
struct RecentProject {
    std::string id; // the entry's bookmark id
    std::filesystem::path path;
    std::string name;
    std::string directory; // "~" stands for the home folder; "?" when the bookmark no longer resolves
    std::optional<Platform::Date> date;
    bool exists = false;

    bool operator==(const RecentProject&) const = default;
};

} // namespace Shotmark
