/*
 * Shows one review issue as a card: badge and position, message, proposed text with its buttons,
 * and a mark for done. The constructor builds the parts from the look it is given, and only the
 * colour and the done state are kept for painting. Clicks and keys change nothing in the issue
 * itself; they go out through the callbacks, so whoever supplies those decides what happens. The
 * optional parts depend on each other: the feedback field appears only beneath a suggestion, and
 * neither is built for a done issue.
 */
#include "Shotmark/ai/AIReviewIssueRow.h"

#include "Shotmark/ai/AIReviewControls.h"
#include "Shotmark/ai/AIReviewTypeColor.h"
#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace Shotmark {

namespace {

namespace Typography = FramewrightCore::Typography;

constexpr int rowPadding = 8;
constexpr double cornerRadius = 8;
constexpr double fillOpacity = 0.03;
constexpr double outlineOpacity = 0.15;
constexpr double doneOpacity = 0.5;
// The height limit of the message, in text lines.
constexpr int messageLines = 3;

} // namespace

// The names of the symbols the row's buttons use are among these; "circle" and
// "checkmark.circle.fill" are the two states of the done button.
QStringList AIReviewIssueRow::symbolNames() {
    return {"checkmark", "arrow.trianglehead.2.clockwise", "paperplane.fill", "circle", "checkmark.circle.fill",
            "exclamationmark.triangle"};
}

// Turns the separator asked for in the model's reply into a line break: "Oui. | Non !" is shown as
// "→ Oui." with "Non !" below it. The stored suggestion keeps its separator.
QString AIReviewIssueRow::suggestionText(const std::string& suggestion) {
    return QStringLiteral("→ ") + QString::fromStdString(suggestion).replace(QStringLiteral(" | "), "\n");
}

AIReviewIssueRow::AIReviewIssueRow(const AIReviewIssue& issue, const Look& look, Callbacks callbacks,
                                   QWidget* parent)
    : QWidget(parent), issueID_(issue.id), color_(aiReviewTypeColor(issue.type)), isDone_(look.done),
      callbacks_(std::move(callbacks)) {
    setObjectName("aiReviewIssueRow");
    setFocusPolicy(Qt::StrongFocus);
    // A screen reader hears type, position and the full message when the row takes the focus, even
    // where the visible message is cut.
    setAccessibleName(localized(std::string(displayNameKey(issue.type))) + " #" +
                      QString::number(issue.position) + " " + QString::fromStdString(issue.message));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The details take all the spare width, and the done button stays at the top however tall they
    // grow.
    row->addWidget(buildDetails(issue, look), 1);
    row->addWidget(buildDoneButton(look), 0, Qt::AlignTop);
    if (look.done) {
        // The effect covers the whole row, its painted frame and its children alike, so the parts
        // need no dimming of their own. The row owns it once it is set.
        auto* dim = new QGraphicsOpacityEffect(this);
        dim->setOpacity(doneOpacity);
        setGraphicsEffect(dim);
    }
}

// Stacks the header, the message and, while the issue is open, the suggestion and its field.
QWidget* AIReviewIssueRow::buildDetails(const AIReviewIssue& issue, const Look& look) {
    auto* details = new QWidget(this);
    auto* column = new QVBoxLayout(details);
    column->setContentsMargins(rowPadding, rowPadding, rowPadding, rowPadding);
    column->setSpacing(4);
    column->addWidget(buildHeaderLine(issue, look));
    QFont messageFont = TypeScale::font(Typography::size11());
    messageFont.setStrikeOut(look.done);
    auto* message = AIReviewControls::wrappedLabel(QString::fromStdString(issue.message), messageFont,
                              palette().color(look.done ? QPalette::PlaceholderText : QPalette::WindowText),
                              details);
    message->setObjectName("aiReviewIssueMessage");
    // Caps the label at three lines: with a line spacing of 14 that is 42 pixels, and the rest of
    // a longer message is not visible.
    message->setMaximumHeight(QFontMetrics(messageFont).lineSpacing() * messageLines);
    column->addWidget(message);
    // This test also guards buildSuggestionLine, which reads the suggestion without checking that
    // there is one.
    if (issue.suggestion && !look.done) column->addWidget(buildSuggestionLine(issue, look));
    if (issue.suggestion && !look.done && look.fieldOpen) column->addWidget(buildField(look));
    return details;
}

QWidget* AIReviewIssueRow::buildHeaderLine(const AIReviewIssue& issue, const Look& look) {
    auto* line = new QWidget(this);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    // A done issue loses its type colour here as well, in both the text and the tint behind it.
    const QColor badgeColor = look.done ? secondary : color_;
    QFont badgeFont = TypeScale::font(Typography::size9(), QFont::Bold);
    badgeFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    auto* badge = AIReviewControls::wrappedLabel(localized(std::string(displayNameKey(issue.type))).toUpper(), badgeFont, badgeColor,
                            line);
    badge->setObjectName("aiReviewTypeBadge");
    // wrappedLabel turns wrapping on; the short labels of this line turn it off again so that they
    // stay in one piece.
    badge->setWordWrap(false);
    badge->setContentsMargins(5, 2, 5, 2);
    badge->setStyleSheet(QStringLiteral("background-color: %1; border-radius: 3px;")
                             .arg(withOpacity(badgeColor, 0.15).name(QColor::HexArgb)));
    row->addWidget(badge);
    auto* position = AIReviewControls::wrappedLabel("#" + QString::number(issue.position),
                               TypeScale::monospacedFont(Typography::size10(), QFont::Bold), secondary, line);
    position->setWordWrap(false);
    row->addWidget(position);
    if (look.stale) {
        auto* stale = AIReviewControls::wrappedLabel(localized("ai.review.stale"), TypeScale::font(Typography::size9(), QFont::DemiBold),
                                ColorPalette::amber(), line);
        stale->setObjectName("aiReviewStaleTag");
        stale->setWordWrap(false);
        row->addWidget(stale);
    }
    // Pushes the labels to the leading edge instead of spreading them over the line.
    row->addStretch(1);
    return line;
}

// Puts the proposed text beside the buttons that the look allows. The issue must have a
// suggestion.
QWidget* AIReviewIssueRow::buildSuggestionLine(const AIReviewIssue& issue, const Look& look) {
    auto* line = new QWidget(this);
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* text = AIReviewControls::wrappedLabel(suggestionText(*issue.suggestion), TypeScale::font(Typography::size11(), QFont::Medium),
                           color_, line);
    text->setObjectName("aiReviewSuggestion");
    row->addWidget(text, 1);
    const QColor symbolColor = palette().color(QPalette::WindowText);
    // A stale issue gets no apply button even when applying is otherwise possible; reformulating
    // it stays available.
    if (look.canApply && !look.stale) {
        apply_ = AIReviewControls::symbolButton("aiReviewApplyButton", "checkmark", Typography::size10(), symbolColor,
                              localized("ai.review.applySuggestion"), line);
        connect(apply_, &QToolButton::clicked, this, [this] { callbacks_.apply(); });
        row->addWidget(apply_);
    }
    if (look.canReformulate) {
        reformulate_ = AIReviewControls::symbolButton("aiReviewReformulateButton", "arrow.trianglehead.2.clockwise",
                                    Typography::size10(), symbolColor, localized("ai.review.reformulate"), line);
        // Kept in place but disabled while a request runs, so the line does not shift and the
        // field cannot be toggled from here.
        reformulate_->setEnabled(!look.reformulating);
        connect(reformulate_, &QToolButton::clicked, this, [this] { callbacks_.toggleField(); });
        row->addWidget(reformulate_);
    }
    return line;
}

// Builds the line where the user says what the new proposal should do. While a request runs, a
// waiting text takes the place of the send button.
QWidget* AIReviewIssueRow::buildField(const Look& look) {
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 2, 0, 0);
    row->setSpacing(4);
    // Starts from the text in the look, so a row built again can show what was typed before.
    field_ = new QLineEdit(look.fieldText, holder);
    field_->setObjectName("aiReviewReformulateField");
    field_->setAccessibleName(localized("ai.suggestion.feedbackPlaceholder"));
    field_->setPlaceholderText(localized("ai.suggestion.feedbackPlaceholder"));
    field_->setFont(TypeScale::font(Typography::size10()));
    // textEdited fires for the user's typing and not for text set by code, so filling the field
    // does not report an edit.
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) { callbacks_.fieldEdited(text); });
    connect(field_, &QLineEdit::returnPressed, this, [this] { callbacks_.send(field_->text()); });
    row->addWidget(field_, 1);
    if (look.reformulating) {
        auto* busy = AIReviewControls::wrappedLabel(localized("ai.review.reformulating"), TypeScale::font(Typography::size9()),
                               palette().color(QPalette::PlaceholderText), holder);
        busy->setObjectName("aiReviewReformulating");
        busy->setWordWrap(false);
        row->addWidget(busy);
    } else {
        auto* send = AIReviewControls::symbolButton("aiReviewSendButton", "paperplane.fill", Typography::size9(),
                                  palette().color(QPalette::WindowText), localized("ai.review.regenerate"), holder);
        // Reads the field at the click, not when the button is built, so the latest text is sent.
        connect(send, &QToolButton::clicked, this, [this] { callbacks_.send(field_->text()); });
        row->addWidget(send);
    }
    return holder;
}

QToolButton* AIReviewIssueRow::buildDoneButton(const Look& look) {
    const QColor color =
        look.done ? ColorPalette::green() : withOpacity(palette().color(QPalette::PlaceholderText), 0.4);
    done_ = AIReviewControls::symbolButton("aiReviewDoneButton", look.done ? "checkmark.circle.fill" : "circle", Typography::size13(),
                         color, localized(look.done ? "ai.review.markUndone" : "ai.review.markDone"), this);
    // Checkable so that the done state is exposed as a checked state too, not by symbol and colour
    // alone.
    done_->setCheckable(true);
    done_->setChecked(look.done);
    done_->setContentsMargins(0, 10, 8, 0);
    connect(done_, &QToolButton::clicked, this, [this] { callbacks_.toggleDone(); });
    return done_;
}

// Draws the card behind the child widgets: a faint fill in the type's colour while the issue is
// open, then one outline.
void AIReviewIssueRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, cornerRadius, cornerRadius);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    if (!isDone_) painter.fillPath(shape, withOpacity(color_, fillOpacity));
    painter.setPen(QPen(isDone_ ? withOpacity(secondary, 0.1) : withOpacity(color_, outlineOpacity), 1));
    // Comes after the normal pen to replace it: the focus ring is the outline itself, wider and in
    // the highlight colour, also on a done row.
    if (hasFocus()) painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawPath(shape);
}

// Handles the keys that reach the row: Return shows the subtitle, Space switches done, Escape asks
// to close the field, and the arrows move by -1 for up and 1 for down. How far the focus can go is
// left to the callback.
void AIReviewIssueRow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        callbacks_.jump();
        return;
    case Qt::Key_Space:
        callbacks_.toggleDone();
        return;
    case Qt::Key_Escape:
        callbacks_.closeField();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        callbacks_.moveFocus(event->key() == Qt::Key_Up ? -1 : 1);
        return;
    default:
        // Other keys must go to the base class, which ignores them so that the parent gets its
        // turn.
        QWidget::keyPressEvent(event);
    }
}

// A click anywhere but on the row's own buttons shows the subtitle.
void AIReviewIssueRow::mouseReleaseEvent(QMouseEvent* event) {
    // The release must still be inside the row, so a press can be called off by dragging away
    // before letting go.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) callbacks_.jump();
    QWidget::mouseReleaseEvent(event);
}

} // namespace Shotmark
