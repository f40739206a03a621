#pragma once

#include "Shotmark/commands/CommandContext.h"

#include "Platform/Error.h"
#include "Platform/Result.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace Shotmark {

// Writes the project's subtitles as SRT, WebVTT, TTML or EBU-STL and its cut points as an EDL, and
// reads cut points back from an EDL. Every file is written atomically under the name the save
// dialog proposes, and the outcome is told in a note.
class SubtitleExportCommands {
public:
    explicit SubtitleExportCommands(CommandContext& context) : context_(context) {}

    // Run by the action of the TTML note under a Netflix profile.
    void setGenerateQCReport(std::function<void()> generate) { generateQCReport_ = std::move(generate); }

    void exportSRT();
    void exportWebVTT();
    void exportTTML();
    void exportEBUSTL();
    void exportEDL();
    void importEDL();

    // The project file's name without extension (else "subtitles"), then "." and the extension; a
    // TTML file under a Netflix profile gets "_" language "_" region before the dot.
    std::string defaultExportName(const std::string& extension) const;

private:
    using Written = Platform::Result<void, Platform::Error>;
    struct Export {
        std::string extension;
        std::string formatName;
        std::string successTitle; // localised
        std::string failureKey;
        std::function<void()> action;
        std::optional<std::string> actionLabel;
        // What the written file lost, asked after a success; a loss makes the note a warning.
        std::function<std::optional<std::string>()> losses{};
    };
    void runExport(const Export& format, const std::function<Written(const std::filesystem::path&)>& write);
    std::optional<std::string> documentTitle() const;
    bool isNetflixProfile() const;

    CommandContext& context_;
    std::function<void()> generateQCReport_;
};

} // namespace Shotmark
