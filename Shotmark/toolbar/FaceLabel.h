#pragma once

#include "Shotmark/toolbar/FacePainted.h"

#include <QWidget>

namespace Shotmark {

// A face that only shows something: no click, no focus.
class FaceLabel final : public FacePainted<QWidget> {
public:
    using FacePainted::FacePainted;
};

} // namespace Shotmark
