/*
 * Feeds a waveform view from the window's models. The constructor makes the view, fills it once
 * and then subscribes; from then on a change runs one of two readers. One rebuilds the view's
 * whole state from current values, so the order in which signals arrive does not matter. The other
 * works out the comparison file from the project and hands it to the waveform model, not to the
 * view.
 */
#include "Shotmark/window/WindowWaveformArea.h"

#include "FramewrightPlayer/PlayerViewModel.h"
#include "Shotmark/analysis/ShotmarkViewModel.h"
#include "Shotmark/analysis/WaveformViewModel.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/timeline/WaveformAreaView.h"
#include "Shotmark/timeline/WaveformComparisonSource.h"
#include "Shotmark/window/ContentView.h"

namespace Shotmark {

WindowWaveformArea::WindowWaveformArea(ContentView& window, QWidget* timeline, QWidget* parent)
    : window_(window) {
    view_ = new WaveformAreaView(
        timeline, [this] { window_.shotmarkVM().cancel(); }, parent);
    readState();
    readComparison();
    observe();
}

// The Qt slots capture this object but have the view as their context, and the view is not deleted
// here. Without the disconnect, a signal arriving while the view still lives would call into a
// destroyed object.
WindowWaveformArea::~WindowWaveformArea() {
    for (const auto& connection : qtConnections_)
        QObject::disconnect(connection);
}

void WindowWaveformArea::observe() {
    using Field = SubtitleProject::Field;
    auto& project = window_.project();
    connections_.push_back(project.observe(Field::entries, [this] { readState(); }));
    // The project file's own location is passed along when the comparison file is worked out, so a
    // change of it must trigger a new read too.
    for (const auto field : {Field::waveformComparisonID, Field::videoURL, Field::audioOnlyURL,
                             Field::audioSources, Field::projectFileURL})
        connections_.push_back(project.observe(field, [this] { readComparison(); }));
    const auto onChange = [this](auto* source, auto signal) {
        qtConnections_.push_back(QObject::connect(source, signal, view_, [this] { readState(); }));
    };
    auto* waveform = &window_.waveformVM();
    onChange(waveform, &WaveformViewModel::isLoadingChanged);
    onChange(waveform, &WaveformViewModel::samplesChanged);
    onChange(&window_.playerVM(), &FramewrightPlayer::PlayerViewModel::durationChanged);
    auto* detection = &window_.shotmarkVM();
    onChange(detection, &ShotmarkViewModel::isDetectingChanged);
    onChange(detection, &ShotmarkViewModel::progressChanged);
    onChange(detection, &ShotmarkViewModel::cutsFoundChanged);
}

void WindowWaveformArea::readState() {
    const auto& waveform = window_.waveformVM();
    const auto& detection = window_.shotmarkVM();
    view_->setState({.isLoading = waveform.isLoading(),
                     .hasSamples = !waveform.samples().empty(),
                     .duration = window_.playerVM().duration(),
                     .hasEntries = !window_.project().entries().empty(),
                     .isDetecting = detection.isDetecting(),
                     .detectionProgress = detection.progress(),
                     .cutsFound = detection.cutsFound()});
}

// Loads only when the file changes, so unrelated edits of the sources do not restart the load.
void WindowWaveformArea::readComparison() {
    const auto& project = window_.project();
    auto file = WaveformComparisonSource::file(project, project.projectFileURL());
    // Before the first read `comparison_` is already none, so without the flag a project that has
    // no comparison file would look unchanged and `clearComparison` would be skipped.
    if (comparisonRead_ && file == comparison_) return;
    comparisonRead_ = true;
    comparison_ = std::move(file);
    auto& waveform = window_.waveformVM();
    if (comparison_)
        waveform.loadComparison(*comparison_);
    else
        waveform.clearComparison();
}

} // namespace Shotmark
