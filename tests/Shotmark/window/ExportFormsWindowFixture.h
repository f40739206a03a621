#pragma once

#include "tests/Shotmark/window/WindowFixture.h"

#include "Platform/MainQueue.h"
#include "Shotmark/commands/VideoExportCommands.h"
#include "Shotmark/services/AppActions.h"
#include "tests/Shotmark/commands/fakes/FakeExportForms.h"
#include "tests/Shotmark/export/MovieProbe.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <string>

namespace Shotmark::Testing {

// A document window whose export forms are fakes, with the main thread's queue bound to the event loop as in
// the program.
class ExportFormsWindowFixture : public WindowFixture {
protected:
    FakeBurnInConfig* burnIn = nullptr;
    FakeOverlayDialog* overlays = nullptr;

    ExportFormsWindowFixture() {
        Platform::MainQueue::markMainThread();
        Platform::MainQueue::setDispatcher([](std::function<void()> work) {
            QMetaObject::invokeMethod(qApp, std::move(work), Qt::QueuedConnection);
        });
    }
    ~ExportFormsWindowFixture() override {
        view.reset();
        Platform::MainQueue::setDispatcher({});
    }

    ContentView& shownWithExportForms() {
        WindowPorts ports;
        auto config = std::make_unique<FakeBurnInConfig>();
        auto forms = std::make_unique<FakeOverlayDialog>();
        burnIn = config.get();
        overlays = forms.get();
        ports.burnInConfig = std::move(config);
        ports.overlayDialog = std::move(forms);
        return shown(std::move(ports));
    }

    // Runs the event loop until the slot's worker has stopped; counts a 10 ms timer meanwhile.
    int ticksUntilStopped(ExportJobSlot& slot) {
        int ticks = 0;
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
        timer.start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !slot.job() || slot.job()->hasStopped(); }, 60000));
        return ticks;
    }

    // The overlay movie of the loop at 320 x 180, exported through the window's command to its end.
    void exportLoopOverlayMovie(ContentView& window, const std::filesystem::path& movie) {
        overlays->movieAnswer =
            OverlayMovieChoice{{320, 180}, ProResOverlayExporter::Codec::animation, true, movie};
        window.appActions().exportProResOverlay();
        ASSERT_TRUE(window.overlayMovieExportSheet());
        EXPECT_GT(ticksUntilStopped(window.videoExports().overlayMovie()), 0)
            << "the main thread kept running";
    }

    static std::string frames(const std::filesystem::path& movie) {
        return ExportTest::probe(movie).video.value("nb_read_frames", "");
    }
};

} // namespace Shotmark::Testing
