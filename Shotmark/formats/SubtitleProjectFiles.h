#pragma once

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/formats/EBUSTLWriter.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Shotmark {

// Subtitle files in and out of a project: the readers and writers joined with the project's
// subtitles, norms profile and kept EBU-STL header. Main thread only.
class SubtitleProjectFiles {
public:
    // Files larger than this are not read.
    static constexpr std::size_t maxFileSize = 50'000'000;

    // TTML, or DCP Interop when the text holds "<DCSubtitle". True when subtitles were read; a file
    // that cannot be read, is not UTF-8 or holds no subtitle leaves the project unchanged.
    static bool importXML(SubtitleProject& project, const std::filesystem::path& file);
    // True when subtitles were read; they replace the project's, the file's GSI block is kept for
    // the next export, and colours, speakers or rows switch the profile's SME checks on. A file
    // without subtitles leaves the project unchanged.
    static bool importEBUSTL(SubtitleProject& project, const std::filesystem::path& file);

    // Writes the SRT text atomically and remembers the file.
    static Platform::Result<void, Platform::Error> exportSRT(SubtitleProject& project,
                                                             const std::filesystem::path& file);
    static std::string exportTTML(const SubtitleProject& project, const std::optional<std::string>& title);
    // The same, adding to `leftOutCharacters` the characters of the texts that XML cannot hold.
    static std::string exportTTML(const SubtitleProject& project, const std::optional<std::string>& title,
                                  std::size_t& leftOutCharacters);
    // The bytes of the file and how many characters its code table lacked.
    static EBUSTLWriter::Output exportEBUSTL(const SubtitleProject& project,
                                             const std::optional<std::string>& title);
};

} // namespace Shotmark
