#pragma once

#include "Shotmark/norms/ATAAValidation.h"

#include "Shotmark/list/PopoverButton.h"

#include <functional>
#include <optional>
#include <string>

namespace Shotmark {

// The card's summary of its norm check: a green "OK", or a capsule with the number of timing issues
// and of text issues that opens the list of issues, each with a dismiss button when it has a key.
class IssueBadge : public PopoverButton {
public:
    explicit IssueBadge(QWidget* parent = nullptr);

    void setValidation(const std::optional<ATAAValidation>& validation);
    void setOnDismiss(std::function<void(const std::string&)> onDismiss) {
        onDismiss_ = std::move(onDismiss);
    }
    QColor badgeColor() const;

protected:
    void fillPopover(QFrame& popover) override;
    void paintEvent(QPaintEvent* event) override;
    QSize sizeHint() const override;

private:
    QString faceText() const;

    std::optional<ATAAValidation> validation_;
    std::function<void(const std::string&)> onDismiss_;
};

} // namespace Shotmark
