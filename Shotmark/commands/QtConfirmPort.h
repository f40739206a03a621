#pragma once

#include "Shotmark/commands/ConfirmPort.h"

class QMessageBox;
class QWidget;

namespace Shotmark {

// QMessageBox behind the port, modal over the window, its buttons in the order asked.
class QtConfirmPort final : public ConfirmPort {
public:
    explicit QtConfirmPort(QWidget* window) : window_(window) {}

    std::optional<std::size_t> ask(const ConfirmRequest& request) override;

    // The box the question is asked in, not yet shown.
    static void configure(QMessageBox& box, const ConfirmRequest& request);

private:
    QWidget* window_;
};

} // namespace Shotmark
