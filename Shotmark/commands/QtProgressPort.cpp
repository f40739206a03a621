/*
 * Shows a task's progress in a dialog whose timer polls the shared ExportProgress. The dialog
 * deletes itself on closing, and the guarded dialog_ then becomes null, so end may be called again
 * without a dialog.
 */
#include "Shotmark/commands/QtProgressPort.h"

#include "Shotmark/services/LocalizedText.h"

#include <QProgressDialog>
#include <QTimer>

namespace Shotmark {

namespace {

constexpr int steps = 1000;
constexpr int readIntervalMs = 100;

} // namespace

QtProgressPort::~QtProgressPort() {
    end();
}

void QtProgressPort::begin(const std::string& title, std::shared_ptr<ExportProgress> progress) {
    // A dialog still open from an earlier task is closed before dialog_ is overwritten.
    end();
    auto* dialog = new QProgressDialog(QString::fromStdString(title), localized("common.cancel"), 0, steps,
                                       window_);
    dialog->setObjectName(QStringLiteral("taskProgress"));
    dialog->setAccessibleName(QString::fromStdString(title));
    dialog->setWindowTitle(QString::fromStdString(title));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumDuration(0);
    // Reaching the last step neither closes nor resets the dialog.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Owned by the dialog, so polling ends with it.
    auto* reader = new QTimer(dialog);
    QObject::connect(reader, &QTimer::timeout, dialog, [dialog, progress] {
        // A fraction of 0.25 becomes step 250.
        dialog->setValue(static_cast<int>(progress->fraction() * steps));
    });
    QObject::connect(dialog, &QProgressDialog::canceled, dialog, [dialog, progress] {
        progress->cancel();
        dialog->close();
    });
    reader->start(readIntervalMs);
    dialog_ = dialog;
    dialog->show();
}

void QtProgressPort::end() {
    if (dialog_) dialog_->close();
    dialog_ = nullptr;
}

} // namespace Shotmark
