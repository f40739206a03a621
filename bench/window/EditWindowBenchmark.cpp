// One change among many subtitles in a shown document window, offscreen, bound to the Qt event loop
// as the program is: the release of a drag of one subtitle in the lane, the undo of that drag, and a
// keystroke in one subtitle's text, each until the window has taken the change (its deferred
// validation landed and drawn). Per change: the step itself (the event and what it queued), the
// longest event-loop step after it, and all the main thread's processor time. Goals at 200,000
// subtitles: each under 16 ms (a frame). Then a video attached to the window of 200,000 subtitles, as
// File > Open Video... does, until its player, waveform and timeline have settled: the longest
// event-loop step, which leaves the window unpainted, beside the same with 5,000.
#include "BenchMedia.h"
#include "MiniatureWindow.h"
#include "WindowBench.h"

#include "Shotmark/commands/MediaCommands.h"
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/list/SubtitleEntryBinding.h"
#include "Shotmark/shell/QtEventLoopBinding.h"
#include "Shotmark/timeline/CombinedTimelineLane.h"
#include "Shotmark/timeline/TimelineContainerView.h"
#include "Shotmark/window/ContentView.h"
#include "Shotmark/window/DocumentWindow.h"
#include "Shotmark/window/WindowTimeline.h"
#include "Shotmark/windowmodel/ValidationCaches.h"

#include "Platform/UndoManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

using namespace Shotmark;

namespace {

constexpr int rounds = 5;
// Longer than every debounce of the window (validation waits 0.3 s after a change), and than a
// full validation pass on its worker.
constexpr int settleMilliseconds = 1500;
// A video loads, probes and has its waveform analysed on workers meanwhile.
constexpr int videoSettleMilliseconds = 8000;

std::shared_ptr<SubtitleProject> projectOf(int count) {
    auto project = std::make_shared<SubtitleProject>();
    project->setEntries(Shotmark::Testing::filmEntries(count));
    return project;
}

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double timed(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

struct Cost {
    double step = 0;
    double longestAfter = 0;
    double mainThread = 0;
};

// The change and the events it queued, then the event loop until every debounce has fired and the
// workers' results have landed.
Cost costOf(const std::function<void()>& change, int settle = settleMilliseconds) {
    Cost cost;
    const double processorStart = threadMilliseconds();
    cost.step = timed([&] {
        change();
        QApplication::processEvents();
    });
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(settle);
    while (std::chrono::steady_clock::now() < end) {
        cost.longestAfter = std::max(cost.longestAfter, timed([] { QApplication::processEvents(); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    cost.mainThread = threadMilliseconds() - processorStart;
    return cost;
}

Cost median(std::vector<Cost> costs) {
    const auto middle = [&](double Cost::*field) {
        std::sort(costs.begin(), costs.end(),
                  [&](const Cost& a, const Cost& b) { return a.*field < b.*field; });
        return costs[costs.size() / 2].*field;
    };
    return {middle(&Cost::step), middle(&Cost::longestAfter), middle(&Cost::mainThread)};
}

void print(int count, const char* what, const Cost& cost) {
    std::printf(
        "%d subtitles, %s: the step %.2f ms, the longest step after it %.2f ms, main thread %.2f ms in "
        "all (goal: each under 16 ms)\n",
        count, what, cost.step, cost.longestAfter, cost.mainThread);
}

// A shown window over `count` subtitles with the lane on the middle one.
class EditedWindow {
public:
    EditedWindow(int count, AIServices& ai)
        : content_(
              new ContentView(projectOf(count), std::nullopt, std::make_shared<Platform::UndoManager>(), ai)),
          window_(content_) {
        window_.resize(1600, 1000);
        window_.show();
        costOf([] {});
        const auto& project = content_->project();
        middle_ = project.entries()[project.entries().size() / 2 + 1].id;
        auto& layout = content_->timeline().view()->layout();
        const auto entry = *project.entry(middle_);
        layout.setScrollOffset(entry.timeStart * layout.pixelsPerSecond() - 200);
        costOf([] {});
    }

    // Drags the middle subtitle by `seconds` and lets go: the release is measured.
    Cost releaseDrag(double seconds) {
        QWidget& lane = content_->timeline().view()->lane();
        const auto& layout = content_->timeline().view()->layout();
        const auto entry = *content_->project().entry(middle_);
        const int y = static_cast<int>(lane.height() * 0.6);
        const QPoint from(
            static_cast<int>((entry.timeStart + 1.0) * layout.pixelsPerSecond() - layout.scrollOffset()), y);
        const QPoint to = from + QPoint(static_cast<int>(seconds * layout.pixelsPerSecond()), 0);
        QTest::mousePress(&lane, Qt::LeftButton, {}, from);
        for (int step = 1; step <= 3; ++step)
            QTest::mouseMove(&lane, from + (to - from) * step / 3);
        QApplication::processEvents();
        return costOf([&] { QTest::mouseRelease(&lane, Qt::LeftButton, {}, to); });
    }
    Cost attachVideo(const std::filesystem::path& video) {
        return costOf([&] { content_->commands().media.loadVideo(video); }, videoSettleMilliseconds);
    }
    Cost undo() {
        return costOf([&] { content_->undoCoordinator().undo(); });
    }
    // One keystroke in the first line of the middle subtitle's card.
    Cost typeInText(int round) {
        auto& validation = content_->validation();
        SubtitleEntryBinding card(
            content_->project(), &content_->undoCoordinator(), middle_,
            [&validation](std::int64_t index) { validation.schedulePartialValidation(index); });
        return costOf([&] { card.setLine1("Réplique éditée " + std::to_string(round)); });
    }

private:
    ContentView* content_;
    DocumentWindow window_;
    Platform::Uuid middle_;
};

void measure(int count, AIServices& ai, const std::optional<std::filesystem::path>& video) {
    EditedWindow window(count, ai);
    std::vector<Cost> releases;
    std::vector<Cost> undos;
    std::vector<Cost> edits;
    for (int round = 0; round < rounds; ++round) {
        releases.push_back(window.releaseDrag(0.4));
        undos.push_back(window.undo());
        edits.push_back(window.typeInText(round));
    }
    print(count, "a drag's release", median(releases));
    print(count, "its undo", median(undos));
    print(count, "a keystroke in one subtitle", median(edits));
    if (video) print(count, "a video attached", window.attachVideo(*video));
}

} // namespace

int main(int argc, char** argv) {
    // Made before the window bench points the cache at its private folder, so that later runs keep it.
    const auto video = Bench::twoHours(Bench::benchMediaFolder());
    WindowBench bench(argc, argv, "shotmark-bench-edit");
    QtEventLoopBinding binding(*QApplication::instance());
    if (!video) std::printf("no video made: the attachment is not measured\n");
    measure(5000, bench.ai(), video);
    measure(200'000, bench.ai(), video);
    return 0;
}
