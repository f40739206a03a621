#pragma once

#include "Shotmark/toolbar/ToolbarFace.h"

#include <QSizePolicy>

namespace Shotmark {

// A widget drawn as a toolbar face alone, as large as its face, without the style's frame.
template <class Base> class FacePainted : public Base {
public:
    explicit FacePainted(QWidget* parent = nullptr) : Base(parent) {
        this->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    void setFace(ToolbarFace face) {
        const bool resized = face.size() != face_.size();
        face_ = std::move(face);
        if (resized) this->updateGeometry();
        this->update();
    }
    const ToolbarFace& face() const { return face_; }
    QSize sizeHint() const override { return face_.size(); }
    QSize minimumSizeHint() const override { return face_.size(); }

protected:
    void paintEvent(QPaintEvent*) override { face_.paintControl(*this); }

private:
    ToolbarFace face_;
};

} // namespace Shotmark
