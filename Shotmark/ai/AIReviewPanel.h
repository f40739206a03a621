#pragma once

#include "Shotmark/ai/AIReviewPanelActions.h"
#include "Shotmark/ai/AIReviewState.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace Shotmark {

class AIReviewFilterBar;
class AIReviewIssueRow;

// The side panel of a document window that shows its AI review: progress while it runs, the error
// when it failed, the note that nothing was found, or the issues to walk, filter, apply, reword and
// mark done. It reads the window's review state, writes only its visibility, filter, done marks,
// suggestions and the issue stepped to, and hands everything else to the window. Keys: Tab walks
// the controls, Up and Down move between issues, Return shows an issue's subtitle, Space marks it
// done, Escape closes a reformulation field.
class AIReviewPanel final : public QWidget {
public:
    static constexpr int width = 340;
    // Read by the window's key monitor: keys pressed in the panel are the panel's.
    static constexpr const char* takesKeysProperty = "takesKeys";

    AIReviewPanel(AIReviewState& state, AIReviewPanelActions actions, QWidget* parent = nullptr);

    // One step (+1 or -1) through the open issues; shows the reached issue's subtitle.
    void navigateIssue(int step);
    // Brings what the panel shows up to date with the state now (otherwise once per turn of the
    // event loop after a change).
    void refresh();

    QToolButton* nextButton() const { return next_; }
    QToolButton* rerunButton() const { return rerun_; }
    QToolButton* closeButton() const { return close_; }
    QLabel* badge() const { return badge_; }
    const std::vector<AIReviewIssueRow*>& rows() const { return rows_; }
    AIReviewFilterBar* filterBar() const { return filterBar_; }
    // Which of its states the body shows.
    enum class Body { blank, analyzing, error, empty, issues };
    Body body() const { return body_; }

    static QStringList symbolNames();
    static QString analyzedOnText(Platform::Date date);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildHeader();
    void scheduleRefresh();
    void presentHeader();
    void rebuildBody();
    void clearBody();
    QWidget* analyzingView();
    QWidget* errorView();
    QWidget* emptyView();
    void addIssueList();
    AIReviewIssueRow* makeRow(const AIReviewIssue& issue);
    void toggleDone(const Platform::Uuid& issueID);
    void toggleField(const Platform::Uuid& issueID);
    void sendReformulation(const AIReviewIssue& issue, const QString& text);
    void scrollToNavigatedIssue();
    void moveRowFocus(int step);
    void restoreFocus(std::optional<Platform::Uuid> issueID, bool onField);

    AIReviewState& state_;
    AIReviewPanelActions actions_;
    std::vector<Platform::Connection> connections_;
    bool refreshPending_ = false;
    // The reformulation field: the issue it is open for, its text, and whether a request runs.
    std::optional<Platform::Uuid> reformulatingIssueID_;
    QString reformulateText_;
    bool isReformulating_ = false;
    // The issue (and whether its field) to focus after the next refresh.
    std::optional<std::pair<Platform::Uuid, bool>> pendingFocus_;

    QLabel* badge_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* rerun_ = nullptr;
    QToolButton* close_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* content_ = nullptr;
    QVBoxLayout* contentColumn_ = nullptr;
    Body body_ = Body::blank;
    std::vector<AIReviewIssueRow*> rows_;
    AIReviewFilterBar* filterBar_ = nullptr;
    // Where the chips were scrolled before the body was built anew.
    int chipsOffset_ = 0;
    std::shared_ptr<bool> lifetime_ = std::make_shared<bool>(true);
};

} // namespace Shotmark
