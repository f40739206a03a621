// The quality-control report of a 10,000-subtitle project with 2,000 violations: statistics, the
// HTML document, and the A4 PDF (goal: under 2 s).
#include "Shotmark/export/QCReportHTML.h"
#include "Shotmark/export/QCReportPDFPrinter.h"
#include "Shotmark/export/QCReportPrintableHTML.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>

using namespace Shotmark;
using namespace Shotmark::QCReportGenerator;

namespace {

ATAAIssue finding(ATAAIssue::Level level, std::string message, std::string key) {
    ATAAIssue issue;
    issue.level = level;
    issue.message = std::move(message);
    issue.key = std::move(key);
    return issue;
}

// Every fifth subtitle has findings; every 25th has a note.
const ReportData& largeProject() {
    static const ReportData data = [] {
        ReportData project;
        project.projectName = "Long m\u00e9trage";
        project.profileName = "Netflix";
        project.cutPointCount = 1500;
        project.videoDuration = 10000.0 * 3.0;
        for (int index = 0; index < 10000; ++index) {
            SubtitleEntry entry;
            entry.position = index + 1;
            entry.timeStart = index * 3.0;
            entry.timeEnd = index * 3.0 + 2.2;
            entry.lines = {"Je ne sais pas si tu te souviens de moi,",
                           "on s'est vus l'\u00e9t\u00e9 dernier."};
            if (index % 25 == 0) entry.note = "V\u00e9rifier le nom propre";
            if (index % 5 == 0) {
                project.validations[entry.id] =
                    ATAAValidation({finding(ATAAIssue::Level::error,
                                            "Vitesse de lecture trop \u00e9lev\u00e9e : 19.2 c/s", "cpsHigh"),
                                    finding(ATAAIssue::Level::warning, "Points de suspension", "threeDots")});
            } else {
                project.validations[entry.id] = ATAAValidation();
            }
            project.entries.push_back(std::move(entry));
        }
        return project;
    }();
    return data;
}

void statistics(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(computeStats(largeProject()));
}
BENCHMARK(statistics)->Unit(benchmark::kMillisecond);

void htmlDocument(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(makeHTML(largeProject()));
}
BENCHMARK(htmlDocument)->Unit(benchmark::kMillisecond);

void pdf(benchmark::State& state) {
    QCReportPDFPrinter printer;
    for (auto _ : state) {
        const auto bytes = printer.generatePDF(largeProject());
        if (!bytes.ok()) state.SkipWithError("no PDF");
        state.counters["pdf_bytes"] = static_cast<double>(bytes.ok() ? bytes->size() : 0);
    }
}
BENCHMARK(pdf)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
