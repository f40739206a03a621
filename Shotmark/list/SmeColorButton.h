#pragma once

#include "Shotmark/document/CodableColor.h"

#include "Shotmark/list/PopoverButton.h"

#include <functional>
#include <optional>

namespace Shotmark {

// The SME text colour of a subtitle: a round swatch that opens a palette of six colours and an
// entry back to the default colour.
class SmeColorButton : public PopoverButton {
public:
    explicit SmeColorButton(QWidget* parent = nullptr);

    void setColor(const std::optional<CodableColor>& color);
    void setOnColorChosen(std::function<void(std::optional<CodableColor>)> onChosen) {
        onChosen_ = std::move(onChosen);
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void fillPopover(QFrame& popover) override;

private:
    void choose(std::optional<CodableColor> color);

    std::optional<CodableColor> color_;
    std::function<void(std::optional<CodableColor>)> onChosen_;
};

} // namespace Shotmark
