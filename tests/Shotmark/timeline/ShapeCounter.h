#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QString>

#include <memory>
#include <vector>

namespace TimelineTesting {

// A paint device that draws nothing and counts the shapes painted on it: each rectangle, line,
// point, figure of a path, polygon, ellipse, image and run of text. It keeps the runs of text.
class ShapeCounter : public QPaintDevice {
public:
    struct Text {
        // The start of the run's baseline.
        QPointF at;
        QString text;
        double width;
    };

    ShapeCounter(int width, int height);
    ~ShapeCounter() override;

    long long shapes() const;
    // The runs of text in the order drawn.
    const std::vector<Text>& texts() const;
    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;

    int width_;
    int height_;
    std::unique_ptr<Engine> engine_;
};

} // namespace TimelineTesting
