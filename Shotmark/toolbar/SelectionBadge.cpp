/*
 * Turns a selection summary and a validation result into one of two faces: a clickable badge for a
 * single subtitle, or a plain label with figures for several. present() decides which child is
 * visible and fills only that one. For a single subtitle, SelectionBadgeModel picks the issue to
 * show and the tone of the frame, and the subtitle is copied so that a later click can hand it to
 * the callback. The faces hold finished colours and texts, so a change of selection, issues or
 * palette shows only after another present().
 */
#include "Shotmark/toolbar/SelectionBadge.h"

#include "Shotmark/list/LineBreakMarks.h"
#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/services/TooltipManager.h"
#include "Shotmark/toolbar/FaceButton.h"
#include "Shotmark/toolbar/FaceLabel.h"
#include "Shotmark/toolbar/SelectionBadgeModel.h"
#include "Shotmark/toolbar/SelectionSummary.h"
#include "Shotmark/toolbar/ToolbarFaces.h"

#include "FramewrightCore/Typography.h"

#include <QHBoxLayout>

namespace Shotmark {

namespace Typography = FramewrightCore::Typography;

namespace {

const QMargins badgePadding(10, 4, 10, 4);
// Upper bounds for the text parts of a single badge, so that a long subtitle or message cannot
// widen the toolbar without limit. The message has the widest bound and takes the place of both
// lines.
constexpr int firstLineMaxWidth = 220;
constexpr int secondLineMaxWidth = 160;
constexpr int messageMaxWidth = 260;

QString number(std::int64_t value) {
    return QString::number(value);
}

struct LevelLook {
    QString symbol;
    QColor color;
};

// Info leaves the switch and shares the final return, so there is a look for whatever value comes
// in. The symbols used here are the ones symbolNames() lists.
LevelLook lookOf(ATAAIssue::Level level) {
    switch (level) {
    case ATAAIssue::Level::error:
        return {"xmark.circle.fill", ColorPalette::red()};
    case ATAAIssue::Level::warning:
        return {"exclamationmark.triangle.fill", ColorPalette::orange()};
    case ATAAIssue::Level::info:
        break;
    }
    return {"info.circle.fill", ColorPalette::blue()};
}

// A line on its one row: its breaks as the card marks them.
QString shownLine(const std::string& line) {
    return LineBreakMarks::shown(QString::fromStdString(line));
}

// Takes the part by value and returns it, so a bound can be added inside the expression that
// builds the part.
FacePart cut(FacePart part, int maxWidth) {
    part.maxWidth = maxWidth;
    return part;
}

} // namespace

// Both children exist from the start and are only shown or hidden later. The badge stays hidden
// until present() receives a selection.
SelectionBadge::SelectionBadge(std::function<void(const SubtitleEntry&)> goToSubtitle, QWidget* parent)
    : QWidget(parent), goToSubtitle_(std::move(goToSubtitle)) {
    setObjectName("selectionBadge");
    setAccessibleName(localized("toolbar.selection"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 0, 0);
    row->setSpacing(0);
    single_ = new FaceButton(this);
    single_->setObjectName("selectionBadgeButton");
    // The click sends the copy kept by the last presentSingle(), not the subtitle as it may since
    // have become in the project.
    single_->setAction([this] {
        if (goToSubtitle_) goToSubtitle_(shown_);
    });
    summary_ = new FaceLabel(this);
    summary_->setObjectName("selectionSummary");
    summary_->setAccessibleName(localized("toolbar.selection"));
    row->addWidget(single_);
    row->addWidget(summary_);
    setVisible(false);
}

QStringList SelectionBadge::symbolNames() {
    return {"xmark.circle.fill", "exclamationmark.triangle.fill", "info.circle.fill"};
}

// A summary made by SelectionSummary::of() has `single` only when its count is 1, so the two
// children are never visible together. With a count of 0 the whole badge hides and the old faces
// stay in place unseen.
void SelectionBadge::present(const SelectionSummary& selection, const ATAAValidation& validation) {
    setVisible(selection.count >= 1);
    single_->setVisible(selection.single.has_value());
    summary_->setVisible(selection.count >= 2);
    if (selection.single) presentSingle(*selection.single, validation);
    if (selection.count >= 2) presentSummary(selection);
}

// The range runs from the first to the last selected subtitle and does not tell of gaps: with
// numbers 4, 6 and 9 selected, the count is 3 and the range goes from 4 to 9.
void SelectionBadge::presentSummary(const SelectionSummary& figures) {
    const QPalette& colors = palette();
    const QColor accent = ToolbarFaces::accent(colors);
    const QColor secondary = ToolbarFaces::secondary(colors);
    const double size = Typography::size9();
    summary_->setFace(
        ToolbarFace{.parts = {FacePart::text(localized("%lld sélectionnés", {std::to_string(figures.count)}),
                                             TypeScale::font(size, QFont::DemiBold), accent),
                              FacePart::text(localized("#%lld–#%lld", {std::to_string(figures.firstPosition),
                                                                       std::to_string(figures.lastPosition)}),
                                             TypeScale::monospacedFont(size), secondary),
                              FacePart::text(QStringLiteral("·"), font(), withOpacity(secondary, 0.5)),
                              FacePart::text(localized("%lld chars", {std::to_string(figures.characters)}),
                                             TypeScale::monospacedFont(size), secondary)},
                    .spacing = 6,
                    .padding = badgePadding,
                    .fill = withOpacity(accent, 0.06),
                    .border = withOpacity(accent, 0.15)});
    // Read back from the face just set, so the spoken figures match the drawn ones; this has to
    // follow setFace().
    summary_->setAccessibleDescription(summary_->face().text());
}

void SelectionBadge::presentSingle(const SubtitleEntry& entry, const ATAAValidation& validation) {
    shown_ = entry;
    const QPalette& colors = palette();
    const QColor primary = colors.color(QPalette::WindowText);
    const QColor secondary = ToolbarFaces::secondary(colors);
    ToolbarFace face{.spacing = 6, .padding = badgePadding};
    face.parts.push_back(FacePart::text("#" + number(entry.position),
                                        TypeScale::monospacedFont(Typography::size9(), QFont::DemiBold),
                                        secondary));

    // An issue replaces the subtitle's text: the badge shows either the message or the lines,
    // never both.
    if (const auto issue = SelectionBadgeModel::topIssue(validation)) {
        const LevelLook look = lookOf(issue->level);
        face.parts.push_back(FacePart::symbol(look.symbol, Typography::size8(), look.color));
        face.parts.push_back(cut(FacePart::text(QString::fromStdString(issue->message),
                                                TypeScale::font(Typography::size9()), look.color),
                                 messageMaxWidth));
        // Counts the issues besides the one shown: three issues give the top message and "+2". The
        // tag takes the colour of the shown issue, whatever the levels of the others.
        if (validation.issues().size() > 1)
            face.parts.push_back(FacePart::text(
                "+" + number(static_cast<std::int64_t>(validation.issues().size()) - 1),
                TypeScale::monospacedFont(Typography::size8(), QFont::Bold), withOpacity(look.color, 0.7)));
    } else {
        QFont lineFont = TypeScale::font(Typography::size10());
        lineFont.setItalic(entry.isItalic);
        face.parts.push_back(
            cut(FacePart::text(shownLine(entry.line1()), lineFont, primary), firstLineMaxWidth));
        // The slash separates the two lines on the single row; without a second line there is no
        // slash either.
        if (!entry.line2().empty())
            face.parts.push_back(cut(FacePart::text("/ " + shownLine(entry.line2()), lineFont, secondary),
                                     secondLineMaxWidth));
    }

    using Tone = SelectionBadgeModel::Tone;
    // Starting values for a subtitle without issues: a faint frame in the text colour. The switch
    // changes only the colour; the strength is raised below for every level alike.
    QColor toneColor = primary;
    double fill = 0.03;
    double border = 0.08;
    switch (SelectionBadgeModel::tone(validation)) {
    case Tone::neutral:
        break;
    case Tone::error:
        toneColor = ColorPalette::red();
        break;
    case Tone::warning:
        toneColor = ColorPalette::orange();
        break;
    case Tone::info:
        toneColor = ColorPalette::blue();
        break;
    }
    // The same condition that makes tone() return something other than neutral, so a coloured
    // frame always gets the stronger values: a warning alone gives orange at 0.08 for the fill and
    // 0.25 for the border.
    if (!validation.issues().empty()) {
        fill = 0.08;
        border = 0.25;
    }
    face.fill = withOpacity(toneColor, fill);
    face.border = withOpacity(toneColor, border);
    single_->setFace(std::move(face));
    const QString hover = localized("toolbar.goToSubtitle ", {std::to_string(entry.position)});
    single_->setAccessibleName(hover);
    TooltipManager::attach(single_, hover);
}

} // namespace Shotmark

#include "moc_SelectionBadge.cpp"
