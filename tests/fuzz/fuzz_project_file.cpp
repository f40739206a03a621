// Project file reader on arbitrary bytes; a project it reads must save and read back with the same subtitles.
#include "Shotmark/document/SubtitleProject.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Shotmark::SubtitleProject;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto project = SubtitleProject::readProjectFile(bytes);
    if (!project) return 0;
    const auto saved = project.value()->makeProjectFile(Shotmark::SubtitleStyleProfile::defaultStyle());
    if (!saved) return 0;
    const auto reread = SubtitleProject::readProjectFile(saved.value());
    if (!reread || reread.value()->entries() != project.value()->entries()) std::abort();
    return 0;
}
