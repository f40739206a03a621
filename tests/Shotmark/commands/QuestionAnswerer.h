#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace Shotmark::Testing {

// Answers the next question box the program shows, from inside the box's own event loop, as a
// person does: a key on its window or the close of its window. A box that stays open is
// recorded, then answered with its last button so that the test goes on to report it.
class QuestionAnswerer {
public:
    enum class Answer { escapeKey, returnKey, windowClose, widgetClose };

    explicit QuestionAnswerer(Answer answer) : answer_(answer) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { answerShownBox(); });
        poll_.start(10);
    }

    bool asked() const { return asked_; }
    bool leftOpen() const { return leftOpen_; }

private:
    static QMessageBox* shownBox() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box != nullptr && box->isVisible() && box->windowHandle() != nullptr) return box;
        }
        return nullptr;
    }

    void answerShownBox() {
        QMessageBox* box = shownBox();
        if (box == nullptr) return;
        poll_.stop();
        asked_ = true;
        switch (answer_) {
        case Answer::escapeKey:
            QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
            break;
        case Answer::returnKey:
            QTest::keyClick(box->windowHandle(), Qt::Key_Return);
            break;
        case Answer::windowClose:
            // What the window manager's close button does.
            box->windowHandle()->close();
            break;
        case Answer::widgetClose:
            box->close();
            break;
        }
        if (!box->isVisible()) return;
        leftOpen_ = true;
        box->buttons().last()->click();
    }

    Answer answer_;
    QTimer poll_;
    bool asked_ = false;
    bool leftOpen_ = false;
};

} // namespace Shotmark::Testing
