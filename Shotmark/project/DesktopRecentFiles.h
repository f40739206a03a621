#pragma once

#include <filesystem>
#include <vector>

namespace Shotmark {

// The desktop's shared list of recently used files (the freedesktop.org XBEL file), which the
// recent-projects list imports once.
class DesktopRecentFiles {
public:
    // $XDG_DATA_HOME/recently-used.xbel, by default under ~/.local/share.
    static std::filesystem::path standardFile();
    // The local files of the list, most recently used first; a missing or unreadable list gives none.
    static std::vector<std::filesystem::path> read(const std::filesystem::path& file);
};

} // namespace Shotmark
