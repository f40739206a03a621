/*
 * Gathers what an export needs, asks the user for the output, and starts the work as a job in one
 * of three slots. Both movie exports go through one shared starter, which lets the worker and the
 * progress display hold the same exporter. The TIFF export builds its own job, because it must
 * also bring back the number of files written and reports its failure differently. Project, style
 * and player are read before the job starts, and the work gets them through captured values.
 */
#include "Shotmark/commands/VideoExportCommands.h"

#include "Shotmark/commands/SubtitleExportCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/SubtitleStyleStore.h"
#include "Shotmark/export/BurnedInExporter.h"
#include "Shotmark/export/ExportRange.h"
#include "Shotmark/export/MovieFormat.h"

#include "Platform/Localizer.h"

namespace Shotmark {

using Platform::Localizer;

namespace {

const FileFilter mpeg4Movies{"MPEG-4", {"mp4"}, {"video/mp4"}};
const FileFilter quickTimeMovies{"QuickTime", {"mov"}, {"video/quicktime"}};

// The exporter's progress, holding the exporter alive for as long as anyone follows it.
template <class Exporter> std::shared_ptr<ExportProgress> progressOf(const std::shared_ptr<Exporter>& exporter) {
    // The aliasing constructor points at the progress but shares the exporter's reference count,
    // so the progress is not owned or freed on its own.
    return std::shared_ptr<ExportProgress>(exporter, &exporter->progress());
}

} // namespace

bool VideoExportCommands::hasUsableLoop() const {
    const auto& loop = context_.project.loopRegion();
    // The region is optional, so its presence is tested before its times are read. A region
    // exactly as long as the shortest loop does not count as usable.
    return context_.project.loopEnabled() && loop && loop->start < loop->end &&
           loop->end - loop->start > ExportRange::shortestLoop;
}

void VideoExportCommands::beginBurnedInExport() {
    if (!context_.project.videoURL()) return;
    // The sheet is told whether a loop can be offered. An empty answer means that the user backed
    // out, and nothing starts.
    const auto choice = burnInConfig_.ask(hasUsableLoop());
    if (!choice) return;
    exportBurnedInVideo(choice->preset, choice->useLoop, choice->watermark);
}

void VideoExportCommands::exportBurnedInVideo(ExportPreset preset, bool loopOnly,
                                              const WatermarkSettings& watermark) {
    const SubtitleProject& project = context_.project;
    // Tested here too, because this method can be called without the sheet, and the request below
    // dereferences the video's path.
    if (!project.videoURL()) return;
    FileChooserRequest request;
    request.title = Localizer::text("chooser.exportBurnedIn");
    request.filters = {mpeg4Movies, quickTimeMovies};
    request.kind = FileKind::movie;
    // The export commands object is a temporary made only for its naming rule, so movies are named
    // like the subtitle files. The extension follows the preset.
    request.suggestedName =
        SubtitleExportCommands(context_).defaultExportName(MovieFormat::forPreset(preset).fileExtension);
    const auto output = context_.fileChooser.chooseFileToSave(request);
    if (!output) return;

    const SubtitleStyleStore& styles = SubtitleStyleStore::shared();
    // The loop is handed over only when asked for; otherwise it is empty. The finished request is
    // captured by value in the work below, so it outlives this method.
    BurnedInExporter::Request job{.source = *project.videoURL(),
                                  .entries = project.entries(),
                                  .style = styles.style(),
                                  .margins = styles.marginRule(),
                                  .output = *output,
                                  .preset = preset,
                                  .loop = loopOnly ? project.loopRegion() : std::nullopt,
                                  .separateAudio = context_.player.externalAudioURL(),
                                  .watermark = watermark,
                                  .stillRate = FrameRate::fromDecimal(project.ataaProfile().fps)};
    // Shared by the work and the progress pointer, so the exporter lives until both have let go of
    // it.
    auto exporter = std::make_shared<BurnedInExporter>(renderers_.overlays);
    startMovie(burnedIn_, progressOf(exporter), [exporter, job] { return exporter->run(job); },
               Localizer::text(loopOnly ? "notification.videoExportedLoop" : "notification.videoExported"));
}

void VideoExportCommands::exportProResOverlay() {
    const SubtitleProject& project = context_.project;
    // Whether a loop is offered is settled before the dialog opens, and the same answer is used
    // again when the choice is read.
    const OverlayMovieForm form{OverlayResolutions::forSource(context_.player.videoNaturalSize()),
                                hasUsableLoop(), SubtitleExportCommands(context_).defaultExportName("mov")};
    const auto choice = overlayDialog_.askMovie(form);
    if (!choice) return;

    const SubtitleStyleStore& styles = SubtitleStyleStore::shared();
    ProResOverlayExporter::Options options{.entries = project.entries(),
                                           .style = styles.style(),
                                           .margins = styles.marginRule(),
                                           .width = static_cast<double>(choice->size.width),
                                           .height = static_cast<double>(choice->size.height),
                                           .output = choice->file,
                                           .codec = choice->codec};
    const auto detected = context_.player.detectedFPS();
    // The rate found in the media wins when it is above 0; otherwise the profile's rate is used.
    // With no detected rate and a profile at 25, the overlay gets 25.
    options.fps = detected && *detected > 0 ? *detected : project.ataaProfile().fps;
    // Testing the form's answer as well as the choice ensures that the loop region was present and
    // long enough before it is dereferenced. A loop from 10 to 14 gives a start of 10 and a
    // duration of 4.
    if (choice->loopOnly && form.offersLoop) {
        options.startTime = project.loopRegion()->start;
        options.duration = project.loopRegion()->end - project.loopRegion()->start;
    } else {
        // Without a loop the start time keeps its default, and the length is worked out from both
        // the media and the subtitles.
        options.duration = ProResOverlayExporter::wholeDuration(context_.player.duration(), project.entries());
    }
    auto exporter = std::make_shared<ProResOverlayExporter>(renderers_.overlays);
    startMovie(overlayMovie_, progressOf(exporter), [exporter, options] { return exporter->run(options); },
               Localizer::text("notification.proResExported"));
}

// A movie's failure stays in its sheet; a success is also told in a note; a cancel ends silently.
void VideoExportCommands::startMovie(ExportJobSlot& slot, std::shared_ptr<ExportProgress> progress,
                                     std::function<Outcome()> work, std::string successTitle) {
    // The callback keeps a reference to the slot, which must therefore outlive the job; the slots
    // passed in are members of this object. The title is captured by value because the parameter
    // is gone when the job ends.
    slot.start(std::make_unique<ExportJob>(
        std::move(progress), std::move(work), [this, &slot, successTitle](const Outcome& outcome) {
            ExportJob& job = *slot.job();
            // A cancelled job reaches neither branch, so it leaves no note and no error. The error
            // text is set before jobStopped(), which is called on all three paths.
            if (outcome)
                context_.notifier.post(successTitle);
            else if (!job.isCancelled())
                job.setError(exportErrorText(outcome.error()));
            slot.jobStopped();
        }));
}

std::vector<SubtitleEntry> VideoExportCommands::tiffEntries() const {
    const auto selected = context_.selectedIndices();
    const auto& entries = context_.project.entries();
    // No selection means the whole list, not an empty export.
    if (selected.empty()) return entries;
    std::vector<SubtitleEntry> chosen;
    for (std::size_t index : selected)
        chosen.push_back(entries[index]);
    return chosen;
}

// The pictures are written on a worker too: a 4K export is thousands of large pictures.
void VideoExportCommands::exportTIFFOverlays() {
    const auto choice = overlayDialog_.askTIFF(OverlayResolutions::forSource(context_.player.videoNaturalSize()));
    if (!choice) return;
    const SubtitleStyleStore& styles = SubtitleStyleStore::shared();
    // The dialog asks for separate pictures while the writer wants to know whether to composite,
    // hence the negation.
    const TIFFOverlayExporter::Options options{.entries = tiffEntries(),
                                               .style = styles.style(),
                                               .margins = styles.marginRule(),
                                               .width = static_cast<double>(choice->size.width),
                                               .height = static_cast<double>(choice->size.height),
                                               .outputDirectory = choice->folder,
                                               .composite = !choice->separate};
    auto progress = std::make_shared<ExportProgress>();
    // An Outcome carries no value on success, so the file count travels from the work to the
    // callback in this shared integer. It stays 0 unless the writer succeeds.
    auto written = std::make_shared<int>(0);
    // The writer function is copied into the lambda, so the worker does not reach back into this
    // object for it.
    auto work = [write = renderers_.writeTIFF, options, progress, written]() -> Outcome {
        auto result = write(options, *progress);
        if (!result) return Platform::fail(result.error());
        *written = result->filesWritten;
        return {};
    };
    tiffOverlays_.start(std::make_unique<ExportJob>(progress, std::move(work), [this, written](const Outcome& outcome) {
        // The cancel flag is read before close(), since the slot's job is not to be counted on
        // afterwards.
        const bool cancelled = tiffOverlays_.job()->isCancelled();
        tiffOverlays_.close();
        // The sheet is already closed at this point, so a failure is told in a note, unlike a
        // movie's, which stays in its sheet. The error's detail is passed along only when there is
        // one.
        if (outcome)
            context_.notifier.post(Localizer::text("notification.tiffExported") + " (" + std::to_string(*written) + ")");
        else if (!cancelled)
            context_.notifier.post(Localizer::text(outcome.error()),
                                   outcome.error().detail.empty() ? std::nullopt
                                                                  : std::optional(outcome.error().detail),
                                   AppNote::Kind::error);
    }));
}

} // namespace Shotmark
