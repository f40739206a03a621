// Opening a project of 100,000 subtitles to a drawn document window, offscreen: the file read and
// decoded, the window built (every subtitle validated on a worker meanwhile), shown (its set-up takes
// the validation's results) and painted once whole. Goal: under 1 s, with the ids the program makes
// and with ids crafted so that a hash without a key gives them all one value (a file of 10,000 of
// those once took 20 s to validate, one of 100,000 did not open in 5 minutes).
// Then, in a shown window of 200,000 subtitles, select all and clear the selection, each to a drawn
// window. Goal: under 0.1 s of the main thread's processor time each. Prints each run and the median.
#include "WindowBench.h"

#include "Shotmark/commands/EditingCommands.h"
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/window/ContentView.h"
#include "Shotmark/window/DocumentWindow.h"

#include "Platform/UndoManager.h"

#include "tests/support/CraftedIds.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

using namespace Shotmark;

namespace {

constexpr std::size_t openedCount = 100000;
constexpr std::size_t selectedCount = 200000;
constexpr int runs = 5;

const std::vector<std::vector<std::string>> sampleLines{
    {"Je suis all\u00e9 au march\u00e9 ce matin", "et j'ai achet\u00e9 des pommes."},
    {"Tu crois qu'il viendra ce soir ?"},
    {"- Tu viens ?", "- J'arrive."},
    {"Nous avons attendu toute la nuit devant la porte.", "Personne n'est venu."},
};

struct IdShape {
    const char* name;
    bool crafted;
};
constexpr IdShape randomIds{"random ids", false};
constexpr IdShape craftedIds{"ids of one unkeyed hash", true};

std::shared_ptr<SubtitleProject> sampleProject(std::size_t count, IdShape shape = randomIds) {
    auto project = std::make_shared<SubtitleProject>();
    const auto crafted = shape.crafted ? TestSupport::idsOfOneUnkeyedHash(count) : std::vector<Platform::Uuid>{};
    std::vector<SubtitleEntry> entries;
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        auto entry = SubtitleEntry::blank(static_cast<std::int64_t>(i + 1), i * 3.0, i * 3.0 + 2.2);
        entry.lines = sampleLines[i % sampleLines.size()];
        if (shape.crafted) entry.id = crafted[i];
        entries.push_back(entry);
    }
    project->setEntries(std::move(entries));
    return project;
}

std::filesystem::path writeProject(const std::filesystem::path& folder, IdShape shape) {
    const auto file = folder / (std::string(shape.crafted ? "crafted" : "random") + ".shotmark");
    if (!sampleProject(openedCount, shape)->save(file)) {
        std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
        std::exit(1);
    }
    return file;
}

double seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct OpenTimes {
    double reading = 0;
    double whole = 0;
};

// One whole frame of the window, as the screen would get it.
void drawWhole(DocumentWindow& window) {
    QApplication::processEvents();
    if (window.grab().toImage().isNull()) std::exit(1);
}

OpenTimes openToDrawnWindow(const std::filesystem::path& file, AIServices& ai) {
    const auto start = std::chrono::steady_clock::now();
    auto opened = SubtitleProject::open(file);
    if (!opened) {
        std::fprintf(stderr, "cannot open the project\n");
        std::exit(1);
    }
    const auto read = std::chrono::steady_clock::now();
    auto* content =
        new ContentView(std::move(opened.value()), file, std::make_shared<Platform::UndoManager>(), ai);
    DocumentWindow window(content);
    window.show();
    drawWhole(window);
    const auto end = std::chrono::steady_clock::now();
    return {seconds(read - start), seconds(end - start)};
}

double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

void measureOpening(const std::filesystem::path& folder, IdShape shape, AIServices& ai) {
    const auto file = writeProject(folder, shape);
    std::vector<double> wholes;
    std::vector<double> readings;
    for (int i = 0; i < runs; ++i) {
        const auto times = openToDrawnWindow(file, ai);
        wholes.push_back(times.whole);
        readings.push_back(times.reading);
        std::printf("open %zu subtitles (%s) to a drawn window, run %d: %.3f s (reading %.3f s)\n",
                    openedCount, shape.name, i + 1, times.whole, times.reading);
    }
    std::printf("open %zu subtitles (%s) to a drawn window: median %.3f s, of which reading %.3f s (goal "
                "under 1 s)\n",
                openedCount, shape.name, median(wholes), median(readings));
}

// The main thread's processor time from the step to the window drawn after it.
double mainThreadSeconds(DocumentWindow& window, const std::function<void()>& step) {
    const double start = threadCpuSeconds();
    step();
    drawWhole(window);
    return threadCpuSeconds() - start;
}

void measureSelection(AIServices& ai) {
    auto* content = new ContentView(sampleProject(selectedCount), std::nullopt,
                                    std::make_shared<Platform::UndoManager>(), ai);
    DocumentWindow window(content);
    window.show();
    drawWhole(window);
    std::vector<double> selecting;
    std::vector<double> clearing;
    for (int i = 0; i < runs; ++i) {
        selecting.push_back(
            mainThreadSeconds(window, [content] { content->commands().editing.selectAll(); }));
        clearing.push_back(
            mainThreadSeconds(window, [content] { content->windowState().setSelectedIDs({}); }));
        std::printf("select all / clear, %zu subtitles, run %d: %.3f s / %.3f s of the main thread\n",
                    selectedCount, i + 1, selecting.back(), clearing.back());
    }
    std::printf("select all, %zu subtitles: median %.3f s of the main thread (goal under 0.1 s)\n",
                selectedCount, median(selecting));
    std::printf("clear the selection, %zu subtitles: median %.3f s of the main thread (goal under 0.1 s)\n",
                selectedCount, median(clearing));
}

} // namespace

int main(int argc, char** argv) {
    WindowBench bench(argc, argv, "shotmark-bench-window");
    measureOpening(bench.folder(), randomIds, bench.ai());
    measureSelection(bench.ai());
    measureOpening(bench.folder(), craftedIds, bench.ai());
    return 0;
}
