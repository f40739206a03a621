/*
 * Hosts a ContentView as the central widget, keeps the window title in step with it, and lets a
 * handler veto closing.
 */
#include "Shotmark/window/DocumentWindow.h"

#include "Shotmark/window/ContentView.h"

#include <QCloseEvent>

namespace Shotmark {

DocumentWindow::DocumentWindow(ContentView* content, QWidget* parent)
    : QMainWindow(parent), content_(content) {
    setCentralWidget(content_);
    resize(defaultWidth, defaultHeight);
    setWindowTitle(ContentView::windowTitle(content_->fileURL()));
    connect(content_, &ContentView::titleChanged, this, &QWidget::setWindowTitle);
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
    // With no handler set, every close request is accepted; a handler returning false keeps the
    // window open.
    if (closeRequested_ && !closeRequested_()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace Shotmark

#include "moc_DocumentWindow.cpp"
