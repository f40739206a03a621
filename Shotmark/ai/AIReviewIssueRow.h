#pragma once

#include "Shotmark/document/AIReviewIssue.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QToolButton;

namespace Shotmark {

// One issue of the review panel: its type and subtitle number, the message, the proposed wording
// with its apply and reformulate buttons, the reformulation field while open, and the done mark.
// A done issue is dimmed and struck through; a stale one (its subtitle is gone) says so and offers
// no apply. Return shows the subtitle, Space marks the issue done or not done, Up and Down move to
// the next issue.
class AIReviewIssueRow final : public QWidget {
public:
    struct Look {
        bool done = false;
        bool stale = false;
        // The reformulation field of this row is open, with this text.
        bool fieldOpen = false;
        QString fieldText;
        // A reformulation runs somewhere in the panel.
        bool reformulating = false;
        bool canApply = false;
        bool canReformulate = false;
    };
    struct Callbacks {
        std::function<void()> jump;
        std::function<void()> apply;
        std::function<void()> toggleField;
        std::function<void()> closeField;
        std::function<void(const QString& instruction)> send;
        std::function<void(const QString& text)> fieldEdited;
        std::function<void()> toggleDone;
        // Up and Down: to the issue above or below.
        std::function<void(int step)> moveFocus;
    };

    AIReviewIssueRow(const AIReviewIssue& issue, const Look& look, Callbacks callbacks, QWidget* parent = nullptr);

    const Platform::Uuid& issueID() const { return issueID_; }
    QToolButton* applyButton() const { return apply_; }
    QToolButton* reformulateButton() const { return reformulate_; }
    QToolButton* doneButton() const { return done_; }
    QLineEdit* field() const { return field_; }

    static QStringList symbolNames();
    // The suggestion as shown: an arrow, then its lines one under the other.
    static QString suggestionText(const std::string& suggestion);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* buildDetails(const AIReviewIssue& issue, const Look& look);
    QWidget* buildHeaderLine(const AIReviewIssue& issue, const Look& look);
    QWidget* buildSuggestionLine(const AIReviewIssue& issue, const Look& look);
    QWidget* buildField(const Look& look);
    QToolButton* buildDoneButton(const Look& look);

    Platform::Uuid issueID_;
    QColor color_;
    bool isDone_ = false;
    Callbacks callbacks_;
    QToolButton* apply_ = nullptr;
    QToolButton* reformulate_ = nullptr;
    QToolButton* done_ = nullptr;
    QLineEdit* field_ = nullptr;
};

} // namespace Shotmark
