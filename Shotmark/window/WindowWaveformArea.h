#pragma once

#include "Platform/Signal.h"

#include <QMetaObject>

#include <filesystem>
#include <optional>
#include <vector>

class QWidget;

namespace Shotmark {

class ContentView;
class WaveformAreaView;

// The document window's waveform area around its timeline: the analyzing or placeholder text until
// there is something to draw, the progress of a running cut detection with its cancel button, and
// the comparison waveform loaded from the project's chosen source whenever that file changes.
class WindowWaveformArea {
public:
    WindowWaveformArea(ContentView& window, QWidget* timeline, QWidget* parent);
    ~WindowWaveformArea();
    WindowWaveformArea(const WindowWaveformArea&) = delete;
    WindowWaveformArea& operator=(const WindowWaveformArea&) = delete;

    WaveformAreaView* view() const { return view_; }

private:
    void observe();
    void readState();
    void readComparison();

    ContentView& window_;
    WaveformAreaView* view_ = nullptr;
    // The file the comparison waveform was last loaded from; none once cleared.
    std::optional<std::filesystem::path> comparison_;
    bool comparisonRead_ = false;
    std::vector<Platform::Connection> connections_;
    std::vector<QMetaObject::Connection> qtConnections_;
};

} // namespace Shotmark
