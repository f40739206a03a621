#pragma once

#include "Shotmark/norms/ATAAValidation.h"

#include <QWidget>

namespace Shotmark {

// The norm check of an AI proposal: a green "compliant" mark when the proposal has no issue at all,
// else one row per issue (a dot in its level's colour and its message) in the validator's order.
class AIProposalIssueList final : public QWidget {
public:
    explicit AIProposalIssueList(const ATAAValidation& validation, QWidget* parent = nullptr);

    static QColor levelColor(ATAAIssue::Level level, const QPalette& palette);

private:
    QWidget* compliantMark();
    QWidget* issueRow(const ATAAIssue& issue);
};

} // namespace Shotmark
