/*
 * Stands in for a real drawing surface and tallies what a QPainter sends to it. The painter asks
 * the device for its engine, and the engine's overrides add to a running total instead of drawing;
 * text runs are also stored with their position. Totals are not reset when painting begins, so
 * several painters on one device add up, and a fresh count needs a new device.
 */
#include "ShapeCounter.h"

#include <QPainterPath>

namespace TimelineTesting {

class ShapeCounter::Engine : public QPaintEngine {
public:
    // Claiming all features keeps QPainter from emulating some of them, which would change the
    // number and kind of calls counted.
    Engine() : QPaintEngine(QPaintEngine::AllFeatures) {}

    long long shapes = 0;
    std::vector<Text> texts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Nothing to apply, since nothing is drawn. The current transform is read from the engine's
    // state when text arrives.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawRects(const QRect*, int count) override { shapes += count; }
    void drawRects(const QRectF*, int count) override { shapes += count; }
    void drawLines(const QLine*, int count) override { shapes += count; }
    void drawLines(const QLineF*, int count) override { shapes += count; }
    void drawEllipse(const QRectF&) override { ++shapes; }
    void drawEllipse(const QRect&) override { ++shapes; }
    // A path of many figures costs what they number.
    void drawPath(const QPainterPath& path) override {
        // Each figure starts with a move, so a path made of two rectangles adds 2, however many
        // line elements it has. An empty path adds nothing.
        for (int i = 0; i < path.elementCount(); ++i)
            shapes += path.elementAt(i).isMoveTo() ? 1 : 0;
    }
    void drawPoints(const QPointF*, int count) override { shapes += count; }
    void drawPoints(const QPoint*, int count) override { shapes += count; }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { ++shapes; }
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override { ++shapes; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { ++shapes; }
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        ++shapes;
        // The position is mapped to device coordinates, so runs painted under different
        // translations can be compared. The width stays in the text's own units and is not scaled.
        texts.push_back({state->transform().map(at), item.text(), item.width()});
    }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { ++shapes; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
        ++shapes;
    }
};

ShapeCounter::ShapeCounter(int width, int height)
    : width_(width), height_(height), engine_(std::make_unique<Engine>()) {}

// Defined here because the header only declares Engine, and unique_ptr needs the complete type to
// delete it.
ShapeCounter::~ShapeCounter() = default;

long long ShapeCounter::shapes() const {
    return engine_->shapes;
}

const std::vector<ShapeCounter::Text>& ShapeCounter::texts() const {
    return engine_->texts;
}

// The device keeps ownership, and the pointer is valid for as long as the device lives.
QPaintEngine* ShapeCounter::paintEngine() const {
    return engine_.get();
}

int ShapeCounter::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return width_;
    case PdmHeight:
        return height_;
    case PdmWidthMM:
        // Millimetres at 96 dots an inch in whole numbers: 25.4 / 96 is 254 / 960, so a width of
        // 960 gives 254 mm. The division drops any fraction.
        return width_ * 254 / 960;
    case PdmHeightMM:
        return height_ * 254 / 960;
    case PdmNumColors:
        return 1 << 24;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Qt expects this ratio as a fixed-point integer, so a ratio of 1 is the scale itself.
        return static_cast<int>(devicePixelRatioFScale());
    }
    return 0;
}

} // namespace TimelineTesting
