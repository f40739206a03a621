/*
 * Draws the two issue chevrons and runs the callbacks given for them. The constructor wires the
 * buttons once but gives them no face, so present() must run before they show anything. It sets
 * colour, enabled state and hover text from the filter and the number of issues the filter leaves.
 */
#include "Shotmark/toolbar/IssueNavigationSegment.h"

#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/services/TooltipManager.h"
#include "Shotmark/toolbar/FaceButton.h"
#include "Shotmark/toolbar/ToolbarFaces.h"

#include "FramewrightCore/Typography.h"

#include <QHBoxLayout>

namespace Shotmark {

namespace {

constexpr double emptyAlpha = 0.3;

// The weight is set on the finished part, since the symbol is made without one. The fixed size
// makes both buttons equally large whatever their glyphs measure.
ToolbarFace chevron(const QString& symbol, const QColor& color) {
    FacePart part = FacePart::symbol(symbol, FramewrightCore::Typography::size8(), color);
    part.font.setWeight(QFont::DemiBold);
    // The colour already tells that there is nowhere to go.
    return ToolbarFace{.parts = {part}, .fixedSize = QSize(20, 14), .disabledOpacity = 1.0};
}

} // namespace

IssueNavigationSegment::IssueNavigationSegment(std::function<void()> previous, std::function<void()> next,
                                               QWidget* parent)
    : QWidget(parent) {
    setObjectName("issueNavigation");
    setAccessibleName(localized("toolbar.issueNavigation"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 4, 0);
    row->setSpacing(0);
    previous_ = new FaceButton(this);
    previous_->setObjectName("previousIssueButton");
    previous_->setAction(std::move(previous));
    next_ = new FaceButton(this);
    next_->setObjectName("nextIssueButton");
    next_->setAction(std::move(next));
    row->addWidget(previous_);
    row->addWidget(next_);
}

QStringList IssueNavigationSegment::symbolNames() {
    return {"chevron.up", "chevron.down"};
}

void IssueNavigationSegment::present(IssueNavFilter filter, std::int64_t filteredCount) {
    const bool any = filteredCount > 0;
    // The dimming multiplies the colour's own alpha instead of replacing it: a colour with alpha
    // 0.5 is passed on with 0.3 * 0.5 = 0.15.
    QColor color = ToolbarFaces::secondary(palette());
    if (!any) color = withOpacity(color, emptyAlpha * color.alphaF());
    const std::string word = issueNavFilterLabel(filter);
    // Inside this method the local name hides the member function, so the two calls below reach
    // the lambda.
    const auto present = [&](FaceButton* button, const QString& symbol, const char* key) {
        button->setFace(chevron(symbol, color));
        button->setEnabled(any);
        const QString hover = localized(key, {word});
        button->setAccessibleName(hover);
        TooltipManager::attach(button, hover);
    };
    present(previous_, "chevron.up", "toolbar.prevIssueFilter ");
    present(next_, "chevron.down", "toolbar.nextIssueFilter ");
}

} // namespace Shotmark

#include "moc_IssueNavigationSegment.cpp"
