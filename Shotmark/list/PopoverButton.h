#pragma once

#include <QPointer>
#include <QToolButton>

class QDialog;
class QFrame;

namespace Shotmark {

// A tool button that opens a popover anchored under it: a click opens it, a second click or a click
// elsewhere closes it. Subclasses fill the popover each time it opens and hear when it closes.
class PopoverButton : public QToolButton {
public:
    explicit PopoverButton(QWidget* parent = nullptr);
    ~PopoverButton() override;

    void openPopover();
    void closePopover();
    bool isPopoverOpen() const;
    QWidget* popover() const;

    // Opens a sheet or an alert of `content` window-modal, without blocking. A popover goes as soon as
    // another window takes the input, and would take its children along: the dialog of a popover's
    // content opens over the window under the popover instead, and the popover comes back once the
    // dialog is done. The dialog is made without a parent.
    static void openDialog(QWidget& content, QDialog& dialog);

protected:
    virtual void fillPopover(QFrame& popover) = 0;
    virtual void popoverClosed() {}
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Cleared by Qt when the popover goes, also while the button itself is being destroyed. Held as a
    // plain widget: the frame still sends events (a hide, its layout's removal) from QWidget's
    // destructor, when it has stopped being a QFrame.
    QPointer<QWidget> popover_;
};

} // namespace Shotmark
