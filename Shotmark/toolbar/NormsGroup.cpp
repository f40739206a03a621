/*
 * Shows the norms switch and the profile name in one capsule and passes clicks on to the callbacks
 * it was given. State comes in through present(), which rebuilds both button faces, the hover
 * texts and the enabled state, and keeps the lock flag that paintEvent() reads for the background.
 * A click on the shield only calls toggleNorms; the capsule looks different once present() runs
 * with the new state. The profile editor is built inside the popover and found again by searching
 * it, so no pointer to it is kept here.
 */
#include "Shotmark/toolbar/NormsGroup.h"

#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/services/TooltipManager.h"
#include "Shotmark/settings/ATAAProfileSettingsView.h"
#include "Shotmark/toolbar/FaceButton.h"
#include "Shotmark/toolbar/FacePopoverButton.h"
#include "Shotmark/toolbar/ToolbarFaces.h"

#include "FramewrightCore/Typography.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace Shotmark {

namespace Typography = FramewrightCore::Typography;

namespace {

constexpr double restingOpacity = 0.4;

// Qt's own tooltip is emptied so that it cannot appear next to the text handed to TooltipManager.
void setHover(QWidget* widget, const QString& text) {
    widget->setToolTip(QString());
    TooltipManager::attach(widget, text);
}

} // namespace

// The ProfileStore is held by reference and must outlive the group. No face is set here: the
// shield and the name arrive with the first present().
NormsGroup::NormsGroup(Actions actions, ProfileStore& profiles, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)), profiles_(profiles) {
    setObjectName("normsCapsule");
    setAccessibleName(localized("toolbar.norms"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(6, 4, 6, 4);
    row->setSpacing(0);
    shield_ = new FaceButton(this);
    shield_->setObjectName("normsSwitch");
    shield_->setAction([this] {
        if (actions_.toggleNorms) actions_.toggleNorms();
    });
    profile_ = new FacePopoverButton([this](QFrame& popover) { fillProfilePopover(popover); }, this);
    profile_->setObjectName("profileButton");
    profile_->setAccessibleName(localized("toolbar.ataaProfileOpen"));
    row->addWidget(shield_);
    row->addWidget(profile_);
}

QStringList NormsGroup::symbolNames() {
    QStringList names{"checkmark.shield", "shield.slash"};
    return names + ATAAProfileSettingsView::symbolNames();
}

void NormsGroup::present(bool ataaLock, bool isFreeBurnMode, const std::string& profileName) {
    ataaLock_ = ataaLock;
    // The colours are resolved now and stored in the faces, so a palette change reaches the
    // buttons only with another present().
    const QPalette& colors = palette();
    shield_->setFace(ToolbarFace{
        .parts = {FacePart::symbol(ataaLock ? "checkmark.shield" : "shield.slash", Typography::size10(),
                                   ataaLock ? ColorPalette::green() : ColorPalette::orange())},
        .fixedSize = QSize(20, 24)});

    const QColor foreground = ataaLock ? ToolbarFaces::accent(colors) : ToolbarFaces::secondary(colors);
    ToolbarFace name{
        .parts = {FacePart::text(QString::fromStdString(profileName),
                                 TypeScale::font(Typography::size9(), QFont::Medium), foreground)}};
    // The tag joins the name only while the norms are off, so the state can be read without
    // relying on colour.
    if (!ataaLock)
        name.parts.push_back(
            FacePart::capsule("OFF", TypeScale::monospacedFont(Typography::size8(), QFont::Bold), Qt::white,
                              ToolbarFaces::secondary(colors), QMargins(3, 1, 3, 1)));
    profile_->setFace(std::move(name));

    // While free burn lasts the capsule explains itself and its buttons say nothing.
    setEnabled(!isFreeBurnMode);
    // The text names what a click will do, not the current state: with the norms on it is the
    // "disable" text. The accessible name keeps it even in free burn, when the hover text is
    // empty.
    const QString shieldHover = localized(ataaLock ? "toolbar.normsDisable" : "toolbar.normsEnable");
    shield_->setAccessibleName(shieldHover);
    setHover(shield_, isFreeBurnMode ? QString() : shieldHover);
    setHover(profile_, isFreeBurnMode ? QString() : localized("toolbar.ataaProfileOpen"));
    setHover(this, isFreeBurnMode ? localized("toolbar.normsDisabledFreeBurn") : QString());
    update();
}

void NormsGroup::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Its buttons dim themselves as well while free burn lasts.
    if (!isEnabled()) painter.setOpacity(restingOpacity);
    // The painter's opacity multiplies the fill's own: with the norms on, 0.12 becomes 0.12 × 0.4
    // = 0.048 while the capsule is disabled.
    const QColor fill = ataaLock_ ? withOpacity(ToolbarFaces::accent(palette()), 0.12)
                                  : withOpacity(ToolbarFaces::secondary(palette()), 0.08);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 5, 5);
    painter.fillPath(shape, fill);
}

void NormsGroup::fillProfilePopover(QWidget& popover) {
    auto* column = new QVBoxLayout(&popover);
    column->setContentsMargins(0, 0, 0, 0);
    // The popover is the editor's parent and deletes it along with itself.
    auto* editor =
        new ATAAProfileSettingsView(actions_.readProfile, actions_.writeProfile, profiles_, &popover);
    column->addWidget(editor);
    popover.setFixedSize(popoverWidth, popoverHeight);
}

ATAAProfileSettingsView* NormsGroup::profileEditor() const {
    // Null while there is no popover, which makes refreshProfile() do nothing then.
    QWidget* popover = profile_->popover();
    return popover ? popover->findChild<ATAAProfileSettingsView*>() : nullptr;
}

void NormsGroup::refreshProfile() {
    if (ATAAProfileSettingsView* editor = profileEditor()) editor->refresh();
}

} // namespace Shotmark

#include "moc_NormsGroup.cpp"
