// Opening a project of 10,000 subtitles to a drawn document window, offscreen: the file read and
// decoded, the window built, shown (its set-up validates every subtitle) and painted once whole.
// Goal: under 1 s. Prints each run and the median.
#include "WindowBench.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/window/ContentView.h"
#include "Shotmark/window/DocumentWindow.h"

#include "Platform/UndoManager.h"

#include <QApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

using namespace Shotmark;

namespace {

constexpr std::size_t subtitleCount = 10000;
constexpr int runs = 7;

const std::vector<std::vector<std::string>> sampleLines{
    {"Je suis all\u00e9 au march\u00e9 ce matin", "et j'ai achet\u00e9 des pommes."},
    {"Tu crois qu'il viendra ce soir ?"},
    {"- Tu viens ?", "- J'arrive."},
    {"Nous avons attendu toute la nuit devant la porte.", "Personne n'est venu."},
};

std::filesystem::path writeProject(const std::filesystem::path& folder) {
    SubtitleProject project;
    std::vector<SubtitleEntry> entries;
    for (std::size_t i = 0; i < subtitleCount; ++i) {
        auto entry = SubtitleEntry::blank(static_cast<std::int64_t>(i + 1), i * 3.0, i * 3.0 + 2.2);
        entry.lines = sampleLines[i % sampleLines.size()];
        entries.push_back(entry);
    }
    project.setEntries(std::move(entries));
    const auto file = folder / "bench.shotmark";
    if (!project.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
        std::exit(1);
    }
    return file;
}

double openToDrawnWindow(const std::filesystem::path& file, AIServices& ai) {
    const auto start = std::chrono::steady_clock::now();
    auto opened = SubtitleProject::open(file);
    if (!opened) {
        std::fprintf(stderr, "cannot open the project\n");
        std::exit(1);
    }
    auto* content =
        new ContentView(std::move(opened.value()), file, std::make_shared<Platform::UndoManager>(), ai);
    DocumentWindow window(content);
    window.show();
    QApplication::processEvents();
    // One whole frame of the window, as the screen would get it.
    const QImage frame = window.grab().toImage();
    const auto end = std::chrono::steady_clock::now();
    if (frame.isNull()) std::exit(1);
    return std::chrono::duration<double>(end - start).count();
}

} // namespace

int main(int argc, char** argv) {
    WindowBench bench(argc, argv, "shotmark-bench-window");
    const auto file = writeProject(bench.folder());

    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i) {
        seconds.push_back(openToDrawnWindow(file, bench.ai()));
        std::printf("open %zu subtitles to a drawn window, run %d: %.3f s\n", subtitleCount, i + 1,
                    seconds.back());
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("open %zu subtitles to a drawn window: median %.3f s, best %.3f s (goal under 1 s)\n",
                subtitleCount, seconds[seconds.size() / 2], seconds.front());
    return 0;
}
