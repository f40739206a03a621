// Importing a 1 MB TTML document of 20,000 paragraphs of 2 ms each (38 s of timeline, all in view)
// into a shown document window, offscreen: the import itself, the events it queues, the first
// redrawn frame, then the deferred validation and the frame after it. Goal: under 2 s of work from
// the import to a redrawn, answering window. Prints each step of every run and the median total.
#include "WindowBench.h"

#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/window/ContentView.h"
#include "Shotmark/window/DocumentWindow.h"

#include "Platform/UndoManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

using namespace Shotmark;

namespace {

constexpr int paragraphCount = 20000;
constexpr int runs = 3;
// Longer than every debounce of the window (validation waits 0.3 s after a change).
constexpr int settleMilliseconds = 600;

std::string clock(double seconds) {
    char text[32];
    const auto millis = static_cast<long long>(seconds * 1000 + 0.5);
    std::snprintf(text, sizeof text, "00:%02lld:%02lld.%03lld", millis / 60000, millis / 1000 % 60,
                  millis % 1000);
    return text;
}

std::filesystem::path writeDocument(const std::filesystem::path& folder) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<tt xmlns=\"http://www.w3.org/ns/ttml\"><body><div>\n";
    for (int i = 0; i < paragraphCount; ++i) {
        const double start = i * 0.0019;
        text += "<p begin=\"" + clock(start) + "\" end=\"" + clock(start + 0.002) + "\">Ligne " +
                std::to_string(i) + "</p>\n";
    }
    text += "</div></body></tt>\n";
    const auto file = folder / "dense.ttml";
    std::ofstream(file, std::ios::binary) << text;
    std::printf("document: %d paragraphs, %.2f MB\n", paragraphCount, static_cast<double>(text.size()) / 1e6);
    return file;
}

double since(QElapsedTimer& timer) {
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    timer.restart();
    return seconds;
}

// Runs the event loop for `milliseconds`, returning only the time spent in handlers.
double busyTimeWhileSettling(int milliseconds) {
    double busy = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        QElapsedTimer timer;
        timer.start();
        QApplication::processEvents();
        busy += since(timer);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return busy;
}

double importToAnsweringWindow(const std::filesystem::path& document, AIServices& ai) {
    auto* content = new ContentView(std::make_shared<SubtitleProject>(), std::nullopt,
                                    std::make_shared<Platform::UndoManager>(), ai);
    DocumentWindow window(content);
    window.resize(1600, 1000);
    window.show();
    busyTimeWhileSettling(settleMilliseconds);
    (void)window.grab();

    QElapsedTimer timer;
    timer.start();
    content->commands().subtitleImport.importFile(document);
    const double import = since(timer);
    QApplication::processEvents();
    const double queued = since(timer);
    (void)window.grab();
    const double firstFrame = since(timer);
    const double settling = busyTimeWhileSettling(settleMilliseconds);
    timer.restart();
    (void)window.grab();
    const double lastFrame = since(timer);
    const double total = import + queued + firstFrame + settling + lastFrame;
    std::printf(
        "%zu subtitles: import %.3f s, queued events %.3f s, first frame %.3f s, deferred work %.3f s, "
        "frame after it %.3f s: total %.3f s\n",
        content->project().entries().size(), import, queued, firstFrame, settling, lastFrame, total);
    return total;
}

} // namespace

int main(int argc, char** argv) {
    WindowBench bench(argc, argv, "shotmark-bench-import");
    const auto document = writeDocument(bench.folder());

    std::vector<double> seconds;
    for (int i = 0; i < runs; ++i)
        seconds.push_back(importToAnsweringWindow(document, bench.ai()));
    std::sort(seconds.begin(), seconds.end());
    std::printf("import of a 1 MB TTML of %d subtitles to a redrawn window: median %.3f s (goal under 2 s)\n",
                paragraphCount, seconds[seconds.size() / 2]);
    return 0;
}
