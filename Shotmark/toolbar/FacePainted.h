#pragma once

#include "Shotmark/toolbar/ToolbarFace.h"

#include <QSizePolicy>

namespace Shotmark {

// A widget drawn as a toolbar face alone, without the style's frame: as large as its face where
// there is room, narrower down to its cut texts' ellipses where there is not.
template <class Base> class FacePainted : public Base {
public:
    explicit FacePainted(QWidget* parent = nullptr) : Base(parent) {
        this->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }

    void setFace(ToolbarFace face) {
        const bool resized =
            face.size() != face_.size() || face.fittedTo(0).size() != face_.fittedTo(0).size();
        face_ = std::move(face);
        if (resized) this->updateGeometry();
        this->update();
    }
    const ToolbarFace& face() const { return face_; }
    // The face as drawn at the widget's width now.
    ToolbarFace shownFace() const { return face_.fittedTo(this->width()); }
    QSize sizeHint() const override { return face_.size(); }
    QSize minimumSizeHint() const override { return face_.fittedTo(0).size(); }

protected:
    void paintEvent(QPaintEvent*) override { shownFace().paintControl(*this); }

private:
    ToolbarFace face_;
};

} // namespace Shotmark
