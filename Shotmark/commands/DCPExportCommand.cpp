/*
 * Carries the DCP export from the prefilled form to the closing notification. Once the dialog is
 * confirmed, exportDCP() reads the subtitles, profile, style and picture size and hands them to
 * the exporter with the form's options. The exporter gives back either an error key, posted as an
 * error, or a count of characters left out, which turns the success note into a warning when above
 * zero.
 */
#include "Shotmark/commands/DCPExportCommand.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/SubtitleStyleStore.h"
#include "Shotmark/formats/FontResolver.h"

#include "Platform/Localizer.h"

namespace Shotmark {

using Platform::Localizer;

DCPExportForm DCPExportCommand::initialForm() const {
    const SubtitleProject& project = context_.project;
    DCPExportForm form;
    const auto& file = project.projectFileURL();
    form.movieTitle = file ? file->stem().string() : "Mon Film";
    form.language = DCPExportForm::languageCode(project.ataaProfile().language);
    // All non-empty lines joined by blanks, so the font is resolved against the text it has to
    // draw.
    std::string sample;
    for (const SubtitleEntry& entry : project.entries()) {
        for (const std::string& line : entry.lines) {
            if (line.empty()) continue;
            if (!sample.empty()) sample += ' ';
            sample += line;
        }
    }
    // If no font is resolved, the form keeps no font file, its font name falls back to "MainFont",
    // and the closing note names no font.
    if (const auto font = FontResolver::resolve(SubtitleStyleStore::shared().style().fontFamily, sample)) {
        form.fontFile = font->url;
        form.fontDisplayName = font->displayFamily;
    }
    return form;
}

void DCPExportCommand::exportDCP() {
    const auto choice = dialog_.ask(initialForm());
    if (!choice) return;
    const SubtitleProject& project = context_.project;
    const auto [width, height] = context_.player.videoNaturalSize();
    // 1920 by 1080 gives about 1.78; a width or height of zero leaves the ratio empty instead of
    // dividing by it.
    std::optional<double> aspectRatio;
    if (width > 0 && height > 0) aspectRatio = static_cast<double>(width) / height;
    const auto options = choice->form.options(project.ataaProfile().language, project.ataaProfile().fps,
                                              SubtitleStyleStore::shared().style(), aspectRatio);
    const auto written = DCPInteropExporter::exportTo(project.entries(), options, choice->folder);
    if (!written) {
        context_.notifier.post(Localizer::text("error.exportDCP"), Localizer::text(written.error()),
                               AppNote::Kind::error);
        return;
    }
    const std::string fontPart = options.fontURL ? " + " + choice->form.fontName() : "";
    std::string detail = "Format : " + std::string(DCPInteropExporter::rawValue(options.dcpFormat));
    const bool lost = *written > 0;
    if (lost) detail += "\n" + Localizer::format("notification.xmlCharactersLeftOut %lld", *written);
    context_.notifier.post(Localizer::text("notification.dcpExported ", {fontPart}), detail,
                           lost ? AppNote::Kind::warning : AppNote::Kind::info);
}

} // namespace Shotmark
