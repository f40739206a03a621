/*
 * Builds a column from a finished validation: one mark if it has no issues, otherwise a row for
 * each issue in the order given. Everything is made once in the constructor, so a changed proposal
 * needs a new widget. Colours are likewise read from the palette at that time. The object names
 * and the level property let other code find the rows and tell their severity without reading
 * colours.
 */
#include "Shotmark/ai/AIProposalIssueList.h"

#include "Shotmark/ai/AIReviewControls.h"
#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace Shotmark {

namespace {

namespace Typography = FramewrightCore::Typography;

constexpr int issueDotSize = 6;

QPixmap dot(const QColor& color) {
    QPixmap pixmap(issueDotSize, issueDotSize);
    // A new pixmap's content is undefined, so the corners around the circle must be cleared first.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(0, 0, issueDotSize, issueDotSize));
    return pixmap;
}

} // namespace

AIProposalIssueList::AIProposalIssueList(const ATAAValidation& validation, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    // Any issue, even one of level info, rules out the compliant mark.
    if (validation.issues().empty()) {
        column->addWidget(compliantMark());
        return;
    }
    for (const ATAAIssue& issue : validation.issues())
        column->addWidget(issueRow(issue));
}

QColor AIProposalIssueList::levelColor(ATAAIssue::Level level, const QPalette& palette) {
    switch (level) {
    case ATAAIssue::Level::error:
        return ColorPalette::red();
    case ATAAIssue::Level::warning:
        return ColorPalette::orange();
    case ATAAIssue::Level::info:
        // Info leaves the switch for the palette's muted text colour, as would a value outside the
        // enum.
        break;
    }
    return palette.color(QPalette::PlaceholderText);
}

QWidget* AIProposalIssueList::compliantMark() {
    auto* mark = new QWidget(this);
    mark->setObjectName("aiProposalCompliant");
    auto* row = new QHBoxLayout(mark);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    row->addWidget(
        AIReviewControls::symbolLabel("checkmark.circle.fill", Typography::size10(), ColorPalette::green(), mark));
    auto* text = AIReviewControls::wrappedLabel(localized("ai.suggestion.ataaCompliant"),
                                                TypeScale::font(Typography::size10(), QFont::Medium),
                                                ColorPalette::green(), mark);
    // The mark stays on one line, and the stretch after it keeps it at the left edge.
    text->setWordWrap(false);
    row->addWidget(text);
    row->addStretch(1);
    return mark;
}

QWidget* AIProposalIssueList::issueRow(const ATAAIssue& issue) {
    auto* line = new QWidget(this);
    line->setObjectName("aiProposalIssue");
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto* marker = new QLabel(line);
    marker->setObjectName("aiProposalIssueDot");
    // Only the dot carries the level's colour; the message is muted at every level.
    marker->setPixmap(dot(levelColor(issue.level, palette())));
    marker->setProperty("level", static_cast<int>(issue.level));
    row->addWidget(marker, 0, Qt::AlignVCenter);
    auto* message = AIReviewControls::wrappedLabel(QString::fromStdString(issue.message),
                                                   TypeScale::font(Typography::size10()),
                                                   palette().color(QPalette::PlaceholderText), line);
    // Plain text keeps Qt from reading characters such as < in a message as markup.
    message->setTextFormat(Qt::PlainText);
    // The message takes all the width the dot leaves, which is where its text wraps.
    row->addWidget(message, 1);
    return line;
}

} // namespace Shotmark
