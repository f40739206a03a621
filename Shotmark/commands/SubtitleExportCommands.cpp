/*
 * Writes the project's subtitles or cuts in the chosen format and reads cuts back from an EDL.
 * Each export describes its format in an Export value and passes it to runExport with a function
 * that writes the file; runExport asks for the destination, calls that function and posts one note
 * for success or failure. Characters or texts lost on the way are counted during writing and turn
 * the success note into a warning. The import goes the other way, replacing the project's cuts in
 * one undo step once the file has proved to contain some.
 */
#include "Shotmark/commands/SubtitleExportCommands.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/formats/EDLReader.h"
#include "Shotmark/formats/EDLWriter.h"
#include "Shotmark/formats/SubtitleProjectFiles.h"
#include "Shotmark/formats/WebVTTWriter.h"

#include "Platform/AtomicFile.h"
#include "Platform/Localizer.h"
#include "Platform/Text.h"

#include <algorithm>

namespace Shotmark {

using Platform::Localizer;

namespace {

// Works byte by byte. The unsigned char parameter is needed because tolower is undefined for
// negative values, which bytes of a multi-byte character can have as plain char.
std::string lowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<std::string> nonEmptyPieces(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string piece;
    // The added separator flushes the last piece, so no extra step follows the loop. With '-' as
    // separator, "fr--CA" gives "fr" and "CA", and an empty text gives no pieces.
    for (char c : text + separator) {
        if (c != separator) {
            piece += c;
            continue;
        }
        if (!piece.empty()) pieces.push_back(piece);
        piece.clear();
    }
    return pieces;
}

// The characters the code table lacks and the texts cut at the text field's size, one sentence each.
std::optional<std::string> ebuSTLLossText(const EBUSTLWriter::Losses& losses) {
    std::vector<std::string> sentences;
    if (losses.replacedCharacters > 0)
        sentences.push_back(
            Localizer::format("notification.ebustlCharactersReplaced %lld", losses.replacedCharacters));
    if (losses.cutSubtitles > 0)
        sentences.push_back(Localizer::format("notification.ebustlSubtitlesCut %lld", losses.cutSubtitles));
    // No text at all, rather than an empty one, is what keeps the success note from becoming a
    // warning.
    if (sentences.empty()) return std::nullopt;
    std::string text = sentences.front();
    for (std::size_t index = 1; index < sentences.size(); ++index)
        text += "\n" + sentences[index];
    return text;
}

// The characters a format cannot hold, left out of the file, as the note of `key` counts them.
std::optional<std::string> leftOutText(const char* key, std::size_t leftOutCharacters) {
    if (leftOutCharacters == 0) return std::nullopt;
    return Localizer::format(key, leftOutCharacters);
}

} // namespace

std::optional<std::string> SubtitleExportCommands::documentTitle() const {
    const auto& file = context_.project.projectFileURL();
    if (!file) return std::nullopt;
    // Only the last extension is dropped: "film.v2.abc" gives "film.v2".
    return file->stem().string();
}

bool SubtitleExportCommands::isNetflixProfile() const {
    // The name only has to contain the word, in any case, so renaming a profile can change the
    // export name and the action offered after a TTML export.
    return lowercased(context_.project.ataaProfile().name).find("netflix") != std::string::npos;
}

// For a base of "film" and a Netflix profile, the TTML name is "film_fr_CA.ttml" for the language
// "fr-CA" and "film_de_DE.ttml" for "de", where the region is the upper-cased language. An empty
// language gives "film_fr_FR.ttml", and pieces after the second are ignored.
std::string SubtitleExportCommands::defaultExportName(const std::string& extension) const {
    const std::string base = documentTitle().value_or("subtitles");
    if (extension != "ttml" || !isNetflixProfile()) return base + "." + extension;
    const auto pieces = nonEmptyPieces(context_.project.ataaProfile().language, '-');
    const std::string language = pieces.empty() ? "fr" : pieces[0];
    std::string region = pieces.size() >= 2 ? pieces[1] : language;
    if (pieces.size() < 2)
        std::transform(region.begin(), region.end(), region.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return base + "_" + language + "_" + region + "." + extension;
}

// Cancelling the chooser ends the export without a note. The write function must run before the
// losses function, because writing fills the counters that the losses function reads; asked
// earlier, it would report no loss.
void SubtitleExportCommands::runExport(const Export& format,
                                       const std::function<Written(const std::filesystem::path&)>& write) {
    // The extension alone tells cuts from subtitles, and so picks the title and the kind under
    // which the folder is remembered.
    const bool cuts = format.extension == "edl";
    FileChooserRequest request;
    request.title = cuts ? Localizer::text("chooser.exportEDL")
                         : Localizer::text("chooser.exportSubtitles ", {format.formatName});
    request.filters = {{format.formatName, {format.extension}, {}}};
    request.suggestedName = defaultExportName(format.extension);
    request.kind = cuts ? FileKind::editList : FileKind::subtitles;
    const auto file = context_.fileChooser.chooseFileToSave(request);
    if (!file) return;
    if (const auto written = write(*file); !written) {
        context_.notifier.post(Localizer::text(format.failureKey), Localizer::text(written.error()),
                               AppNote::Kind::error);
        return;
    }
    // A format without a losses function, such as SRT, gets a plain info note.
    const auto losses = format.losses ? format.losses() : std::nullopt;
    context_.notifier.post(format.successTitle, losses, losses ? AppNote::Kind::warning : AppNote::Kind::info,
                           format.action, format.actionLabel);
}

void SubtitleExportCommands::exportSRT() {
    runExport(
        {"srt", "SRT", Localizer::text("notification.srtExported"), "error.exportSRT", {}, std::nullopt},
        [this](const auto& file) { return SubtitleProjectFiles::exportSRT(context_.project, file); });
}

void SubtitleExportCommands::exportWebVTT() {
    // Both lambdas refer to this local: the writer sets it and the losses function reads it. That
    // holds because runExport calls them before it returns; storing either for later would leave a
    // dangling reference.
    std::size_t leftOut = 0;
    Export format{"vtt", "WebVTT",    Localizer::text("notification.webvttExported"), "error.exportWebVTT",
                  {},    std::nullopt};
    format.losses = [&leftOut] { return leftOutText("notification.webvttCharactersLeftOut %lld", leftOut); };
    runExport(format, [this, &leftOut](const auto& file) {
        return Platform::AtomicFile::write(file, WebVTTWriter::make(context_.project.entries(), leftOut));
    });
}

void SubtitleExportCommands::exportTTML() {
    std::size_t leftOut = 0;
    Export format{"ttml", "TTML",      Localizer::text("notification.ttmlExported"), "error.exportTTML",
                  {},     std::nullopt};
    // The report action is offered only when the profile matches and a callback was supplied;
    // otherwise the note has no button.
    if (isNetflixProfile() && generateQCReport_) {
        format.action = generateQCReport_;
        format.actionLabel = Localizer::text("action.generateQCReport");
    }
    format.losses = [&leftOut] { return leftOutText("notification.xmlCharactersLeftOut %lld", leftOut); };
    runExport(format, [this, &leftOut](const auto& file) {
        return Platform::AtomicFile::write(
            file, SubtitleProjectFiles::exportTTML(context_.project, documentTitle(), leftOut));
    });
}

void SubtitleExportCommands::exportEBUSTL() {
    EBUSTLWriter::Losses losses;
    Export format{"stl", "EBU-STL",   Localizer::text("notification.ebustlExported"), "error.exportEBUSTL",
                  {},    std::nullopt};
    format.losses = [&losses] { return ebuSTLLossText(losses); };
    runExport(format, [this, &losses](const auto& file) {
        // The writer returns the bytes and the losses together. The losses are copied to the outer
        // variable here, since output is gone when runExport asks for them. A project without a
        // file passes an empty title.
        auto output = SubtitleProjectFiles::exportEBUSTL(context_.project, documentTitle().value_or(""));
        losses = output.losses;
        return Platform::AtomicFile::write(file, output.bytes);
    });
}

void SubtitleExportCommands::exportEDL() {
    const auto& cuts = context_.project.cutPoints();
    // Without cuts there is nothing to write, so no chooser opens.
    if (cuts.empty()) return;
    const std::string title = documentTitle().value_or("Shotmark");
    runExport({"edl",
               "EDL",
               Localizer::format("notification.edlExported ", cuts.size()),
               "error.exportEDL",
               {},
               std::nullopt},
              [&](const auto& file) {
                  // The writer gets the frame rate of the current profile, as the reader does in
                  // importEDL. The two must keep using the same source, or exported cuts would
                  // come back at other times.
                  return Platform::AtomicFile::write(
                      file, EDLWriter::make(cuts, title, context_.project.ataaProfile().fps));
              });
}

void SubtitleExportCommands::importEDL() {
    FileChooserRequest request;
    request.title = Localizer::text("chooser.importEDL");
    request.filters = {{"EDL", {"edl"}, {}}};
    request.kind = FileKind::editList;
    const auto file = context_.fileChooser.chooseFileToOpen(request);
    if (!file) return;
    const auto text = Platform::AtomicFile::read(*file, SubtitleProjectFiles::maxFileSize);
    // A file that cannot be read within the size limit and one that is not valid UTF-8 end with
    // the same error, before any parsing.
    if (!text || !Platform::Text::isValidUtf8(*text)) {
        context_.notifier.post(Localizer::text("error.edlReadFailed"), std::nullopt, AppNote::Kind::error);
        return;
    }
    auto cuts = EDLReader::readCuts(*text, context_.project.ataaProfile().fps);
    // Returning here leaves the project's present cuts in place instead of replacing them with an
    // empty list.
    if (cuts.empty()) {
        context_.notifier.post(Localizer::text("error.noCutsInEDL"), std::nullopt, AppNote::Kind::warning);
        return;
    }
    // Counted now, because cuts is moved from before the note is posted.
    const std::size_t count = cuts.size();
    // One undo step, so the former cuts are not lost and the document counts as edited.
    auto before = context_.project.cutPoints();
    // The imported cuts replace the former ones rather than joining them. They are not moved here,
    // since the undo record still needs them.
    context_.project.setCutPoints(cuts);
    context_.undo.registerCutPointsChange(Localizer::text("undo.importEDL"), std::move(before),
                                          std::move(cuts));
    context_.notifier.post(Localizer::format("notification.cutsImported ", count));
}

} // namespace Shotmark
