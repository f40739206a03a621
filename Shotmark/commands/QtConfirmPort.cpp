#include "Shotmark/commands/QtConfirmPort.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace Shotmark {

namespace {

QMessageBox::Icon iconOf(ConfirmRequest::Style style) {
    switch (style) {
    case ConfirmRequest::Style::informational:
        return QMessageBox::Information;
    case ConfirmRequest::Style::warning:
        return QMessageBox::Warning;
    case ConfirmRequest::Style::critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::Warning;
}

} // namespace

void QtConfirmPort::configure(QMessageBox& box, const ConfirmRequest& request) {
    box.setObjectName("confirmAlert");
    box.setAccessibleName(QString::fromStdString(request.title));
    // Without a title of its own the box would be titled with the program's name.
    box.setWindowTitle(QString::fromStdString(request.title));
    box.setIcon(iconOf(request.style));
    box.setText(QString::fromStdString(request.title));
    box.setInformativeText(QString::fromStdString(request.message));
    for (std::size_t index = 0; index < request.buttons.size(); ++index) {
        const QString label = QString::fromStdString(request.buttons[index]);
        // Only the role decides the platform's placement; keep the order asked for.
        QPushButton* button = box.addButton(label, QMessageBox::ActionRole);
        button->setObjectName(QStringLiteral("confirmButton%1").arg(index));
        button->setAccessibleName(label);
        if (index == 0) box.setDefaultButton(button);
    }
    // A box whose buttons are all actions has no escape button, and so would ignore Escape and
    // its window's close: the port answers those itself.
    box.installEventFilter(this);
}

bool QtConfirmPort::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QMessageBox*>(watched);
    if (box == nullptr) return false;
    const bool escape =
        event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel);
    if (!escape && event->type() != QEvent::Close) return false;
    box->reject();
    return true;
}

std::optional<std::size_t> QtConfirmPort::ask(const ConfirmRequest& request) {
    QMessageBox box(window_);
    configure(box, request);
    box.setWindowModality(Qt::WindowModal);
    box.exec();
    const QList<QAbstractButton*> buttons = box.buttons();
    for (qsizetype index = 0; index < buttons.size(); ++index) {
        if (buttons[index] == box.clickedButton()) return static_cast<std::size_t>(index);
    }
    return std::nullopt;
}

} // namespace Shotmark

#include "moc_QtConfirmPort.cpp"
