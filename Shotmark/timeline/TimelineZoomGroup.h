#pragma once

#include "Platform/Signal.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QShortcut;
class QToolButton;

namespace Shotmark {

class TimelineLayoutState;
class ZoomSlider;

// The toolbar's zoom controls: zoom out, a logarithmic zoom slider, zoom in and the visible span.
// Every zoom keeps the time at the follow mark in place. The two buttons carry the current keys of
// their rebindable actions, as menu items do.
class TimelineZoomGroup : public QWidget {
public:
    static constexpr double zoomOutFactor = 2.0 / 3.0;
    static constexpr double zoomInFactor = 1.5;

    explicit TimelineZoomGroup(TimelineLayoutState& layout, QWidget* parent = nullptr);
    ~TimelineZoomGroup() override;

    static QStringList symbolNames();
    // The visible span as the read-out shows it: tenths under 2 s, whole seconds under a minute,
    // whole minutes under an hour, else hours and minutes ("39h34m").
    static QString spanText(double span);
    // The slider's bounds: the logarithms of the smallest and the largest zoom.
    static std::pair<double, double> sliderRange(const TimelineLayoutState& layout);

    // Reads the layout again.
    void refresh();

private:
    void zoomBy(double factor);
    void bindShortcuts();

    TimelineLayoutState& layout_;
    QToolButton* zoomOut_;
    ZoomSlider* slider_;
    QToolButton* zoomIn_;
    QLabel* readout_;
    QShortcut* zoomOutShortcut_;
    QShortcut* zoomInShortcut_;
    Platform::Connection bindingsConnection_;
};

} // namespace Shotmark
