#pragma once

#include "Shotmark/ai/AIReviewState.h"

#include <QScrollArea>

#include <functional>
#include <optional>
#include <vector>

class QToolButton;

namespace Shotmark {

// The review panel's chips that filter its issues by type: one for all issues, then one per type
// present, each with its count. Choosing the chosen type chip again shows all issues. The chips
// scroll sideways in a strip of their own, without scroll bars, so that they never widen the panel;
// a chip that takes the focus is scrolled into view.
class AIReviewFilterBar final : public QScrollArea {
public:
    using IssueType = AIReviewIssue::IssueType;

    AIReviewFilterBar(const std::vector<AIReviewState::TypeCount>& counts, std::size_t total,
                      std::optional<IssueType> filter, std::function<void(std::optional<IssueType>)> choose,
                      QWidget* parent = nullptr);

    const std::vector<QToolButton*>& chips() const { return chips_; }
    // How far the chips are scrolled; a bar built anew starts where the old one was.
    int offset() const;
    void startAt(int offset) { pendingOffset_ = offset; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QToolButton* addChip(QWidget* strip, const QString& title, std::size_t count, const QColor& color,
                         bool selected);

    std::vector<QToolButton*> chips_;
    int pendingOffset_ = 0;
};

} // namespace Shotmark
