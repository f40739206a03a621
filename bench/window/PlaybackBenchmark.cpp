// The playhead moving through a shown document window, offscreen, with 13 subtitles and with
// 200,000 subtitles of 2 ms (400 s of them, a new one under the playhead at every move): the
// main-thread time of one move, paused and playing, from the player's new time to the redrawn
// window; and one frame of the video's scrub bar with every subtitle on it. Goals: a scrub bar
// frame under 8 ms; a move costing with 200,000 subtitles what it costs with 13.
#include "WindowBench.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "FramewrightPlayer/ScrubBar.h"
#include "FramewrightPlayer/VideoNavBar.h"
#include "FramewrightPlayer/VideoPanel.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/window/ContentView.h"
#include "Shotmark/window/DocumentWindow.h"

#include "Platform/UndoManager.h"
#include "tests/support/BackToBackEntries.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using namespace Shotmark;

namespace {

constexpr int moves = 200;
constexpr int scrubFrames = 50;
constexpr double subtitleSeconds = 0.002;
// Longer than every debounce of the window (validation waits 0.3 s after a change).
constexpr int settleMilliseconds = 600;

std::shared_ptr<SubtitleProject> projectOf(int count) {
    auto project = std::make_shared<SubtitleProject>();
    project->setEntries(TestSupport::backToBackEntries(count, subtitleSeconds));
    return project;
}

double milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void settle() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(settleMilliseconds);
    while (std::chrono::steady_clock::now() < end) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Each move seeks one subtitle on, then runs the queued work and the repaints it asked for.
double medianMove(FramewrightPlayer::PlayerViewModel& player, int count) {
    std::vector<double> times;
    for (int i = 0; i < moves; ++i) {
        const double time = (i % count + 0.5) * subtitleSeconds;
        QElapsedTimer timer;
        timer.start();
        player.seek(time);
        QApplication::processEvents();
        times.push_back(milliseconds(timer));
    }
    return median(times);
}

double medianScrubFrame(FramewrightPlayer::ScrubBar& bar) {
    QImage frame(bar.size(), QImage::Format_ARGB32_Premultiplied);
    std::vector<double> times;
    for (int i = 0; i < scrubFrames; ++i) {
        bar.setTime(i * 0.1);
        QElapsedTimer timer;
        timer.start();
        QPainter painter(&frame);
        bar.render(&painter);
        painter.end();
        times.push_back(milliseconds(timer));
    }
    return median(times);
}

struct Figures {
    double pausedMove;
    double playingMove;
    double scrubFrame;
};

Figures measure(int count, AIServices& ai) {
    auto* content =
        new ContentView(projectOf(count), std::nullopt, std::make_shared<Platform::UndoManager>(), ai);
    DocumentWindow window(content);
    window.resize(1600, 1000);
    window.show();
    settle();
    (void)window.grab();
    auto& player = content->playerVM();
    Figures figures{};
    figures.pausedMove = medianMove(player, count);
    player.togglePlayPause();
    figures.playingMove = medianMove(player, count);
    player.togglePlayPause();
    auto* bar = content->videoPanel()->navBar()->scrubBar();
    bar->resize(900, bar->height());
    figures.scrubFrame = medianScrubFrame(*bar);
    std::printf("%d subtitles of 2 ms: a playhead move paused %.3f ms, playing %.3f ms; a scrub bar frame "
                "%.3f ms (%zu spans)\n",
                count, figures.pausedMove, figures.playingMove, figures.scrubFrame, bar->spans().size());
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    WindowBench bench(argc, argv, "shotmark-bench-playback");
    const Figures few = measure(13, bench.ai());
    const Figures many = measure(200'000, bench.ai());
    std::printf("200,000 subtitles: a scrub bar frame %.3f ms (goal under 8 ms)\n", many.scrubFrame);
    std::printf(
        "200,000 subtitles: a playhead move paused %.3f ms (goal as with 13: %.3f ms), playing %.3f ms "
        "(goal as with 13: %.3f ms)\n",
        many.pausedMove, few.pausedMove, many.playingMove, few.playingMove);
    return 0;
}
