// The list offscreen: one scroll frame with 10,000 subtitles (offset moved, rows re-bound, viewport
// drawn into an image; goal p95 under 8 ms) and one keystroke in a card to the repainted card with
// its subtitle and neighbours validated again, with 10,000 and with 100,000 subtitles (goal p95 under
// 4 ms for both: an edit of one subtitle costs the same whatever the length of the list), and the
// list handed a selection of all its 200,000 subtitles, then none, each to its drawn viewport (goal
// under 0.1 s of the main thread each).
#include "Shotmark/list/LineEditorRow.h"
#include "Shotmark/list/SpellCheckedTextField.h"
#include "Shotmark/list/SubtitleEntryRow.h"
#include "Shotmark/list/SubtitleListView.h"
#include "Shotmark/list/SubtitleRowItem.h"

#include "Shotmark/windowmodel/SubtitleSelection.h"
#include "Shotmark/windowmodel/ValidationCaches.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Clock.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

using namespace Shotmark;

namespace {

const std::vector<std::vector<std::string>> sampleLines{
    {"Je suis all\u00e9 au march\u00e9 ce matin", "et j'ai achet\u00e9 des pommes."},
    {"Tu crois qu'il viendra ce soir ?"},
    {"- Tu viens ?", "- J'arrive."},
    {"Nous avons attendu toute la nuit devant la porte.", "Personne n'est venu."},
};

// Members are built in this order and destroyed in reverse: the undo and the caches need the
// scheduler, which needs the clock, and the view goes before the project and caches it reads. The
// constructor validates the filled project before it hands the list its first inputs.
struct Fixture {
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    std::shared_ptr<SubtitleProject> project = std::make_shared<SubtitleProject>();
    UndoCoordinator undo{scheduler};
    ValidationCaches caches{*project, [] { return std::optional<double>(); }, scheduler};
    SubtitleListView view{*project, &undo};
    SubtitleListActions actions;

    explicit Fixture(std::size_t subtitleCount) {
        std::vector<SubtitleEntry> entries;
        for (std::size_t i = 0; i < subtitleCount; ++i) {
            // Each subtitle starts 3 s after the one before and lasts 2.2 s, which leaves a gap of
            // 0.8 s: index 1 runs from 3.0 to 5.2 and index 2 starts at 6.0.
            auto entry = SubtitleEntry::blank(static_cast<std::int64_t>(i + 1), i * 3.0, i * 3.0 + 2.2);
            entry.lines = sampleLines[i % sampleLines.size()];
            entries.push_back(entry);
        }
        project->setEntries(entries);
        undo.setProject(project);
        caches.revalidateAll();
        // The callback holds `this`, so a fixture must stay at the address where it was built.
        actions.onTextEdit = [this](std::int64_t index) { caches.runPartialValidation(index); };
        view.resize(860, 1000);
        view.show();
        refresh();
        // Handles the events that showing and filling the list left queued, so that they don't
        // fall into the first timed sample.
        QApplication::processEvents();
    }
    // The window hands the list its inputs again after every change.
    void refresh(SubtitleSelection selection = {}) {
        SubtitleListModel::Inputs inputs;
        inputs.entries = project->sharedEntries();
        inputs.selectedIDs = std::move(selection);
        // A pointer to the caches' own results, not a copy, so the caches have to live as long as
        // the view may read them.
        inputs.validations = &caches.validations();
        inputs.profile = project->ataaProfile();
        view.setInputs(SubtitleListModel(inputs), actions);
    }
};

double milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// All threads of the process: the raster engine may hand parts of a frame to its thread pool.
double processCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Sorts its own copy, so the caller's samples keep their order. The index is rounded down: 1,200
// samples at 0.95 give 1,139.05, hence index 1,139, and 9 samples at 0.5 give index 4, the middle
// one. The samples must not be empty, as size() - 1 would wrap round.
double percentile(std::vector<double> samples, double fraction) {
    std::sort(samples.begin(), samples.end());
    return samples[static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1))];
}

void scrollFrames(Fixture& fixture) {
    QImage frame(fixture.view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> samples;
    std::vector<double> layouts;
    double offset = 0;
    const double cpuStart = processCpuMilliseconds();
    for (int i = 0; i < 1200; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // A smooth scroll of about 1,100 points per second at 60 frames per second.
        offset += 18.7;
        fixture.view.setOffset(offset);
        // Taken from the same start as the whole frame below, so the re-binding time is a part of
        // the frame's sample and not an addition to it.
        layouts.push_back(milliseconds(std::chrono::steady_clock::now() - start));
        QPainter painter(&frame);
        fixture.view.viewport()->render(&painter);
        painter.end();
        samples.push_back(milliseconds(std::chrono::steady_clock::now() - start));
    }
    const double cpuPerFrame = (processCpuMilliseconds() - cpuStart) / static_cast<double>(samples.size());
    std::printf("  of which re-binding rows: p50 %.2f ms, p95 %.2f ms\n", percentile(layouts, 0.5),
                percentile(layouts, 0.95));
    std::printf("  processor time of the whole process per frame (steadier on a loaded machine): %.2f ms\n",
                cpuPerFrame);
    std::printf(
        "list scroll frame, 10,000 subtitles: p50 %.2f ms, p95 %.2f ms (goal p95 < 8 ms), %zu cards\n",
        percentile(samples, 0.5), percentile(samples, 0.95), fixture.view.poolSize());
}

void keystrokes(Fixture& fixture) {
    // With 10,000 subtitles this is index 5,000 and with 100,000 it is index 50,000. Both are
    // multiples of four, the number of sample texts, so both runs type into the same text and
    // their figures can be compared.
    const auto& edited = fixture.project->entries()[fixture.project->entries().size() / 2];
    fixture.view.setOffset(*fixture.view.offsetShowing(edited.id, 0.5));
    auto* row = fixture.view.rowFor(edited.id);
    auto* field = row->card()->line1Row()->field();
    QImage image(row->size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> samples;
    std::vector<double> typed;
    for (int i = 0; i < 200; ++i) {
        const auto start = std::chrono::steady_clock::now();
        // Even turns type a letter and odd ones delete it, so the line is at most one character
        // longer than at the start and each pair of strokes leaves the text as it was.
        QTest::keyClick(field, i % 2 == 0 ? Qt::Key_A : Qt::Key_Backspace);
        typed.push_back(milliseconds(std::chrono::steady_clock::now() - start));
        fixture.refresh();
        QPainter painter(&image);
        row->render(&painter);
        painter.end();
        samples.push_back(milliseconds(std::chrono::steady_clock::now() - start));
    }
    std::printf("  of which the keystroke, the card's own update and the validation: p50 %.2f ms\n",
                percentile(typed, 0.5));
    std::printf(
        "keystroke to repainted card and re-validated neighbours, %zu subtitles: p50 %.2f ms, p95 %.2f "
        "ms (goal p95 < 4 ms)\n",
        fixture.project->entries().size(), percentile(samples, 0.5), percentile(samples, 0.95));
}

// Counts the calling thread alone, so work on other threads and time spent waiting are left out,
// unlike processCpuMilliseconds, which adds up the threads.
double threadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// The main thread's processor time from the new inputs to the drawn viewport.
double selectionFrame(Fixture& fixture, SubtitleSelection selection) {
    QImage frame(fixture.view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    // The image and the selection, passed by value, are ready before the clock starts, so making
    // them costs the figure nothing.
    const double start = threadCpuMilliseconds();
    fixture.refresh(std::move(selection));
    QPainter painter(&frame);
    fixture.view.viewport()->render(&painter);
    painter.end();
    return threadCpuMilliseconds() - start;
}

void selectAllAndClear(Fixture& fixture) {
    std::vector<Platform::Uuid> ids;
    for (const auto& entry : fixture.project->entries())
        ids.push_back(entry.id);
    const SubtitleSelection all(std::move(ids));
    std::vector<double> selecting;
    std::vector<double> clearing;
    // All and none take turns, so each call hands over a selection that differs from the one
    // shown. With nine samples the median is the fifth smallest.
    for (int i = 0; i < 9; ++i) {
        selecting.push_back(selectionFrame(fixture, all));
        clearing.push_back(selectionFrame(fixture, {}));
    }
    const auto count = fixture.project->entries().size();
    std::printf("list shows all %zu subtitles selected: p50 %.2f ms of the main thread (goal < 100 ms)\n",
                count, percentile(selecting, 0.5));
    std::printf("list shows none of %zu subtitles selected: p50 %.2f ms of the main thread (goal < 100 ms)\n",
                count, percentile(clearing, 0.5));
}

} // namespace

int main(int argc, char** argv) {
    // The 0 keeps a platform already set in the environment. This has to come before QApplication,
    // which picks its platform when it is built.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    {
        Fixture fixture(10000);
        scrollFrames(fixture);
        keystrokes(fixture);
    }
    {
        Fixture large(100000);
        keystrokes(large);
    }
    Fixture largest(200000);
    selectAllAndClear(largest);
    return 0;
}
