#pragma once

#include <QPaintDevice>
#include <QPaintEngine>

#include <memory>

namespace TimelineTesting {

// A paint device that draws nothing and counts the shapes painted on it: each rectangle, line,
// point, figure of a path, polygon, ellipse, image and run of text.
class ShapeCounter : public QPaintDevice {
public:
    ShapeCounter(int width, int height);
    ~ShapeCounter() override;

    long long shapes() const;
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
