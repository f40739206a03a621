#include "Shotmark/ai/AISuggestionOverlay.h"

#include "Shotmark/ai/AIProposalIssueList.h"
#include "Shotmark/ai/AIProposalLineBlock.h"
#include "Shotmark/ai/AIReviewControls.h"
#include "Shotmark/ai/AIReviewTypeColor.h"
#include "Shotmark/ai/ProposalCheck.h"
#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"
#include "Platform/Text.h"

#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Shotmark {

namespace {

namespace Typography = FramewrightCore::Typography;

constexpr double waitingOpacity = 0.5;
constexpr double feedbackTint = 0.04;

} // namespace

AISuggestionOverlay::AISuggestionOverlay(RewriteSuggestion suggestion, ATAAProfile profile, Callbacks callbacks,
                                         QWidget* parent)
    : AIOverlayFrame(cardWidth, parent), suggestion_(std::move(suggestion)), profile_(std::move(profile)),
      callbacks_(std::move(callbacks)) {
    setObjectName("aiSuggestionOverlay");
    setAccessibleName(localized("ai.suggestion.title"));
    rebuild();
}

QStringList AISuggestionOverlay::symbolNames() {
    return {"brain.head.profile", "xmark.circle.fill", "arrow.right", "checkmark.circle.fill", "text.bubble",
            "paperplane.fill", "xmark", "arrow.trianglehead.2.clockwise", "paperplane"};
}

void AISuggestionOverlay::setSuggestion(RewriteSuggestion suggestion) {
    suggestion_ = std::move(suggestion);
    rebuild();
}

void AISuggestionOverlay::rebuild() {
    clearCard();
    field_ = nullptr;
    addSection(buildHeader(), 16, 12);
    addDivider();
    addSection(buildComparison(), 16, 16);
    addDivider();
    addSection(new AIProposalIssueList(ProposalCheck::validation(suggestion_, profile_), card()), 10, 10);
    addDivider();
    if (showReformulateField_) {
        addToCard(buildFeedbackRow());
        addDivider();
    }
    addSection(buildActions(), 14, 14);
    contentChanged(field_);
}

QWidget* AISuggestionOverlay::buildHeader() {
    auto* header = new QWidget(card());
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(AIReviewControls::symbolLabel("brain.head.profile", Typography::size13(), aiPurple(), header));
    auto* title = AIReviewControls::wrappedLabel(localized("ai.suggestion.title"),
                                                 TypeScale::font(Typography::size13(), QFont::DemiBold),
                                                 palette().color(QPalette::WindowText), header);
    title->setWordWrap(false);
    row->addWidget(title);
    row->addStretch(1);
    close_ = AIReviewControls::symbolButton("aiSuggestionCloseButton", "xmark.circle.fill", Typography::size15(),
                                            palette().color(QPalette::PlaceholderText), localized("common.close"),
                                            header);
    close_->setEnabled(!isReformulating_);
    connect(close_, &QToolButton::clicked, this, [this] { cancelAction(); });
    row->addWidget(close_);
    return header;
}

QWidget* AISuggestionOverlay::buildComparison() {
    auto* holder = new QWidget(card());
    auto* stack = new QGridLayout(holder);
    stack->setContentsMargins(0, 0, 0, 0);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    const bool hasErrors = !ProposalCheck::validation(suggestion_, profile_).errors().empty();
    const QColor accent = isReformulating_ ? secondary : hasErrors ? ColorPalette::orange() : ColorPalette::green();
    QWidget* comparison = AIProposalLineBlock::comparisonRow(suggestion_, profile_.maxCharsPerLine, accent, true, holder);
    stack->addWidget(comparison, 0, 0);
    if (!isReformulating_) return holder;

    auto* dim = new QGraphicsOpacityEffect(comparison);
    dim->setOpacity(waitingOpacity);
    comparison->setGraphicsEffect(dim);
    auto* waiting = new QWidget(holder);
    waiting->setObjectName("aiSuggestionReformulating");
    auto* line = new QHBoxLayout(waiting);
    line->setSpacing(8);
    auto* spinner = new QProgressBar(waiting);
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedSize(36, 6);
    line->addWidget(spinner);
    auto* text = AIReviewControls::wrappedLabel(localized("ai.suggestion.reformulating"),
                                                TypeScale::font(Typography::size12()), secondary, waiting);
    text->setWordWrap(false);
    line->addWidget(text);
    stack->addWidget(waiting, 0, 0, Qt::AlignCenter);
    return holder;
}

QWidget* AISuggestionOverlay::buildFeedbackRow() {
    auto* row = new QWidget(card());
    row->setObjectName("aiSuggestionFeedbackRow");
    const QColor tint = withOpacity(aiPurple(), feedbackTint);
    row->setAttribute(Qt::WA_StyledBackground);
    row->setStyleSheet(QStringLiteral("#aiSuggestionFeedbackRow { background-color: %1; }").arg(tint.name(QColor::HexArgb)));
    auto* items = new QHBoxLayout(row);
    items->setContentsMargins(sideInset, 10, sideInset, 10);
    items->setSpacing(8);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    items->addWidget(AIReviewControls::symbolLabel("text.bubble", Typography::size11(), secondary, row));
    field_ = new QLineEdit(reformulateText_, row);
    field_->setObjectName("aiSuggestionFeedbackField");
    field_->setAccessibleName(localized("ai.suggestion.feedbackPlaceholder"));
    field_->setFrame(false);
    field_->setPlaceholderText(localized("ai.suggestion.feedbackPlaceholder"));
    field_->setFont(TypeScale::font(Typography::size12()));
    field_->installEventFilter(this);
    connect(field_, &QLineEdit::textEdited, this, [this](const QString& text) { reformulateText_ = text; });
    items->addWidget(field_, 1);
    auto* send = AIReviewControls::symbolButton("aiSuggestionSendButton", "paperplane.fill", Typography::size10(),
                                                aiPurple(), localized("ai.suggestion.regenerate"), row);
    connect(send, &QToolButton::clicked, this, [this] { submitFeedback(); });
    items->addWidget(send);
    auto* cancel = AIReviewControls::symbolButton("aiSuggestionCancelButton", "xmark", Typography::size10(), secondary,
                                                  localized("ai.suggestion.cancel"), row);
    connect(cancel, &QToolButton::clicked, this, [this] { cancelFeedback(); });
    items->addWidget(cancel);
    return row;
}

QWidget* AISuggestionOverlay::buildActions() {
    auto* actions = new QWidget(card());
    auto* row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    reformulate_ = nullptr;
    if (callbacks_.onReformulate) {
        const bool open = showReformulateField_;
        reformulate_ = new QPushButton(
            SymbolRegistry::icon(open ? "paperplane" : "arrow.trianglehead.2.clockwise", Typography::size12(), aiPurple()),
            localized(open ? "ai.suggestion.send" : "ai.suggestion.reformulateButton"), actions);
        reformulate_->setObjectName("aiSuggestionReformulateButton");
        reformulate_->setFlat(true);
        reformulate_->setFont(TypeScale::font(Typography::size12()));
        QPalette colors = reformulate_->palette();
        colors.setColor(QPalette::ButtonText, aiPurple());
        reformulate_->setPalette(colors);
        reformulate_->setEnabled(!isReformulating_);
        connect(reformulate_, &QPushButton::clicked, this, [this] { pressReformulate(); });
        row->addWidget(reformulate_);
    }
    row->addStretch(1);
    reject_ = new QPushButton(localized("common.reject"), actions);
    reject_->setObjectName("aiSuggestionRejectButton");
    reject_->setEnabled(!isReformulating_);
    connect(reject_, &QPushButton::clicked, this, [this] { cancelAction(); });
    row->addWidget(reject_);
    accept_ = new QPushButton(localized("common.accept"), actions);
    accept_->setObjectName("aiSuggestionAcceptButton");
    accept_->setDefault(true);
    accept_->setEnabled(!isReformulating_);
    connect(accept_, &QPushButton::clicked, this, [this] { defaultAction(); });
    row->addWidget(accept_);
    return actions;
}

void AISuggestionOverlay::pressReformulate() {
    if (showReformulateField_) {
        submitFeedback();
        return;
    }
    showReformulateField_ = true;
    rebuild();
}

void AISuggestionOverlay::submitFeedback() {
    if (!callbacks_.onReformulate || isReformulating_) return;
    const std::string feedback(Platform::Text::trimCharacters(reformulateText_.toStdString(), " \t"));
    isReformulating_ = true;
    showReformulateField_ = false;
    reformulateText_.clear();
    rebuild();
    QPointer<AISuggestionOverlay> self(this);
    callbacks_.onReformulate(feedback.empty() ? std::nullopt : std::optional(feedback), [self] {
        if (self) self->reformulationEnded();
    });
}

void AISuggestionOverlay::reformulationEnded() {
    isReformulating_ = false;
    rebuild();
}

void AISuggestionOverlay::cancelFeedback() {
    showReformulateField_ = false;
    reformulateText_.clear();
    rebuild();
}

void AISuggestionOverlay::defaultAction() {
    if (!isReformulating_ && callbacks_.onAccept) callbacks_.onAccept();
}

void AISuggestionOverlay::cancelAction() {
    if (!isReformulating_ && callbacks_.onReject) callbacks_.onReject();
}

void AISuggestionOverlay::backdropAction() {
    cancelAction();
}

// Return and Escape in the remark field send or drop the remark; they never reach the card.
bool AISuggestionOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            submitFeedback();
            return true;
        }
        if (key == Qt::Key_Escape) {
            cancelFeedback();
            return true;
        }
    }
    return AIOverlayFrame::eventFilter(watched, event);
}

} // namespace Shotmark
