#pragma once

#include "Shotmark/toolbar/FacePainted.h"

#include <QToolButton>

#include <functional>

namespace Shotmark {

// A toolbar button drawn as its face; a click anywhere in the face runs its action.
class FaceButton : public FacePainted<QToolButton> {
    Q_OBJECT
public:
    explicit FaceButton(QWidget* parent = nullptr);

    void setAction(std::function<void()> action) { action_ = std::move(action); }

private:
    std::function<void()> action_;
};

} // namespace Shotmark
