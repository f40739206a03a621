#pragma once

#include "Shotmark/list/PopoverButton.h"
#include "Shotmark/toolbar/FacePainted.h"

#include <functional>

namespace Shotmark {

// A toolbar button drawn as its face that opens a popover under it; a second click or a click
// elsewhere closes it.
class FacePopoverButton : public FacePainted<PopoverButton> {
public:
    using Fill = std::function<void(QFrame& popover)>;

    explicit FacePopoverButton(Fill fill, QWidget* parent = nullptr);

protected:
    void fillPopover(QFrame& popover) override { fill_(popover); }

private:
    Fill fill_;
};

} // namespace Shotmark
