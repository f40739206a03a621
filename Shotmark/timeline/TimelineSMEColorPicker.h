#pragma once

#include "Shotmark/list/SmeColorButton.h"

namespace Shotmark {

// The toolbar's SME colour for the selection: the palette symbol opening the same six colours and
// default entry as a subtitle card's colour button.
class TimelineSMEColorPicker final : public SmeColorButton {
    Q_OBJECT
public:
    explicit TimelineSMEColorPicker(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace Shotmark
