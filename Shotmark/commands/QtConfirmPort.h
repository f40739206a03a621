#pragma once

#include "Shotmark/commands/ConfirmPort.h"

#include <QObject>

class QMessageBox;
class QWidget;

namespace Shotmark {

// QMessageBox behind the port, modal over the window, its buttons in the order asked. Escape and
// the close of its window dismiss the question: no button is chosen.
class QtConfirmPort final : public QObject, public ConfirmPort {
    Q_OBJECT

public:
    explicit QtConfirmPort(QWidget* window) : window_(window) {}

    std::optional<std::size_t> ask(const ConfirmRequest& request) override;

    // The box the question is asked in, not yet shown.
    void configure(QMessageBox& box, const ConfirmRequest& request);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};

} // namespace Shotmark
