/*
 * Turns a subtitle file into the project's list in two stages: reading, which leaves the project
 * alone, and replacing, which starts once a whole list has been read. The extension picks the
 * parser, though the content can turn a TTML file into a DCP Interop one. On its way the file
 * meets a size check, the reader given to the constructor, and a check that the project file could
 * hold the list. The format name found while reading travels along and decides what else the
 * project takes over, such as the SRT path or the EBU-STL header.
 */
#include "Shotmark/commands/SubtitleImportCommand.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/SubtitleStyleStore.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/formats/DCPInteropReader.h"
#include "Shotmark/formats/EBUSTLReader.h"
#include "Shotmark/formats/SRTParser.h"
#include "Shotmark/formats/TTMLParser.h"
#include "Shotmark/formats/WebVTTParser.h"

#include "Platform/AtomicFile.h"
#include "Platform/Localizer.h"
#include "Platform/MemoryExhaustion.h"
#include "Platform/Text.h"

#include <algorithm>
#include <system_error>

namespace Shotmark {

using Platform::Localizer;

namespace {

// For "Film.SRT" this gives "srt": extension() returns ".SRT", the dot is erased and the rest
// lowered. A name without an extension gives an empty string, which formatName() then takes for
// SRT. The lambda takes an unsigned char because tolower is undefined for negative values.
std::string lowerExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    if (!extension.empty()) extension.erase(0, 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// The effort object is how the parser tells that it stopped early; its flag is handed on so that
// the final note can say so.
std::vector<SubtitleEntry> readTTML(std::string_view text, bool& restLeftOut) {
    TTMLReadEffort effort;
    auto entries = TTMLParser::parse(text, effort);
    restLeftOut = effort.restLeftOut;
    return entries;
}

// A colour override, a speaker or a vertical position other than 0 is enough. One such entry makes
// replaceEntries() switch SME on, and only for an EBU-STL import.
bool needsSME(const SubtitleEntry& entry) {
    return entry.textColorOverride || !entry.speaker.empty() || entry.verticalPosition != 0;
}

} // namespace

std::string SubtitleImportCommand::formatName(const std::filesystem::path& file) {
    const std::string extension = lowerExtension(file);
    if (extension == "vtt") return "WebVTT";
    if (extension == "ttml" || extension == "xml") return "TTML";
    if (extension == "stl") return "EBU-STL";
    return "SRT";
}

Platform::Result<SubtitleImportCommand::ReadFile, Platform::Error>
SubtitleImportCommand::readSubtitleFile(const std::filesystem::path& file, double projectFrameRate) {
    // The limit is given here as well, since this function can be called without importFile() and
    // its size check.
    auto bytes = Platform::AtomicFile::read(file, maxFileSize);
    if (!bytes) return Platform::fail(bytes.error());
    ReadFile read{formatName(file), {}, std::nullopt};
    // EBU-STL is a binary format, so it must leave before the UTF-8 check below, which is meant
    // for text. It is also the one format here that needs the project's frame rate.
    if (read.formatName == "EBU-STL") {
        auto parsed = EBUSTLReader::parse(*bytes, projectFrameRate);
        read.entries = std::move(parsed.entries);
        read.ebuSTLHeader = std::move(parsed.header);
        return read;
    }
    if (!Platform::Text::isValidUtf8(*bytes))
        return Platform::fail(Platform::Error{"error.notUTF8Text", {}, file.string()});
    // The name is changed before the parser is chosen, so both the choice below and the note shown
    // to the user follow the content and not the extension.
    if (read.formatName == "TTML" && bytes->find("<DCSubtitle") != std::string::npos)
        read.formatName = "DCP Interop";
    if (read.formatName == "WebVTT")
        read.entries = WebVTTParser::parse(*bytes);
    else if (read.formatName == "TTML")
        read.entries = readTTML(*bytes, read.restLeftOut);
    else if (read.formatName == "DCP Interop")
        read.entries = DCPInteropReader::parse(*bytes);
    else
        read.entries = SRTParser::parse(*bytes);
    return read;
}

void SubtitleImportCommand::importSubtitles() {
    FileChooserRequest request;
    request.title = Localizer::text("chooser.importSubtitles");
    request.message = Localizer::text("panel.supportedFormats");
    request.filters = {{"SRT, WebVTT, TTML, EBU-STL", {"srt", "vtt", "ttml", "xml", "stl"}, {}}};
    request.kind = FileKind::subtitles;
    if (const auto file = context_.fileChooser.chooseFileToOpen(request)) importFile(*file);
}

void SubtitleImportCommand::importFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // A file of exactly 50,000,000 bytes still passes. When the size cannot be found out, the file
    // is not refused here: the reader tries it, and its error makes the note.
    if (!error && size > maxFileSize) {
        context_.notifier.post(Localizer::text("error.fileTooLarge"),
                               Localizer::text("error.fileTooLargeDetail"), AppNote::Kind::error);
        return;
    }
    const double frameRate = context_.project.ataaProfile().fps;
    // Running out of memory while parsing comes back as a failed result like any other read error,
    // so the branch below handles both and the project is still untouched.
    auto read = Platform::MemoryExhaustion::asFailure("error.importTooComplex",
                                                      [&] { return reader_(file, frameRate); });
    if (!read) {
        context_.notifier.post(Localizer::text("error.importSubtitles"), Localizer::text(read.error()),
                               AppNote::Kind::error);
        return;
    }
    replaceEntries(file, std::move(*read));
}

void SubtitleImportCommand::replaceEntries(const std::filesystem::path& file, ReadFile read) {
    SubtitleProject& project = context_.project;
    const SubtitleStyleProfile& style = SubtitleStyleStore::shared().style();
    // What the project could not save is never made.
    if (!project.fileHoldsList(read.entries, style)) {
        context_.notifier.post(Localizer::text("error.importSubtitles"),
                               Localizer::text("error.importTooLargeForProject"), AppNote::Kind::error);
        return;
    }
    const std::string format = read.formatName;
    const bool restLeftOut = read.restLeftOut;
    // An empty project has nothing worth a snapshot and counts as kept, so createSnapshot() is not
    // called and the history is cleared below all the same.
    const bool snapshotKept =
        project.entries().empty() || project.createSnapshot(Localizer::text("undo.beforeImport ", {format}),
                                                            ProjectSnapshot::SnapshotTrigger::beforeImport);
    context_.undo.performEdit(Localizer::text("undo.importSubtitles"), [&] {
        // Asked before the next line moves the entries out; afterwards the list in `read` could no
        // longer be relied on.
        const bool switchSME = std::any_of(read.entries.begin(), read.entries.end(), needsSME);
        project.setEntries(std::move(read.entries));
        if (format == "SRT") project.setSrtFileURL(file);
        // The header and the SME switch belong to EBU-STL alone. Other formats leave the project's
        // stored header and its profile as they are, even when their entries carry speakers or
        // colours.
        if (format != "EBU-STL") return;
        project.setEbuSTLHeader(std::move(read.ebuSTLHeader));
        if (switchSME && !project.ataaProfile().smeEnabled) {
            auto profile = project.ataaProfile();
            profile.smeEnabled = true;
            project.setAtaaProfile(std::move(profile));
        }
    });
    // The snapshot is the way back; without it, the undo step stays. The new list may weigh more than
    // the one the snapshots were made beside.
    if (snapshotKept)
        context_.undo.clearHistory();
    else
        context_.notifier.post(Localizer::text("notification.snapshotNotKept"),
                               Localizer::text("notification.snapshotNotKeptUndo"), AppNote::Kind::warning);
    project.keepSnapshotsWithinFile(style);
    // Counted in the project, because the entries were moved out of `read`. A file without
    // subtitles has by now replaced the old list with an empty one, and ends in a warning instead
    // of the success note.
    const std::size_t count = project.entries().size();
    if (count == 0) {
        context_.notifier.post(Localizer::text("error.noSubtitlesFound"),
                               Localizer::text("error.noSubtitlesFoundDetail ", {format}),
                               AppNote::Kind::warning);
        return;
    }
    // Count and format form a single argument, for example "12 SRT".
    const std::string title =
        Localizer::text("notification.subtitlesImported ", {std::to_string(count) + " " + format});
    if (restLeftOut) {
        context_.notifier.post(title, Localizer::text("notification.importRestLeftOut"),
                               AppNote::Kind::warning);
        return;
    }
    context_.notifier.post(title);
}

} // namespace Shotmark
