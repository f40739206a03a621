/*
 * Shows a series of rewrite suggestions one at a time on a card, with the subtitle's timing, the
 * old and new lines, the issues found and the decision buttons. The card is never patched: the
 * constructor and setContent() store the content and rebuild everything from it. Clicks go through
 * the action methods to the callbacks, and the overlay does not advance the index itself; the next
 * suggestion appears when its owner calls setContent().
 */
#include "Shotmark/ai/AIRebalanceOverlay.h"

#include "Shotmark/ai/AIProposalIssueList.h"
#include "Shotmark/ai/AIProposalLineBlock.h"
#include "Shotmark/ai/AIReviewControls.h"
#include "Shotmark/ai/AIReviewTypeColor.h"
#include "Shotmark/ai/ProposalCheck.h"
#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"
#include "Platform/DecimalNumber.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace Shotmark {

namespace {

namespace Typography = FramewrightCore::Typography;

// The plate behind the page count is the count's own text colour at a tenth of its opacity.
constexpr double pagePlateOpacity = 0.1;

} // namespace

// The content is stored before rebuild() reads it. The callbacks are set only here, so they serve
// every later content.
AIRebalanceOverlay::AIRebalanceOverlay(Content content, Callbacks callbacks, QWidget* parent)
    : AIOverlayFrame(cardWidth, parent), content_(std::move(content)), callbacks_(std::move(callbacks)) {
    setObjectName("aiRebalanceOverlay");
    rebuild();
}

// Covers the fixed symbols only; the title's icon comes from content_.icon at run time and is not
// looked up here.
QStringList AIRebalanceOverlay::symbolNames() {
    return {"xmark.circle.fill", "arrow.right", "checkmark.circle.fill", "character.book.closed"};
}

void AIRebalanceOverlay::setContent(Content content) {
    content_ = std::move(content);
    rebuild();
}

// Null when the series is empty or the index has moved past its end, which rebuild() shows as a
// card with no comparison. The pointer leads into content_ and is invalid once setContent()
// replaces it.
const RewriteSuggestion* AIRebalanceOverlay::currentSuggestion() const {
    if (content_.currentIndex >= content_.suggestions.size()) return nullptr;
    return &content_.suggestions[content_.currentIndex];
}

// For example, 40 characters from 10.0 to 12.5 give "2.50s — 16.0 c/s". A zero or negative
// duration shows a speed of 0.0, which avoids the division.
QString AIRebalanceOverlay::timingText(const SubtitleEntry& entry) {
    const double duration = entry.timeEnd - entry.timeStart;
    const double speed = duration > 0 ? static_cast<double>(entry.characterCount()) / duration : 0.0;
    return QString::fromStdString(Platform::DecimalNumber::fixed(duration, 2) + "s — " +
                                  Platform::DecimalNumber::fixed(speed, 1) + " c/s");
}

void AIRebalanceOverlay::rebuild() {
    setAccessibleName(QString::fromStdString(content_.title));
    clearCard();
    // These buttons belonged to the cleared card, and buildActions() creates each of them only
    // under a condition, so a stale pointer would remain otherwise. The page label and close
    // button need no reset because buildHeader() always makes new ones.
    accept_ = reject_ = acceptAll_ = nullptr;
    addSection(buildHeader(), 16, 12);
    addDivider();
    if (const RewriteSuggestion* suggestion = currentSuggestion()) {
        // Computed once and used twice, so the colour of the proposed lines and the issue list
        // below cannot disagree.
        const ATAAValidation validation = ProposalCheck::validation(*suggestion, content_.profile);
        addSection(buildTiming(*suggestion), 12, 0);
        addSection(buildComparison(*suggestion, !validation.errors().empty()), 10, 16);
        addDivider();
        addSection(new AIProposalIssueList(validation, card()), 10, 10);
        addDivider();
    }
    addSection(buildActions(), 14, 14);
    // Comes last, once all the sections are in place, so the frame is told about the finished
    // card.
    contentChanged();
}

QWidget* AIRebalanceOverlay::buildHeader() {
    auto* header = new QWidget(card());
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* symbol = AIReviewControls::symbolLabel(QString::fromStdString(content_.icon), Typography::size13(),
                                                 aiPurple(), header);
    symbol->setObjectName("aiRebalanceIcon");
    row->addWidget(symbol);
    auto* title = AIReviewControls::wrappedLabel(QString::fromStdString(content_.title),
                                                 TypeScale::font(Typography::size13(), QFont::DemiBold),
                                                 palette().color(QPalette::WindowText), header);
    title->setObjectName("aiRebalanceTitle");
    title->setWordWrap(false);
    row->addWidget(title);
    row->addStretch(1);
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    page_ = AIReviewControls::wrappedLabel(
        localized("%lld / %lld", {std::to_string(content_.currentIndex + 1), std::to_string(content_.suggestions.size())}),
        TypeScale::monospacedFont(Typography::size12(), QFont::Medium), secondary, header);
    page_->setObjectName("aiRebalancePage");
    page_->setWordWrap(false);
    page_->setContentsMargins(6, 2, 6, 2);
    const QColor plate = withOpacity(secondary, pagePlateOpacity);
    // HexArgb keeps the alpha in the colour's name; the default form leaves it out, and the plate
    // would be painted solid.
    page_->setStyleSheet(
        QStringLiteral("background-color: %1; border-radius: 4px;").arg(plate.name(QColor::HexArgb)));
    row->addWidget(page_);
    close_ = AIReviewControls::symbolButton("aiRebalanceCloseButton", "xmark.circle.fill", Typography::size15(),
                                            secondary, localized("common.close"), header);
    // Closing takes the same path as the backdrop, so it dismisses the overlay without deciding on
    // the suggestion.
    connect(close_, &QToolButton::clicked, this, [this] { backdropAction(); });
    row->addWidget(close_);
    return header;
}

// The figures are those of the original subtitle, so they do not show the reading speed of the
// proposed text.
QWidget* AIRebalanceOverlay::buildTiming(const RewriteSuggestion& suggestion) {
    auto* timing = new QWidget(card());
    auto* row = new QHBoxLayout(timing);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    auto* number = AIReviewControls::wrappedLabel(localized("#%lld", {std::to_string(suggestion.original.position)}),
                                                  TypeScale::monospacedFont(Typography::size11(), QFont::Bold),
                                                  palette().color(QPalette::Highlight), timing);
    number->setObjectName("aiRebalanceNumber");
    number->setWordWrap(false);
    row->addWidget(number);
    auto* figures = AIReviewControls::wrappedLabel(timingText(suggestion.original),
                                                   TypeScale::monospacedFont(Typography::size10()),
                                                   palette().color(QPalette::PlaceholderText), timing);
    figures->setObjectName("aiRebalanceTiming");
    figures->setWordWrap(false);
    row->addWidget(figures);
    row->addStretch(1);
    return timing;
}

// Orange marks a proposal whose validation has errors and green one without; other findings do not
// change the colour. The blocks are unlabelled, so an empty second line is left out.
QWidget* AIRebalanceOverlay::buildComparison(const RewriteSuggestion& suggestion, bool hasErrors) {
    return AIProposalLineBlock::comparisonRow(suggestion, content_.profile.maxCharsPerLine,
                                              hasErrors ? ColorPalette::orange() : ColorPalette::green(), false,
                                              card());
}

// The bulk button needs a series of at least two, while reject and accept need a current
// suggestion. Past the end of a long series, only the bulk button is built.
QWidget* AIRebalanceOverlay::buildActions() {
    auto* actions = new QWidget(card());
    auto* row = new QHBoxLayout(actions);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    const std::size_t count = content_.suggestions.size();
    if (count >= 2) {
        // Counts the current suggestion and those after it: index 2 of 5 leaves 3. The min() keeps
        // an index beyond the end from wrapping the unsigned subtraction, giving 0 instead.
        const std::size_t remaining = count - std::min(content_.currentIndex, count);
        acceptAll_ = new QPushButton(localized("ai.rebalance.acceptAll %lld", {std::to_string(remaining)}), actions);
        acceptAll_->setObjectName("aiRebalanceAcceptAllButton");
        QPalette colors = acceptAll_->palette();
        colors.setColor(QPalette::ButtonText, aiPurple());
        acceptAll_->setPalette(colors);
        connect(acceptAll_, &QPushButton::clicked, this, [this] {
            // An unset callback is skipped, since calling an empty std::function throws.
            if (callbacks_.onAcceptAll) callbacks_.onAcceptAll();
        });
        row->addWidget(acceptAll_);
    }
    row->addStretch(1);
    // Leaves reject_ and accept_ null, as rebuild() set them.
    if (currentSuggestion() == nullptr) return actions;
    reject_ = new QPushButton(localized("common.reject"), actions);
    reject_->setObjectName("aiRebalanceRejectButton");
    connect(reject_, &QPushButton::clicked, this, [this] { cancelAction(); });
    row->addWidget(reject_);
    accept_ = new QPushButton(localized("common.accept"), actions);
    accept_->setObjectName("aiRebalanceAcceptButton");
    accept_->setDefault(true);
    connect(accept_, &QPushButton::clicked, this, [this] { defaultAction(); });
    row->addWidget(accept_);
    return actions;
}

// The decision goes with a copy: the window may replace the series while it handles it.
void AIRebalanceOverlay::defaultAction() {
    // The suggestion is looked up at the moment of the action and not captured when the button was
    // built; with none current, nothing is reported.
    if (const RewriteSuggestion* suggestion = currentSuggestion(); suggestion && callbacks_.onAccept)
        callbacks_.onAccept(RewriteSuggestion(*suggestion));
}

// Cancelling here means rejecting the current suggestion, not closing the overlay;
// backdropAction() does that.
void AIRebalanceOverlay::cancelAction() {
    if (const RewriteSuggestion* suggestion = currentSuggestion(); suggestion && callbacks_.onReject)
        callbacks_.onReject(RewriteSuggestion(*suggestion));
}

// Needs no current suggestion, so the overlay can still be dismissed when the series is empty or
// finished.
void AIRebalanceOverlay::backdropAction() {
    if (callbacks_.onDismiss) callbacks_.onDismiss();
}

} // namespace Shotmark
