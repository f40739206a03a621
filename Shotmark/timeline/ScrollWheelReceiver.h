#pragma once

#include <QObject>

#include <functional>

class QWheelEvent;
class QWidget;

namespace Shotmark {

// Takes every wheel and trackpad scroll event over an area of its window before any view under the
// pointer sees it, and hands it to `onEvent`: the timeline scrolls and zooms itself, and neither
// its own controls nor a scrolling view around it move. It watches the application's events only
// while the area is shown, and handles no other kind of event. Main thread only.
class ScrollWheelReceiver final : public QObject {
public:
    using Handler = std::function<void(QWheelEvent&)>;

    // Lives as a child of `area`.
    ScrollWheelReceiver(QWidget& area, Handler onEvent);
    ~ScrollWheelReceiver() override;

    // Takes effect with the next event.
    void setOnEvent(Handler onEvent) { onEvent_ = std::move(onEvent); }
    bool isMonitoring() const { return monitoring_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setMonitoring(bool monitoring);
    bool takeWheel(QObject* target, QWheelEvent& event);

    QWidget& area_;
    Handler onEvent_;
    bool monitoring_ = false;
};

} // namespace Shotmark
