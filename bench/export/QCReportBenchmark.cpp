// The quality-control report of a 10,000-subtitle project: with 2,000 findings, statistics, the HTML
// document and the A4 PDF (goal: under 2 s); with 20,000 findings on plain French lines and on lines
// with markup and Hebrew and Arabic text (goal: under 10 s each).
#include "Shotmark/export/QCReportHTML.h"
#include "Shotmark/export/QCReportPDFPrinter.h"
#include "Shotmark/export/QCReportPrintableHTML.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>

using namespace Shotmark;
using namespace Shotmark::QCReportGenerator;

namespace {

// Takes the strings by value and moves them in, so literals and temporaries are not copied again.
ATAAIssue finding(ATAAIssue::Level level, std::string message, std::string key) {
    ATAAIssue issue;
    issue.level = level;
    issue.message = std::move(message);
    issue.key = std::move(key);
    return issue;
}

using Lines = std::vector<std::string>;

const Lines frenchLines{"Je ne sais pas si tu te souviens de moi,", "on s'est vus l'\u00e9t\u00e9 dernier."};
// Each line sets right-to-left words beside French ones: Hebrew inside an italic tag, then Arabic
// around a bold tag with an {\an8} override. One line therefore has to deal with markup and a
// change of direction together.
const Lines mixedScriptLines{"<i>\u05e9\u05dc\u05d5\u05dd, \u05de\u05d4 \u05e9\u05dc\u05d5\u05de\u05da?</i> "
                             "dit-il",
                             "\u0645\u0631\u062d\u0628\u0627 <b>\u0643\u064a\u0641 \u062d\u0627\u0644\u0643</b> "
                             "{\\an8} ce soir"};

// One error and one warning, so the findings of a project number twice its flagged subtitles.
ATAAValidation twoFindings() {
    return ATAAValidation({finding(ATAAIssue::Level::error, "Vitesse de lecture trop \u00e9lev\u00e9e : 19.2 c/s",
                                   "cpsHigh"),
                           finding(ATAAIssue::Level::warning, "Points de suspension", "threeDots")});
}

// 10,000 subtitles; every `findingsEvery`-th has two findings; every 25th has a note.
ReportData makeProject(int findingsEvery, const Lines& lines) {
    ReportData project;
    project.projectName = "Long m\u00e9trage";
    project.profileName = "Netflix";
    project.cutPointCount = 1500;
    // Subtitles start 3 s apart, so this ends just past the last one, which runs from 29,997 s to
    // 29,999.2 s.
    project.videoDuration = 10000.0 * 3.0;
    for (int index = 0; index < 10000; ++index) {
        SubtitleEntry entry;
        entry.position = index + 1;
        entry.timeStart = index * 3.0;
        entry.timeEnd = index * 3.0 + 2.2;
        entry.lines = lines;
        if (index % 25 == 0) entry.note = "V\u00e9rifier le nom propre";
        // Needs the entry's id, so it must come before the entry is moved from below. A subtitle
        // without findings still gets an empty validation.
        project.validations[entry.id] = index % findingsEvery == 0 ? twoFindings() : ATAAValidation();
        project.entries.push_back(std::move(entry));
    }
    return project;
}

// Built on the first call and kept until exit, so the benchmarks that use it share one project.
// Indexes 0, 5, 10 and so on are flagged: 2,000 subtitles with two findings each.
const ReportData& largeProject() {
    static const ReportData data = makeProject(5, frenchLines);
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

// Prints the same data in each iteration with one printer and a fresh progress object. A failed
// print marks the run with an error and records a size of 0, so the missing result is not
// dereferenced. The goal is only reported beside the time, not enforced: 2 s shows as 2000.
void printReport(benchmark::State& state, const ReportData& data, double goalSeconds) {
    QCReportPDFPrinter printer;
    for (auto _ : state) {
        ExportProgress progress;
        const auto bytes = printer.generatePDF(data, progress);
        if (!bytes.ok()) state.SkipWithError("no PDF");
        state.counters["pdf_bytes"] = static_cast<double>(bytes.ok() ? bytes->size() : 0);
    }
    state.counters["goal_ms"] = goalSeconds * 1000;
}

void pdf(benchmark::State& state) {
    printReport(state, largeProject(), 2);
}
BENCHMARK(pdf)->Unit(benchmark::kMillisecond)->Iterations(2);

// The project is built as an argument, before the timed loop starts, so only the printing is
// measured. With findingsEvery at 1, all 10,000 subtitles are flagged, which gives 20,000
// findings.
void pdf20000FindingsFrench(benchmark::State& state) {
    printReport(state, makeProject(1, frenchLines), 10);
}
BENCHMARK(pdf20000FindingsFrench)->Unit(benchmark::kMillisecond)->Iterations(1);

void pdf20000FindingsMixedScripts(benchmark::State& state) {
    printReport(state, makeProject(1, mixedScriptLines), 10);
}
BENCHMARK(pdf20000FindingsMixedScripts)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
    // Must precede the application object, which picks its platform plugin when constructed. The
    // final 0 keeps a platform already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
