#pragma once

#include "Shotmark/document/AIReviewIssue.h"

#include <QColor>

namespace Shotmark {

// The colour of an issue type, the same on its rows and its filter chip.
QColor aiReviewTypeColor(AIReviewIssue::IssueType type);
// The purple that marks the AI's own elements.
QColor aiPurple();

} // namespace Shotmark
