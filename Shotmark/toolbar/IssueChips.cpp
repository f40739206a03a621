/*
 * Shows the issue counts as clickable chips and turns clicks into filter requests. The constructor
 * builds the chips once; present() then refreshes their faces, visibility and hover texts from the
 * counts and the current filter. A click changes nothing here by itself: it calls setFilter_, and
 * the highlight moves when present() is called with the new filter.
 */
#include "Shotmark/toolbar/IssueChips.h"

#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/services/TooltipManager.h"
#include "Shotmark/toolbar/FaceButton.h"
#include "Shotmark/toolbar/FaceLabel.h"
#include "Shotmark/toolbar/ToolbarFaces.h"

#include "FramewrightCore/Typography.h"

#include <QHBoxLayout>

namespace Shotmark {

namespace Typography = FramewrightCore::Typography;

namespace {

// Opacity of the highlight colour behind the chip whose filter is chosen; the others get a
// transparent fill.
constexpr double chosenFill = 0.15;

FacePart countPart(const QString& text, const QColor& color) {
    return FacePart::text(text, TypeScale::monospacedFont(Typography::size9(), QFont::Medium), color);
}

} // namespace

IssueChips::IssueChips(std::function<void(IssueNavFilter)> setFilter, QWidget* parent)
    : QWidget(parent), setFilter_(std::move(setFilter)) {
    setObjectName("issueChips");
    setAccessibleName(localized("toolbar.issueChips"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 2, 0);
    row->setSpacing(3);
    warnings_ = addChip("warningChip", IssueNavFilter::warnings);
    errors_ = addChip("errorChip", IssueNavFilter::errors);
    text_ = addChip("textChip", IssueNavFilter::text);
    allClear_ = new FaceLabel(this);
    allClear_->setObjectName("allClearChip");
    allClear_->setAccessibleName(QStringLiteral("OK"));
    allClear_->setFace(ToolbarFace{
        .parts = {FacePart::symbol("checkmark.circle.fill", Typography::size8(), ColorPalette::green()),
                  countPart(QStringLiteral("OK"), ColorPalette::green())},
        .spacing = 2});
    row->addWidget(allClear_);
}

// Kept by hand in step with the symbols drawn in this class. The text chip's "T" is missing
// because it is drawn as a letter, not as a symbol.
QStringList IssueChips::symbolNames() {
    return {"exclamationmark.triangle.fill", "xmark.circle.fill", "checkmark.circle.fill"};
}

// Appends to layout(), so the row must be installed first, and the order of the calls is the order
// on screen.
FaceButton* IssueChips::addChip(const char* name, IssueNavFilter chipFilter) {
    auto* chip = new FaceButton(this);
    chip->setObjectName(name);
    // filter_ is read at click time, not when the chip is made. With filter_ at warnings, the
    // warning chip asks for all, while the error chip asks for errors.
    chip->setAction([this, chipFilter] {
        if (setFilter_) setFilter_(filter_ == chipFilter ? IssueNavFilter::all : chipFilter);
    });
    layout()->addWidget(chip);
    return chip;
}

// A single text error colours the whole text chip: 5 text issues with 1 error among them show a
// magenta 5, with none a violet 5.
void IssueChips::present(const IssueCounts& counts, IssueNavFilter filter) {
    filter_ = filter;
    const QColor textColor = counts.textErrors >= 1 ? ColorPalette::magenta() : ColorPalette::violet();
    presentChip(warnings_, "exclamationmark.triangle.fill", false, counts.warnings, ColorPalette::orange(),
                ColorPalette::orange(), filter == IssueNavFilter::warnings,
                localized("toolbar.filterTiming ", {std::to_string(counts.warnings)}));
    presentChip(errors_, "xmark.circle.fill", false, counts.errors, ColorPalette::red(), ColorPalette::red(),
                filter == IssueNavFilter::errors,
                localized("toolbar.filterTiming ", {std::to_string(counts.errors)}));
    // The text chip is highlighted in violet even while its face is magenta.
    presentChip(text_, QStringLiteral("T"), true, counts.text, textColor, ColorPalette::violet(),
                filter == IssueNavFilter::text,
                localized("toolbar.filterText ", {std::to_string(counts.text)}));
    allClear_->setVisible(counts.total == 0);
}

void IssueChips::presentChip(FaceButton* chip, const QString& mark, bool markIsLetter, std::int64_t count,
                             const QColor& color, const QColor& highlight, bool chosen,
                             const QString& hover) {
    chip->setVisible(count > 0);
    // A hidden chip keeps its old face and texts; they are replaced in the same call that shows it
    // again.
    if (count <= 0) return;
    FacePart markPart = FacePart::symbol(mark, Typography::size8(), color);
    if (markIsLetter)
        markPart = FacePart::text(mark, TypeScale::font(Typography::size8(), QFont::Black), color);
    chip->setFace(
        ToolbarFace{.parts = {markPart, countPart(QString::number(count), color)},
                    .spacing = 2,
                    .padding = QMargins(4, 2, 4, 2),
                    .fill = chosen ? withOpacity(highlight, chosenFill) : QColor(Qt::transparent),
                    .cornerRadius = 4});
    chip->setAccessibleName(hover);
    chip->setChecked(chosen);
    TooltipManager::attach(chip, hover);
}

} // namespace Shotmark

#include "moc_IssueChips.cpp"
