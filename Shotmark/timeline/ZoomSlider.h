#pragma once

#include <QWidget>

#include <functional>
#include <optional>

namespace Shotmark {

// A thin track with an accent fill and a round thumb that sets its value straight from the
// pointer; the owner decides what the value means.
class ZoomSlider : public QWidget {
public:
    static constexpr double trackInset = 6;

    ZoomSlider(double lower, double upper, std::function<void(double)> onChange, QWidget* parent = nullptr);

    void setRange(double lower, double upper);
    void setValue(double value);
    double value() const { return value_; }
    // Where the thumb's centre is drawn; the value is not clamped for drawing.
    double thumbCentre() const;
    bool isDragging() const { return dragOrigin_.has_value(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void dragTo(double x);

    double lower_;
    double upper_;
    double value_;
    std::function<void(double)> onChange_;
    std::optional<double> dragOrigin_;
};

} // namespace Shotmark
