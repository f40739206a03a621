#pragma once

#include "Shotmark/ai/AIReviewState.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QToolButton;

namespace Shotmark {

// The review panel's chips that filter its issues by type: one for all issues, then one per type
// present, each with its count. Choosing the chosen type chip again shows all issues.
class AIReviewFilterBar final : public QWidget {
public:
    using IssueType = AIReviewIssue::IssueType;

    AIReviewFilterBar(const std::vector<AIReviewState::TypeCount>& counts, std::size_t total,
                      std::optional<IssueType> filter, std::function<void(std::optional<IssueType>)> choose,
                      QWidget* parent = nullptr);

    const std::vector<QToolButton*>& chips() const { return chips_; }

private:
    QToolButton* addChip(const QString& title, std::size_t count, const QColor& color, bool selected);

    std::vector<QToolButton*> chips_;
};

} // namespace Shotmark
