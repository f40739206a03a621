#include "Shotmark/window/WindowKeyMonitor.h"

#include "Shotmark/list/SpellCheckedTextField.h"
#include "Shotmark/services/KeyCodeTable.h"
#include "Shotmark/services/KeyDispatchTarget.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWindow>

namespace Shotmark {

namespace {

// A view that reads its own keys (the AI review panel) declares it; inside it, keys are its own.
bool insideKeyTakingView(const QWidget* widget) {
    for (; widget != nullptr; widget = widget->parentWidget())
        if (widget->property("takesKeys").toBool()) return true;
    return false;
}

bool takesText(const QWidget* widget) {
    if (widget == nullptr) return false;
    if (insideKeyTakingView(widget)) return true;
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->isEditable();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return !plain->isReadOnly();
    if (const auto* rich = qobject_cast<const QTextEdit*>(widget)) return !rich->isReadOnly();
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

// What keeps the keys until a click elsewhere: the text being edited, or the menu bar in its keyboard
// mode (after Escape closed its menu), which a click on a view that takes no focus would not end.
bool holdsKeys(const QWidget* widget) {
    return takesText(widget) || qobject_cast<const QMenuBar*>(widget) != nullptr;
}

} // namespace

WindowKeyMonitor::WindowKeyMonitor(QWidget& view, KeyDispatchTarget& target,
                                   const KeyBindingManager& bindings, Platform::Defaults& defaults)
    : view_(view), target_(target), dispatcher_(target, bindings, defaults) {
    view_.installEventFilter(this);
    if (view_.isVisible()) install();
}

WindowKeyMonitor::~WindowKeyMonitor() {
    remove();
}

// The window's own events reach it before its widgets and its shortcuts, once each.
void WindowKeyMonitor::install() {
    followTopLevel();
    QWindow* window = view_.window()->windowHandle();
    if (window == window_) return;
    remove();
    window_ = window;
    if (window_) window_->installEventFilter(this);
}

void WindowKeyMonitor::remove() {
    if (window_) window_->removeEventFilter(this);
    window_ = nullptr;
    usedBeforeDelivery_.reset();
}

// Qt makes a shown window's native window again, with a new QWindow, when its first OpenGL view
// appears (the video of the first media file): the top-level widget says so.
void WindowKeyMonitor::followTopLevel() {
    QWidget* top = view_.window();
    if (top == topLevel_) return;
    if (topLevel_ && topLevel_ != &view_) topLevel_->removeEventFilter(this);
    topLevel_ = top;
    if (top != &view_) top->installEventFilter(this);
}

// The window's own focused widget, active or not: the application's is nobody's while another
// window (or none) is active, and a key sent to this window still goes to this one.
QWidget* WindowKeyMonitor::focusedWidget() const {
    return view_.window()->focusWidget();
}

bool WindowKeyMonitor::hasTextFocus() const {
    return takesText(focusedWidget());
}

void WindowKeyMonitor::endTextEditing() {
    if (QWidget* focus = focusedWidget()) focus->clearFocus();
}

bool WindowKeyMonitor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &view_ || watched == topLevel_) {
        if (watched == &view_ && event->type() == QEvent::Show) install();
        if (watched == &view_ && event->type() == QEvent::Hide) remove();
        if (event->type() == QEvent::WinIdChange && view_.isVisible()) install();
        return false;
    }
    if (watched != window_) return false;
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        return keyDown(static_cast<QKeyEvent&>(*event), true);
    case QEvent::KeyPress:
        return keyDown(static_cast<QKeyEvent&>(*event), false);
    case QEvent::KeyRelease: {
        const auto press = KeyCodeTable::press(static_cast<QKeyEvent&>(*event));
        return press && dispatcher_.handleKeyUp(press->keyCode);
    }
    case QEvent::MouseButtonPress:
        releaseKeysOnOutsideClick(static_cast<QMouseEvent&>(*event));
        return false;
    default:
        return false;
    }
}

// Shortcuts are matched before the press is delivered: a press used then is swallowed when it
// arrives. A press without that first round (during a multi-key shortcut) is judged on delivery.
bool WindowKeyMonitor::keyDown(QKeyEvent& event, bool beforeShortcuts) {
    auto press = KeyCodeTable::press(event);
    if (beforeShortcuts) usedBeforeDelivery_.reset();
    if (!press) return false;
    if (!beforeShortcuts && usedBeforeDelivery_ == press->keyCode) {
        usedBeforeDelivery_.reset();
        return true;
    }
    // A view that takes its own keys closes what it opened on Escape.
    if (event.key() == Qt::Key_Escape && insideKeyTakingView(QApplication::focusWidget())) return false;
    press->textFocus = hasTextFocus();
    const bool used = (press->textFocus && runDocumentUndo(event)) || dispatcher_.handleKeyDown(*press);
    if (!used) return false;
    if (beforeShortcuts) {
        usedBeforeDelivery_ = press->keyCode;
        event.accept();
    }
    return true;
}

// Typing in a field is a step of the document, so its undo and redo stay the document's there too.
bool WindowKeyMonitor::runDocumentUndo(const QKeyEvent& event) {
    if (event.matches(QKeySequence::Undo)) {
        target_.run(KeyDispatchTarget::Command::undo);
        return true;
    }
    if (event.matches(QKeySequence::Redo)) {
        target_.run(KeyDispatchTarget::Command::redo);
        return true;
    }
    return false;
}

// A click outside what holds the keys gives them back to the window; the click goes on to its target.
void WindowKeyMonitor::releaseKeysOnOutsideClick(const QMouseEvent& event) {
    QWidget* focus = focusedWidget();
    if (!holdsKeys(focus)) return;
    QWidget* top = view_.window();
    const QWidget* clicked = top->childAt(top->mapFromGlobal(event.globalPosition().toPoint()));
    if (clicked == focus || (clicked != nullptr && focus->isAncestorOf(clicked))) return;
    focus->clearFocus();
}

} // namespace Shotmark
