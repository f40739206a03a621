#pragma once

#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/export/ExportProgress.h"
#include "Shotmark/export/QCReportData.h"
#include "Shotmark/export/QCReportExport.h"

#include "Platform/SerialWorker.h"

#include <memory>

namespace Shotmark {

class ProgressPort;
class QCReportPrinter;

// The quality-control report of the whole project: every subtitle validated afresh against the
// profile, the cuts and the media, printed as a PDF where the user chooses, the outcome told in a
// note. The project is only read. The printing runs on a worker, its progress shown with a cancel
// button; closing the window cancels it and waits for the worker.
class QCReportCommand {
public:
    QCReportCommand(CommandContext& context, QCReportPrinter& printer, ProgressPort& progress)
        : context_(context), printer_(printer), progressPort_(progress) {}
    ~QCReportCommand();
    QCReportCommand(const QCReportCommand&) = delete;
    QCReportCommand& operator=(const QCReportCommand&) = delete;

    void generateQCReport();

    // What the report prints.
    QCReportGenerator::ReportData reportData() const;

private:
    void finish(const std::shared_ptr<ExportProgress>& run, const std::optional<QCReportGenerator::ExportNote>& note);

    CommandContext& context_;
    QCReportPrinter& printer_;
    ProgressPort& progressPort_;
    std::shared_ptr<ExportProgress> running_;
    // Results posted to the main thread after the command is gone find this expired.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Last: destroyed first, so its running job ends before the members it uses.
    Platform::SerialWorker worker_;
};

} // namespace Shotmark
