#pragma once

#include <QWidget>

#include <functional>
#include <optional>

namespace Shotmark {

// The bar between the transport bar and the waveform: dragging it up makes the waveform taller, down
// shorter, between 120 and the window's largest height; the window is told once when a drag ends.
// Hovering highlights it under a vertical-resize pointer.
class WaveformResizeHandle final : public QWidget {
public:
    static constexpr double smallestHeight = 120;
    static constexpr int handleHeight = 10;
    // Moves shorter than this are a click, not a drag.
    static constexpr double dragThreshold = 1;

    struct Binding {
        std::function<double()> height;
        std::function<void(double)> setHeight;
        std::function<double()> maxHeight;
        std::function<void()> onResizeEnded;
    };

    explicit WaveformResizeHandle(Binding binding, QWidget* parent = nullptr);

    // The height after dragging from `startY` to `currentY` (y grows downwards) from `startHeight`:
    // at most `maxHeight`, then at least 120.
    static double resizedHeight(double startHeight, double startY, double currentY, double maxHeight);
    bool isHovered() const { return isHovered_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void dragTo(double y);

    Binding binding_;
    std::optional<double> pressY_;
    std::optional<double> dragStartHeight_;
    bool isHovered_ = false;
};

} // namespace Shotmark
