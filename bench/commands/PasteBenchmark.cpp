// A 10 MB paste of text blocks (about 630,000 subtitles) through a window's commands, headless: the
// document, its undo coordinator and validation, and in-memory ports. Times the longest main-thread
// step while the paste is worked out and lands, then its undo and its redo, each up to the list the
// window's views take (the copy they share), and the memory the paste adds. Goals: no main-thread
// step over 0.1 s while the paste lands; its undo and its redo each under 1 s. The validation's
// deferred pass after the landing is timed apart: it is the window's, not the paste's.
#include "Shotmark/commands/ClipboardCommands.h"
#include "Shotmark/document/SubtitleProject.h"

#include "Platform/MainQueue.h"

#include "tests/Shotmark/commands/HeadlessWindow.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

using namespace Shotmark;
using namespace Shotmark::Testing;

namespace {

// The paste: 10 MB of blocks of one line, apart by an empty line.
constexpr int blockCount = 631945;

std::string blocks() {
    std::string text;
    for (int k = 0; k < blockCount; ++k)
        text += "phrases " + std::to_string(k) + "\n\n";
    return text;
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * 4096.0 / 1e6;
}

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A step's time, and the main thread's processor time in it: on a busy machine the first also
// counts the time the thread waited for a processor.
struct Step {
    double seconds = 0;
    double processorSeconds = 0;

    static Step of(const std::function<void()>& step) {
        const auto start = std::chrono::steady_clock::now();
        const double processorStart = threadSeconds();
        step();
        return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                threadSeconds() - processorStart};
    }
    Step longer(const Step& other) const { return other.seconds > seconds ? other : *this; }
    void print(const char* what, const char* goal) const {
        std::printf("%s: %.3f s, of which the main thread's processor time %.3f s (goal %s)\n", what, seconds,
                    processorSeconds, goal);
    }
};

} // namespace

int main() {
    Platform::MainQueue::markMainThread();
    {
        HeadlessWindow window;
        std::vector<SubtitleEntry> entries;
        for (const double start : {0.0, 2.0})
            entries.push_back(SubtitleEntry::blank(0, start, start + 1.0));
        window.project.setEntries(std::move(entries));
        window.state.setSelectedIDs({window.project.entries().back().id});
        (void)window.project.sharedEntries();
        window.clipboard.contents.text = blocks();
        const double megabytes = static_cast<double>(window.clipboard.contents.text->size()) / 1e6;

        const double residentBefore = residentMegabytes();
        auto& clipboard = window.commands.clipboard;
        const Step command = Step::of([&] { clipboard.pasteText(); });
        Step landing;
        while (clipboard.isPasting()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            landing = landing.longer(Step::of([&] {
                Platform::MainQueue::drain();
                (void)window.project.sharedEntries();
            }));
        }
        const std::size_t count = window.project.entries().size();
        const double residentAfter = residentMegabytes();
        // The end of the user event, which closes the undo group, and the validation's pass after the
        // change (the window's own work, beside the paste's): started on the main thread, worked out on
        // a worker, landed on the main thread.
        Step validation = Step::of([&] { window.scheduler.advance(1.0); });
        while (window.validation.isPassUnderWay()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            validation = validation.longer(Step::of([] { Platform::MainQueue::drain(); }));
        }

        const Step undo = Step::of([&] {
            window.undo.undo();
            (void)window.project.sharedEntries();
        });
        const std::size_t undone = window.project.entries().size();
        const Step redo = Step::of([&] {
            window.undo.redo();
            (void)window.project.sharedEntries();
        });

        std::printf(
            "paste of %.1f MB of blocks: %zu subtitles after it, %zu after its undo, %zu after its redo\n",
            megabytes, count, undone, window.project.entries().size());
        command.print("the paste command, up to the worker's start", "under 0.1 s");
        landing.print("longest main-thread step while the paste is worked out and lands", "under 0.1 s");
        std::printf("memory added by the paste: %.0f MB\n", residentAfter - residentBefore);
        validation.print("longest main-thread step of the validation's deferred pass over the pasted list",
                         "under 0.1 s; the window's, not the paste's");
        std::printf("subtitles validated by that pass: %zu, %lld with findings\n",
                    window.validation.validations().size(),
                    static_cast<long long>(window.validation.validationCounts().size()));
        undo.print("undo of the paste", "under 1 s");
        redo.print("redo of the paste", "under 1 s");
    }
    return 0;
}
