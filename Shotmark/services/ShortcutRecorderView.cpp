#include "Shotmark/services/ShortcutRecorderView.h"

#include "Shotmark/services/KeyCodeTable.h"
#include "Shotmark/services/KeyDispatcher.h"

#include <QKeyEvent>
#include <QTimer>

namespace Shotmark {

ShortcutRecorderView::ShortcutRecorderView(Callbacks callbacks, QWidget* parent)
    : QWidget(parent), callbacks_(std::move(callbacks)) {
    setObjectName("shortcutRecorder");
    setAccessibleName(QStringLiteral("shortcutRecorder"));
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(1, 1);
}

bool ShortcutRecorderView::event(QEvent* event) {
    // Every key is ours while recording: a press that is some menu's shortcut is recorded too.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    // Tab and backtab would move the focus before reaching the key handler.
    if (event->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QWidget::event(event);
}

void ShortcutRecorderView::keyPressEvent(QKeyEvent* event) {
    event->accept();
    const auto press = KeyCodeTable::press(*event);
    if (!press) return;
    const std::function<void()>* plainKey = nullptr;
    if (press->modifiers == 0 && press->keyCode == KeyDispatcher::escapeKey) plainKey = &callbacks_.onCancel;
    if (press->modifiers == 0 && press->keyCode == KeyDispatcher::deleteKey) plainKey = &callbacks_.onClear;
    if (plainKey != nullptr) {
        if (*plainKey) (*plainKey)();
        return;
    }
    if (callbacks_.onRecord) callbacks_.onRecord(press->keyCode, press->modifiers);
}

void ShortcutRecorderView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Asked once the widget is on screen, as a later turn of the event loop.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

} // namespace Shotmark

#include "moc_ShortcutRecorderView.cpp"
