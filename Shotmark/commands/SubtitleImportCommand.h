#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/document/SubtitleEntry.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

// Replaces the project's subtitles with those of one subtitle file, after a snapshot of the old
// ones; the undo history is cleared afterwards, the snapshot being the way back. The file is read
// and parsed before anything changes, so a file that cannot be read changes nothing at all, nor
// one too large or too complex for the memory at hand.
class SubtitleImportCommand {
public:
    static constexpr std::uintmax_t maxFileSize = 50'000'000;

    // What one file holds, read by the reader its extension names.
    struct ReadFile {
        // "SRT", "WebVTT", "TTML", "DCP Interop" or "EBU-STL": what was read, never translated
        std::string formatName;
        std::vector<SubtitleEntry> entries;
        std::optional<std::string> ebuSTLHeader;
        // Whether the reader stopped before the end of a document whose subtitles would have held
        // far more text than the document itself (TTML): the note says so.
        bool restLeftOut = false;
    };
    using Reader =
        std::function<Platform::Result<ReadFile, Platform::Error>(const std::filesystem::path&, double)>;

    explicit SubtitleImportCommand(CommandContext& context, Reader reader = readSubtitleFile)
        : context_(context), reader_(std::move(reader)) {}

    // Runs the file dialog, then imports the chosen file.
    void importSubtitles();
    void importFile(const std::filesystem::path& file);

    // "SRT", "WebVTT", "TTML" or "EBU-STL" by the extension, compared without case; SRT for any other.
    static std::string formatName(const std::filesystem::path& file);
    // The file read by the reader its extension names; a TTML file that holds a DCP Interop document
    // is read, and named, as one.
    static Platform::Result<ReadFile, Platform::Error> readSubtitleFile(const std::filesystem::path& file,
                                                                        double projectFrameRate);

private:
    void replaceEntries(const std::filesystem::path& file, ReadFile read);

    CommandContext& context_;
    Reader reader_;
};

} // namespace Shotmark
