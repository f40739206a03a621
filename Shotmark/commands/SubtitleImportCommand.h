#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/document/SubtitleEntry.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

// Replaces the project's subtitles with those of one subtitle file, after a snapshot of the old
// ones; the undo history is cleared afterwards, the snapshot being the way back. The file is read
// and parsed before anything changes, so a file that cannot be read changes nothing at all.
class SubtitleImportCommand {
public:
    static constexpr std::uintmax_t maxFileSize = 50'000'000;

    // What one file holds, read by the reader its extension names.
    struct ReadFile {
        std::string formatName; // "SRT", "WebVTT", "TTML" or "EBU-STL", never translated
        std::vector<SubtitleEntry> entries;
        std::optional<std::string> ebuSTLHeader;
    };

    explicit SubtitleImportCommand(CommandContext& context) : context_(context) {}

    // Runs the file dialog, then imports the chosen file.
    void importSubtitles();
    void importFile(const std::filesystem::path& file);

    // "SRT", "WebVTT", "TTML" or "EBU-STL" by the extension, compared without case; SRT for any other.
    static std::string formatName(const std::filesystem::path& file);
    static Platform::Result<ReadFile, Platform::Error> readSubtitleFile(const std::filesystem::path& file,
                                                                        double projectFrameRate);

private:
    void replaceEntries(const std::filesystem::path& file, ReadFile read);

    CommandContext& context_;
};

} // namespace Shotmark
