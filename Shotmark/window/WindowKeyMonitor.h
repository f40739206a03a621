#pragma once

#include "Shotmark/services/KeyDispatcher.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <cstdint>
#include <optional>

class QKeyEvent;
class QMouseEvent;

namespace Shotmark {

// Feeds the key presses of one document window to its key dispatcher before menus and views see
// them, while the window is shown: a press the dispatcher uses fires no menu shortcut and reaches
// no view, and neither does its release. A click outside the text being edited ends the editing,
// and one outside the menu bar ends the bar's keyboard mode.
class WindowKeyMonitor final : public QObject {
public:
    // `view` is the window's root view; the monitor watches the window that shows it.
    WindowKeyMonitor(QWidget& view, KeyDispatchTarget& target, const KeyBindingManager& bindings,
                     Platform::Defaults& defaults);
    ~WindowKeyMonitor() override;

    // Whether a text field or subtitle line editor is the window's focused widget.
    bool hasTextFocus() const;
    // Ends the editing of the focused text, if any.
    void endTextEditing();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void install();
    void remove();
    void followTopLevel();
    bool keyDown(QKeyEvent& event, bool beforeShortcuts);
    bool runDocumentUndo(const QKeyEvent& event);
    QWidget* focusedWidget() const;
    void releaseKeysOnOutsideClick(const QMouseEvent& event);

    QWidget& view_;
    KeyDispatchTarget& target_;
    KeyDispatcher dispatcher_;
    QPointer<QWindow> window_;
    QPointer<QWidget> topLevel_; // watched for a new native window
    // A press used while the shortcuts were being matched; its delivery that follows is swallowed.
    std::optional<std::uint16_t> usedBeforeDelivery_;
};

} // namespace Shotmark
