#pragma once

#include <QWidget>

#include <functional>

namespace Shotmark {

// The lane's surface: it paints opaque through the container's frame painter and turns a press in
// the ruler into a seek.
class TimelineLaneView : public QWidget {
public:
    struct Callbacks {
        std::function<void(QPainter&)> paint;
        // A press in the ruler at view x.
        std::function<void(double)> rulerPressed;
    };

    static constexpr double rulerHeight = 26;
    static constexpr int minimumHeight = 120;

    explicit TimelineLaneView(Callbacks callbacks, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Callbacks callbacks_;
};

} // namespace Shotmark
