#pragma once

#include "Shotmark/commands/ProgressPort.h"

#include <QPointer>
#include <QProgressDialog>

class QWidget;

namespace Shotmark {

// A window-modal progress dialog that reads the task's fraction a few times a second. Cancel asks
// the task to stop and closes the dialog at once: the task's end no longer holds up the window.
class QtProgressPort final : public ProgressPort {
public:
    explicit QtProgressPort(QWidget* window) : window_(window) {}
    ~QtProgressPort() override;

    void begin(const std::string& title, std::shared_ptr<ExportProgress> progress) override;
    void end() override;

    // The dialog on screen, if any.
    QProgressDialog* dialog() const { return dialog_; }

private:
    QWidget* window_;
    QPointer<QProgressDialog> dialog_;
};

} // namespace Shotmark
