/*
 * Collects the project's report data, asks where to save it, then prints the PDF on a worker and
 * brings the result back to the main thread. The shared progress object ties these steps together:
 * it carries the cancel request to the printing and tells finish() which run has ended. The worker
 * is given the collected data, not the project, which stays with the main thread.
 */
#include "Shotmark/commands/QCReportCommand.h"

#include "Shotmark/commands/ProgressPort.h"
#include "Shotmark/commands/SubtitleExportCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/export/QCReportExport.h"

#include "Platform/Localizer.h"
#include "Platform/MainQueue.h"

namespace Shotmark {

namespace {

// The last part of the path, so "/clips/scene.mov" gives "scene.mov"; no file stays no name.
std::optional<std::string> fileName(const std::optional<std::filesystem::path>& file) {
    if (!file) return std::nullopt;
    return file->filename().string();
}

} // namespace

QCReportGenerator::ReportData QCReportCommand::reportData() const {
    const SubtitleProject& project = context_.project;
    // An audio-only project has no video, so no video duration.
    std::optional<double> videoDuration;
    // A duration of 0 means that no media is loaded; it is passed on as unknown rather than as a
    // video of no length.
    if (!project.isAudioOnly() && context_.player.duration() > 0.0)
        videoDuration = context_.player.duration();

    QCReportGenerator::ReportData data;
    const auto& projectFile = project.projectFileURL();
    // The name without folder or last extension; a project with no file yet gets the localized
    // "untitled" label.
    data.projectName =
        projectFile ? projectFile->stem().string() : Platform::Localizer::text("label.untitled");
    data.profileName = project.ataaProfile().name;
    data.profile = project.ataaProfile();
    data.entries = project.entries();
    data.validations =
        ATAAValidation::validateAll(project.entries(), project.ataaProfile(), project.isFreeBurnMode(),
                                    videoDuration, project.cutPoints());
    data.aiReviewResults = project.aiReviewResults();
    data.cutPointCount = static_cast<std::int64_t>(project.cutPoints().size());
    data.videoDuration = videoDuration;
    // The video is named when there is one, else the sound file of an audio-only project, else
    // nothing.
    data.videoFileName = fileName(project.videoURL() ? project.videoURL() : project.audioOnlyURL());
    return data;
}

// Only asks for the stop; the wait comes when the worker is destroyed after this body. Without the
// request, that wait could last for the rest of the printing.
QCReportCommand::~QCReportCommand() {
    if (running_) running_->cancel();
}

void QCReportCommand::generateQCReport() {
    // One report at a time; a cancelled one may still be winding down behind the next.
    if (running_ && !running_->isCancelled()) return;
    // Collected before the chooser opens and shared as const, so the worker can read it without
    // touching the project.
    auto data = std::make_shared<const QCReportGenerator::ReportData>(reportData());
    FileChooserRequest request;
    request.title = Platform::Localizer::text("chooser.saveQCReport");
    request.filters = {FileFilter{"PDF", {"pdf"}, {"application/pdf"}}};
    request.kind = FileKind::report;
    request.suggestedName = SubtitleExportCommands(context_).defaultExportName("pdf");
    const auto destination = context_.fileChooser.chooseFileToSave(request);
    // Nothing has been started or shown yet, so a dismissed chooser needs no cleaning up.
    if (!destination) return;
    auto run = std::make_shared<ExportProgress>();
    running_ = run;
    progressPort_.begin(Platform::Localizer::text("qc.generating"), run);
    // The job shares ownership of the progress and the data, but holds the alive flag weakly: a
    // strong hold would keep it from ever expiring while the job or its posted result exists.
    worker_.enqueue([this, run, data, file = *destination, alive = std::weak_ptr<bool>(alive_)](
                        const std::atomic<bool>&) {
        auto note = QCReportGenerator::exportPDF(*data, file, printer_, *run);
        Platform::MainQueue::post([this, run, alive, note = std::move(note)] {
            // Checked before any member is touched, as the command may have gone while the result
            // waited in the queue.
            if (!alive.expired()) finish(run, note);
        });
    });
}

void QCReportCommand::finish(const std::shared_ptr<ExportProgress>& run,
                             const std::optional<QCReportGenerator::ExportNote>& note) {
    // If run A was cancelled and run B started since, A's end finds B here and leaves B's progress
    // on show. A's note, if it has one, is still posted.
    if (running_ == run) {
        running_.reset();
        progressPort_.end();
    }
    if (note) context_.notifier.post(note->title, note->message, note->kind);
}

} // namespace Shotmark
