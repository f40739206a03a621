/*
 * Shows a subtitle's one or two lines in a tinted box under a title, each with its character count
 * against the limit. comparisonRow puts two such blocks side by side, the original in red and the
 * proposal in the caller's accent, with an arrow between them. The constructor builds the rows
 * inside box_, and paintEvent draws the tint and outline around wherever the layout has placed
 * that box. The labelled switch adds line names, a divider and a dash for an empty line.
 */
#include "Shotmark/ai/AIProposalLineBlock.h"

#include "Shotmark/ai/AIReviewControls.h"
#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/Divider.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"
#include "Platform/Text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace Shotmark {

namespace {

namespace Typography = FramewrightCore::Typography;

constexpr double lineBoxFill = 0.06;
constexpr double lineBoxOutline = 0.2;
constexpr double lineBoxRadius = 6;
constexpr int lineLabelWidth = 16;

} // namespace

AIProposalLineBlock::AIProposalLineBlock(const Content& content, QWidget* parent)
    : QWidget(parent), content_(content) {
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* title = AIReviewControls::wrappedLabel(content.title, TypeScale::font(Typography::size11(), QFont::DemiBold),
                                                 secondary, this);
    title->setObjectName("aiProposalBlockTitle");
    column->addWidget(title);
    // Must exist before the first lineRow call, which makes its row a child of the box.
    box_ = new QWidget(this);
    box_->setObjectName("aiProposalLines");
    auto* lines = new QVBoxLayout(box_);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    // The first line gets a row even when empty, so the box is never without one; an empty second
    // line gets none.
    lines->addWidget(lineRow(QStringLiteral("L1"), content.line1));
    if (!content.line2.empty()) {
        if (content.labelled) lines->addWidget(Divider::inset(8, box_));
        lines->addWidget(lineRow(QStringLiteral("L2"), content.line2));
    }
    column->addWidget(box_);
}

QWidget* AIProposalLineBlock::comparisonRow(const RewriteSuggestion& suggestion, long long maxCharsPerLine,
                                            const QColor& proposalAccent, bool labelled, QWidget* parent) {
    auto* comparison = new QWidget(parent);
    comparison->setObjectName("aiProposalComparison");
    auto* row = new QHBoxLayout(comparison);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    // The original may have fewer than two lines, so each index is checked and a missing line
    // becomes empty text. Lines after the second are not shown.
    const auto& lines = suggestion.original.lines;
    auto* original = new AIProposalLineBlock({localized("ai.suggestion.original"), lines.empty() ? "" : lines[0],
                                              lines.size() > 1 ? lines[1] : "", maxCharsPerLine,
                                              ColorPalette::red(), labelled},
                                             comparison);
    original->setObjectName("aiProposalOriginal");
    // Both blocks have stretch 1 and the arrow has none, so the blocks share the remaining width
    // evenly.
    row->addWidget(original, 1, Qt::AlignTop);
    auto* arrow = AIReviewControls::symbolLabel("arrow.right", Typography::size13(),
                                                comparison->palette().color(QPalette::PlaceholderText), comparison);
    // The blocks and the arrow are aligned at the top, so this inset lowers the arrow past the
    // titles to the height of the boxes.
    arrow->setContentsMargins(0, 30, 0, 0);
    row->addWidget(arrow, 0, Qt::AlignTop);
    auto* proposal = new AIProposalLineBlock(
        {localized("ai.suggestion.proposal"), suggestion.line1, suggestion.line2, maxCharsPerLine, proposalAccent, labelled},
        comparison);
    proposal->setObjectName("aiProposalProposed");
    row->addWidget(proposal, 1, Qt::AlignTop);
    return comparison;
}

QWidget* AIProposalLineBlock::lineRow(const QString& label, const std::string& line) {
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    auto* row = new QWidget(box_);
    row->setObjectName("aiProposalLine");
    auto* items = new QHBoxLayout(row);
    items->setContentsMargins(10, 8, 10, 8);
    items->setSpacing(6);
    if (content_.labelled) {
        auto* name = AIReviewControls::wrappedLabel(label, TypeScale::font(Typography::size9(), QFont::DemiBold),
                                                    secondary, row);
        name->setWordWrap(false);
        name->setFixedWidth(lineLabelWidth);
        items->addWidget(name, 0, Qt::AlignTop);
    }
    const bool empty = line.empty();
    // The dash is for display only: the count below is taken from the line itself, so an empty
    // line counts 0.
    const QString shown = empty && content_.labelled ? QStringLiteral("—") : QString::fromStdString(line);
    auto* text = AIReviewControls::wrappedLabel(shown, TypeScale::font(Typography::size13()),
                                                empty ? secondary : palette().color(QPalette::WindowText), row);
    text->setObjectName("aiProposalLineText");
    // Subtitle text may hold tags such as <i>, which must be seen as typed and not applied.
    text->setTextFormat(Qt::PlainText);
    items->addWidget(text, 1);
    // Graphemes are what a reader sees as characters: an e followed by a combining accent counts
    // as 1, though it takes three bytes in UTF-8.
    const auto characters = static_cast<long long>(Platform::Text::graphemeCount(line));
    auto* count = AIReviewControls::wrappedLabel(
        localized("%lld/%lld", {std::to_string(characters), std::to_string(content_.maxCharsPerLine)}),
        TypeScale::monospacedFont(Typography::size9()),
        characters > content_.maxCharsPerLine ? ColorPalette::red() : secondary, row);
    count->setObjectName("aiProposalLineCount");
    count->setWordWrap(false);
    items->addWidget(count, 0, Qt::AlignTop);
    return row;
}

QList<QLabel*> AIProposalLineBlock::counts() const {
    // Found by object name, so renaming the label in lineRow would leave this list empty.
    return box_->findChildren<QLabel*>("aiProposalLineCount");
}

void AIProposalLineBlock::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is 1 wide and centred on its path. Moved in by half, an edge at 0 runs along 0.5 and
    // covers 0 to 1, so the outline stays sharp and inside the box.
    const QRectF box = QRectF(box_->geometry()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, lineBoxRadius, lineBoxRadius);
    // A widget paints before its children, so the tint lies beneath the rows.
    painter.fillPath(shape, withOpacity(content_.accent, lineBoxFill));
    painter.setPen(QPen(withOpacity(content_.accent, lineBoxOutline), 1));
    painter.drawPath(shape);
}

} // namespace Shotmark

#include "moc_AIProposalLineBlock.cpp"
