/*
 * Builds the row of controls above the timeline and keeps it in step with two sources: state_,
 * replaced whole by setState, and dragState_, watched through its change signal. Clicks do not
 * repaint the controls themselves; they change dragState_ or call a binding or action, and refresh
 * later redraws from the two sources. refresh sets texts, icons and most visibility, while fitRow
 * alone decides on the selection read-outs and chip labels, according to the width. The controls
 * live in content_, which is placed by hand so that it can be wider than the toolbar.
 */
#include "Shotmark/timeline/TimelineToolbar.h"

#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/timeline/ColorPalette.h"
#include "Shotmark/timeline/LaneInk.h"
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineSMEColorPicker.h"
#include "Shotmark/timeline/TimelineToolbarChip.h"
#include "Shotmark/timeline/TimelineToolbarRules.h"
#include "Shotmark/timeline/TimelineZoomGroup.h"

#include "FramewrightCore/TimecodeFormatter.h"
#include "FramewrightCore/Typography.h"
#include "Platform/DecimalNumber.h"
#include "Platform/Defaults.h"

#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QResizeEvent>
#include <QToolButton>

namespace Shotmark {

namespace {

namespace Type = FramewrightCore::Typography;
namespace Rules = TimelineToolbarRules;
using SnapMode = TimelineDragState::SnapMode;

constexpr double symbolSize = 10;
constexpr int iconFrame = 28;
constexpr int menuWidth = 18;

// Translucent white, so whoever turns it into a style sheet colour has to keep the alpha.
QColor secondaryInk() {
    return withOpacity(Qt::white, 0.6);
}

// Comes without text or font: applyTextSizes sets the font and the refresh methods the text.
QLabel* readoutLabel(const char* name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// Installs the row as the group's own layout, so it can be called once per widget. The margins are
// cleared because the style's default ones would add up across nested groups.
QHBoxLayout* groupRow(QWidget* group, int spacing) {
    auto* row = new QHBoxLayout(group);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

} // namespace

// The order matters. The groups are added from left to right, and all of them must exist before
// applyTextSizes, the change handler or setState runs, since these use the controls without null
// checks. The layout and drag states are kept by reference and must outlive the toolbar.
TimelineToolbar::TimelineToolbar(TimelineLayoutState& layout, TimelineDragState& dragState, Bindings bindings,
                                 QWidget* parent)
    : QWidget(parent), layout_(layout), dragState_(dragState), bindings_(std::move(bindings)) {
    setObjectName(QStringLiteral("timelineToolbar"));
    setAccessibleName(localized("timelineview.toolbar"));
    setFixedHeight(rowHeight);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, LaneInk::color(ColorPalette::gunmetal));
    setPalette(background);
    // A window narrower than the row clips its end instead of growing to fit it or squeezing it.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    // content_ is a plain child and not part of a layout of the toolbar, so its width does not
    // force a minimum on the window. layOutContent gives it its geometry.
    content_ = new QWidget(this);
    row_ = new QHBoxLayout(content_);
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(0);
    zoomGroup_ = new TimelineZoomGroup(layout_, content_);
    row_->addWidget(zoomGroup_);
    row_->addWidget(separator());
    buildGainGroup();
    row_->addWidget(separator());
    buildSwitches();
    buildCutGroup();
    // The stretch takes up the spare width, which keeps the selection group and the read-out at
    // the right end.
    row_->addStretch(1);
    buildSelectionGroup();
    buildReadout();
    dragConnection_ = dragState_.changed().connect([this](TimelineDragState::Field field) {
        refresh();
        // The snap mode's label and the cut-safety badge change the row's width.
        if (field == TimelineDragState::Field::snapMode || field == TimelineDragState::Field::profile)
            fitRow();
    });
    applyTextSizes();
    textSizeConnection_ = Platform::Defaults::standard().observe(FramewrightCore::Typography::kOffsetKey,
                                                                 [this] { applyTextSizes(); });
    // Fills the controls from a default state, so that they show consistent values before the
    // owner sends the first one.
    setState({});
}

// The texts follow the interface text size, also while the window is open.
void TimelineToolbar::applyTextSizes() {
    // The chips are found by type, so a new one is covered without being listed. Each plain label
    // and button with a text of its own has to be named below.
    for (auto* chip : findChildren<TimelineToolbarChip*>())
        chip->applyTextSize();
    snapMode_->setFont(TypeScale::font(Type::size9(), QFont::Medium));
    gainReadout_->setFont(TypeScale::monospacedFont(Type::size8()));
    cutSafetyBadge_->setFont(TypeScale::monospacedFont(Type::size8(), QFont::Bold));
    selectionInfo_->setFont(TypeScale::monospacedFont(Type::size8(), QFont::Medium));
    readoutPosition_->setFont(TypeScale::monospacedFont(Type::size9(), QFont::DemiBold));
    for (QLabel* label : {readoutIn_, readoutOut_})
        label->setFont(TypeScale::monospacedFont(Type::size9()));
    // New fonts change the width of nearly every text, so the steps have to be worked out again.
    fitRow();
}

TimelineToolbar::~TimelineToolbar() = default;

void TimelineToolbar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitRow();
}

// A row wider than the toolbar gives way in steps, so that no label is ever cut short: first the
// read-outs of the selection go, then the chips show their symbols alone (their hover texts still name
// them), those of the selection first, then those of the cuts, then the timeline's switches. Only a
// row still too wide after all of them is clipped at its end. Nothing is drawn between the steps.
void TimelineToolbar::fitRow() {
    // Each call starts again from the full row, so labels and read-outs come back when the window
    // widens or the selection shrinks.
    const std::size_t selected = state_.selection.count;
    const std::vector<std::vector<TimelineToolbarChip*>> labelTiers{
        {italic_, dialog_, top_, lock_}, {cuts_, snap_, cutSafety_}, {norms_, cascade_, blocks_, loop_}};
    // With three tiers the steps run from 0 to 4. Step 0 shows everything and step 1 hides the
    // read-outs. A tier loses its labels once step reaches tier + 2: the first at 2, the second at
    // 3, the last at 4. The loop stops at the first step that fits; if none does, the last one
    // stays in force.
    for (std::size_t step = 0; step <= labelTiers.size() + 1; ++step) {
        // One selected subtitle has the position and times, several have the counts, and none has
        // neither. In that last case step 1 looks the same as step 0.
        readout_->setVisible(selected == 1 && step == 0);
        selectionInfo_->setVisible(selected >= 2 && step == 0);
        for (std::size_t tier = 0; tier < labelTiers.size(); ++tier)
            for (auto* chip : labelTiers[tier])
                chip->setShowsLabel(step < tier + 2);
        if (rowWidth() <= width()) break;
    }
    layOutContent();
}

// The width the row asks for now: its groups and their layouts keep their old measures until the
// event loop turns, so they are all measured afresh.
int TimelineToolbar::rowWidth() const {
    // The layouts cache their size hints. Without these two passes, the measure after hiding a
    // label would still be the one from the previous step, and fitRow would hide more than it
    // needs to.
    for (auto* widget : content_->findChildren<QWidget*>())
        widget->updateGeometry();
    for (auto* layout : content_->findChildren<QLayout*>())
        layout->invalidate();
    return content_->sizeHint().width();
}

// The content is never narrower than it asks for. In a toolbar 700 pixels wide, a row asking for
// 900 gets 900 and loses its last 200 at the edge, while a row asking for 500 gets 700 and the
// stretch fills the rest.
void TimelineToolbar::layOutContent() {
    content_->setGeometry(0, 0, std::max(content_->sizeHint().width(), width()), height());
}

// Also lists the symbols that appear only in certain states, such as "xmark.circle" for an
// existing loop region, "lock.fill" for a locked selection and "checkmark" in the snap menu. A
// symbol newly used in this toolbar belongs here too.
QStringList TimelineToolbar::symbolNames() {
    return TimelineZoomGroup::symbolNames() + QStringList{"waveform",
                                                          "waveform.badge.plus",
                                                          "lock",
                                                          "arrow.right.to.line",
                                                          "captions.bubble",
                                                          "repeat",
                                                          "xmark.circle",
                                                          "arrow.left.and.right.square",
                                                          "scissors",
                                                          "bolt.fill",
                                                          "exclamationmark.triangle",
                                                          "chevron.left",
                                                          "chevron.right",
                                                          "italic",
                                                          "person.2",
                                                          "arrow.up.to.line",
                                                          "lock.fill",
                                                          "lock.open",
                                                          "arrow.triangle.merge",
                                                          "wrench.adjustable",
                                                          "person.fill",
                                                          "paintpalette",
                                                          "tag",
                                                          "text.aligncenter",
                                                          "checkmark"};
}

// Starts as a child of content_, but the layout it is added to moves it under that layout's
// widget. A separator inside the cut, selection or SME group therefore disappears together with
// the group.
QWidget* TimelineToolbar::separator() {
    auto* holder = new QWidget(content_);
    auto* row = groupRow(holder, 0);
    row->setContentsMargins(4, 0, 4, 0);
    auto* line = new QFrame(holder);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(14);
    QPalette ink = line->palette();
    ink.setColor(QPalette::WindowText, withOpacity(Qt::white, 0.15));
    line->setPalette(ink);
    row->addWidget(line);
    return holder;
}

// The button is born under content_; builders that place it in a group give it the group as
// parent. One key serves both the hover text and the accessible name, so whoever changes one later
// has to change the other.
QToolButton* TimelineToolbar::iconButton(const QString& symbol, const char* name, const char* key) {
    auto* button = new QToolButton(content_);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(SymbolRegistry::icon(symbol, symbolSize, secondaryInk()));
    button->setAutoRaise(true);
    button->setFixedSize(iconFrame, iconFrame);
    button->setToolTip(localized(key));
    button->setAccessibleName(localized(key));
    return button;
}

// Replaces the square frame of iconButton with a narrower one and hides the menu arrow, which
// would not leave room for the symbol. The menu opens on press. It is a child of the button
// because setMenu does not take ownership.
QToolButton* TimelineToolbar::menuButton(const QString& symbol, const char* name, const char* key) {
    auto* button = iconButton(symbol, name, key);
    button->setFixedSize(menuWidth, iconFrame);
    button->setPopupMode(QToolButton::InstantPopup);
    button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    button->setMenu(new QMenu(button));
    return button;
}

void TimelineToolbar::buildGainGroup() {
    auto* group = new QWidget(content_);
    auto* row = groupRow(group, 2);
    auto* reduce = iconButton("waveform", "timelineReduceGain", "timeline.reduceAmplification");
    auto* boost = iconButton("waveform.badge.plus", "timelineBoostGain", "timeline.boostAmplification");
    reduce->setParent(group);
    boost->setParent(group);
    gainReadout_ = readoutLabel("timelineGainReadout", group);
    // Keeps the controls to the right from shifting when a short gain text changes its width.
    gainReadout_->setMinimumWidth(26);
    row->addWidget(reduce);
    row->addWidget(boost);
    row->addWidget(gainReadout_);
    row_->addWidget(group);
    // If the rules return the gain already in force, the binding is not called. The new gain is
    // not stored here either: it shows once the owner sends a state that contains it. The lambda
    // is copied into both click handlers, so it may not capture locals by reference.
    const auto setGain = [this](double gain) {
        if (gain != state_.waveformGain && bindings_.setWaveformGain) bindings_.setWaveformGain(gain);
    };
    connect(reduce, &QToolButton::clicked, this,
            [this, setGain] { setGain(Rules::reducedGain(state_.waveformGain)); });
    connect(boost, &QToolButton::clicked, this,
            [this, setGain] { setGain(Rules::boostedGain(state_.waveformGain)); });
}

void TimelineToolbar::buildSwitches() {
    norms_ = new TimelineToolbarChip("lock", localized("toolbar.norms"), "timelineNormsChip", content_);
    // The effect fades the whole chip, symbol and label together. The chip owns it; the pointer is
    // kept so that refreshSwitches can change the opacity.
    normsOpacity_ = new QGraphicsOpacityEffect(norms_);
    norms_->setGraphicsEffect(normsOpacity_);
    cascade_ = new TimelineToolbarChip("arrow.right.to.line", localized("toolbar.cascade"),
                                       "timelineCascadeChip", content_);
    blocks_ = new TimelineToolbarChip("captions.bubble", localized("toolbar.blocks"), "timelineBlocksChip",
                                      content_);
    auto* loopGroup = new QWidget(content_);
    auto* loopRow = groupRow(loopGroup, 4);
    loop_ = new TimelineToolbarChip("repeat", localized("toolbar.loop"), "timelineLoopChip", loopGroup);
    loopRegion_ = iconButton("arrow.left.and.right.square", "timelineLoopRegionButton",
                             "timeline.setLoopFromSelection");
    loopRegion_->setParent(loopGroup);
    loopRow->addWidget(loop_);
    loopRow->addWidget(loopRegion_);
    for (QWidget* control : std::initializer_list<QWidget*>{norms_, cascade_, blocks_, loopGroup})
        row_->addWidget(control);
    // In free burn mode the lock cannot be changed, and refreshSwitches disables the chip as well.
    // The lock keeps its value meanwhile and applies again when the mode ends.
    connect(norms_, &QToolButton::clicked, this, [this] {
        if (!state_.isFreeBurnMode) dragState_.setAtaaLock(!dragState_.ataaLock());
    });
    connect(cascade_, &QToolButton::clicked, this,
            [this] { dragState_.setCascadeMode(!dragState_.cascadeMode()); });
    connect(blocks_, &QToolButton::clicked, this, [this] {
        if (bindings_.setShowSubtitleBlocks) bindings_.setShowSubtitleBlocks(!state_.showSubtitleBlocks);
    });
    connect(loop_, &QToolButton::clicked, this, [this] { call(actions_.onToggleLoop); });
    // One button has two roles. The choice is made at the click from the current state_, so it
    // agrees with the icon and hover text that refreshSwitches chose from the same flag.
    connect(loopRegion_, &QToolButton::clicked, this,
            [this] { call(state_.hasLoopRegion ? actions_.onClearLoop : actions_.onSetLoopFromSelection); });
}

void TimelineToolbar::buildCutGroup() {
    cutGroup_ = new QWidget(content_);
    cutGroup_->setObjectName(QStringLiteral("timelineCutGroup"));
    auto* row = groupRow(cutGroup_, 0);
    // The separator is the group's first item, so a project without cut points shows no stray
    // line.
    row->addWidget(separator());
    cuts_ = new TimelineToolbarChip("scissors", localized("toolbar.cuts"), "timelineCutsChip", cutGroup_);
    snap_ = new TimelineToolbarChip("bolt.fill", localized("Snap"), "timelineSnapChip", cutGroup_);
    snapMode_ = new QToolButton(cutGroup_);
    snapMode_->setObjectName(QStringLiteral("timelineSnapMenu"));
    snapMode_->setPopupMode(QToolButton::InstantPopup);
    snapMode_->setAutoRaise(true);
    snapMode_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    snapMode_->setMenu(new QMenu(snapMode_));
    cutSafety_ = new TimelineToolbarChip("exclamationmark.triangle", localized("toolbar.safety"),
                                         "timelineCutSafetyChip", cutGroup_);
    cutSafetyBadge_ = new QLabel(cutGroup_);
    cutSafetyBadge_->setObjectName(QStringLiteral("timelineCutSafetyBadge"));
    cutSafetyBadge_->setStyleSheet(
        QStringLiteral("QLabel { color: white; background: %1; border-radius: 6px; "
                       "padding: 1px 4px; }")
            .arg(LaneInk::color(ColorPalette::systemRed).name()));
    prevCutIssue_ = iconButton("chevron.left", "timelinePrevCutIssue", "timeline.prevCutIssue");
    nextCutIssue_ = iconButton("chevron.right", "timelineNextCutIssue", "timeline.nextCutIssue");
    for (QWidget* control : std::initializer_list<QWidget*>{cuts_, snap_, snapMode_, cutSafety_,
                                                            cutSafetyBadge_, prevCutIssue_, nextCutIssue_}) {
        // iconButton makes its buttons under content_, so they are moved here before being added.
        // For the controls already made in the group this changes nothing.
        control->setParent(cutGroup_);
        row->addWidget(control);
    }
    row_->addWidget(cutGroup_);
    for (const SnapMode mode : {SnapMode::snapIn, SnapMode::snapOut, SnapMode::snapBoth}) {
        auto* item = snapMode_->menu()->addAction(QString::fromLatin1(Rules::snapModeLabel(mode)));
        // The object name carries the mode's number; refreshCutGroup compares it to find the item
        // that gets the check mark, so the two patterns have to stay the same.
        item->setObjectName(QStringLiteral("snapMode%1").arg(static_cast<int>(mode)));
        connect(item, &QAction::triggered, this, [this, mode] { Rules::chooseSnapMode(dragState_, mode); });
    }
    connect(cuts_, &QToolButton::clicked, this, [this] {
        // Passes the wanted value, not a request to toggle, so the receiver need not know what is
        // shown at the moment.
        if (actions_.onShowCutMarkers) actions_.onShowCutMarkers(!state_.showCutMarkers);
    });
    connect(snap_, &QToolButton::clicked, this,
            [this] { dragState_.setSnapEnabled(!dragState_.snapEnabled()); });
    connect(cutSafety_, &QToolButton::clicked, this, [this] { call(actions_.onToggleCutSafety); });
    connect(prevCutIssue_, &QToolButton::clicked, this, [this] { call(actions_.onPrevCutSafety); });
    connect(nextCutIssue_, &QToolButton::clicked, this, [this] { call(actions_.onNextCutSafety); });
}

// selectionGroup_ has to exist before buildSMEGroup, which makes its widgets inside it, and
// smeGroup_ has to exist before it is added to the outer row. The separator stands outside the
// inner row, so the spacing of 2 applies between the controls only.
void TimelineToolbar::buildSelectionGroup() {
    selectionGroup_ = new QWidget(content_);
    selectionGroup_->setObjectName(QStringLiteral("timelineSelectionGroup"));
    auto* outer = groupRow(selectionGroup_, 0);
    outer->addWidget(separator());
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    outer->addLayout(row);
    italic_ = new TimelineToolbarChip("italic", QStringLiteral("I"), "timelineItalicChip", selectionGroup_);
    dialog_ =
        new TimelineToolbarChip("person.2", QStringLiteral("Dial"), "timelineDialogChip", selectionGroup_);
    top_ = new TimelineToolbarChip("arrow.up.to.line", localized("toolbar.top"), "timelineTopChip",
                                   selectionGroup_);
    lock_ =
        new TimelineToolbarChip("lock.open", localized("toolbar.lock"), "timelineLockChip", selectionGroup_);
    split_ = iconButton("scissors", "timelineSplitButton", "timeline.splitInTwo");
    merge_ = iconButton("arrow.triangle.merge", "timelineMergeButton", "timeline.merge");
    fixTiming_ = iconButton("wrench.adjustable", "timelineFixTimingButton", "timeline.fixTiming");
    selectionInfo_ = readoutLabel("timelineSelectionInfo", selectionGroup_);
    selectionInfo_->setContentsMargins(4, 0, 4, 0);
    for (QWidget* control : std::initializer_list<QWidget*>{italic_, dialog_, top_, lock_, split_, merge_,
                                                            fixTiming_, selectionInfo_}) {
        control->setParent(selectionGroup_);
        row->addWidget(control);
    }
    buildSMEGroup();
    outer->addWidget(smeGroup_);
    row_->addWidget(selectionGroup_);
    // The handlers capture the toolbar and read actions_ at the click, so replacing the actions
    // later needs no new connections.
    connect(italic_, &QToolButton::clicked, this, [this] { call(actions_.onToggleItalic); });
    connect(dialog_, &QToolButton::clicked, this, [this] { call(actions_.onToggleDialog); });
    connect(top_, &QToolButton::clicked, this, [this] { call(actions_.onToggleTopPosition); });
    connect(lock_, &QToolButton::clicked, this, [this] { call(actions_.onToggleLock); });
    connect(split_, &QToolButton::clicked, this, [this] { call(actions_.onSplit); });
    connect(merge_, &QToolButton::clicked, this, [this] { call(actions_.onMerge); });
    connect(fixTiming_, &QToolButton::clicked, this, [this] { call(actions_.onFixTiming); });
}

// The kind and alignment menus have fixed choices and are filled once here. The speaker menu stays
// empty until refreshSMEMenus fills it from the state.
void TimelineToolbar::buildSMEGroup() {
    smeGroup_ = new QWidget(selectionGroup_);
    smeGroup_->setObjectName(QStringLiteral("timelineSMEGroup"));
    auto* outer = groupRow(smeGroup_, 0);
    outer->addWidget(separator());
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    outer->addLayout(row);
    speakerMenu_ = menuButton("person.fill", "timelineSpeakerMenu", "subtitle.speaker");
    colorPicker_ = new TimelineSMEColorPicker(smeGroup_);
    kindMenu_ = menuButton("tag", "timelineKindMenu", "subtitle.entryKind");
    alignmentMenu_ = menuButton("text.aligncenter", "timelineAlignmentMenu", "subtitle.alignment");
    for (QWidget* control :
         std::initializer_list<QWidget*>{speakerMenu_, colorPicker_, kindMenu_, alignmentMenu_}) {
        control->setParent(smeGroup_);
        row->addWidget(control);
    }
    // The colour may be empty, and an empty one is passed on like any other choice.
    colorPicker_->setOnColorChosen([this](std::optional<CodableColor> color) {
        if (actions_.onSMEColor) actions_.onSMEColor(color);
    });
    for (const auto kind : {SubtitleEntryKind::dialogue, SubtitleEntryKind::soundEffect,
                            SubtitleEntryKind::music, SubtitleEntryKind::narrator}) {
        auto* item = kindMenu_->menu()->addAction(localized(displayNameKey(kind)));
        connect(item, &QAction::triggered, this, [this, kind] {
            if (actions_.onSMEKind) actions_.onSMEKind(kind);
        });
    }
    for (const auto alignment :
         {SubtitleHAlignment::left, SubtitleHAlignment::center, SubtitleHAlignment::right}) {
        auto* item = alignmentMenu_->menu()->addAction(localized(titleKey(alignment)));
        connect(item, &QAction::triggered, this, [this, alignment] {
            if (actions_.onSMEAlignment) actions_.onSMEAlignment(alignment);
        });
    }
}

// The read-out sits in the main row beside the selection group, not inside it, so hiding that
// group does not hide it. fitRow shows it for a single selected subtitle when there is room.
void TimelineToolbar::buildReadout() {
    readout_ = new QWidget(content_);
    readout_->setObjectName(QStringLiteral("timelineSelectionReadout"));
    auto* row = groupRow(readout_, 8);
    row->setContentsMargins(10, 0, 10, 0);
    readoutPosition_ = readoutLabel("timelineReadoutPosition", readout_);
    readoutIn_ = readoutLabel("timelineReadoutIn", readout_);
    readoutOut_ = readoutLabel("timelineReadoutOut", readout_);
    row->addWidget(readoutPosition_);
    row->addWidget(readoutIn_);
    row->addWidget(readoutOut_);
    row_->addWidget(readout_);
}

// refresh has to come first: fitRow measures the row, and its width depends on the new texts and
// on which groups are visible.
void TimelineToolbar::setState(State state) {
    state_ = std::move(state);
    refresh();
    fitRow();
}

// Also runs for each change of the drag state, with state_ as it was last set. It leaves alone
// what fitRow decides, so the read-outs and chip labels keep their current step.
void TimelineToolbar::refresh() {
    zoomGroup_->refresh();
    gainReadout_->setText(
        QString::fromStdString(Platform::DecimalNumber::fixed(state_.waveformGain, 1) + "x"));
    gainReadout_->setAccessibleName(gainReadout_->text());
    refreshSwitches();
    refreshCutGroup();
    refreshSelection();
    layOutContent();
}

void TimelineToolbar::refreshSwitches() {
    const bool lock = dragState_.ataaLock();
    norms_->setActive(lock);
    norms_->setEnabled(!state_.isFreeBurnMode);
    // Free burn mode takes precedence over the lock. With the lock on in that mode, the chip stays
    // marked active but is disabled, faded to 0.4 and explains why it cannot be used.
    norms_->setHoverText(localized(state_.isFreeBurnMode ? "toolbar.normsDisabledFreeBurn"
                                   : lock                ? "timeline.constraintsActive"
                                                         : "timeline.constraintsOff"));
    normsOpacity_->setOpacity(state_.isFreeBurnMode ? 0.4 : 1.0);
    cascade_->setActive(dragState_.cascadeMode());
    cascade_->setHoverText(
        localized(dragState_.cascadeMode() ? "timeline.disableCascade" : "timeline.enableCascade"));
    blocks_->setActive(state_.showSubtitleBlocks);
    blocks_->setHoverText(
        localized(state_.showSubtitleBlocks ? "timeline.hideBlocks" : "timeline.showBlocks"));
    loop_->setActive(state_.loopEnabled);
    loop_->setHoverText(localized(state_.loopEnabled ? "timeline.disableLoop" : "timeline.enableLoop"));
    const char* regionKey = state_.hasLoopRegion ? "timeline.removeLoop" : "timeline.setLoopFromSelection";
    // Icon, hover text and accessible name all change with the button's role, so that none of them
    // announces the opposite of what a click does.
    loopRegion_->setIcon(SymbolRegistry::icon(
        state_.hasLoopRegion ? "xmark.circle" : "arrow.left.and.right.square", symbolSize, secondaryInk()));
    loopRegion_->setToolTip(localized(regionKey));
    loopRegion_->setAccessibleName(localized(regionKey));
}

void TimelineToolbar::refreshCutGroup() {
    // The controls are updated even while the group is hidden, so they are already right when cut
    // points appear.
    cutGroup_->setVisible(state_.hasCutPoints);
    cuts_->setActive(state_.showCutMarkers);
    cuts_->setHoverText(
        localized(state_.showCutMarkers ? "timeline.hideCutMarkers" : "timeline.showCutMarkers"));
    const bool snapping = dragState_.snapEnabled();
    snap_->setActive(snapping);
    snap_->setHoverText(localized(snapping ? "timeline.disableSnap" : "timeline.enableSnap"));
    const SnapMode mode = dragState_.snapMode();
    const QString label = QString::fromLatin1(Rules::snapModeLabel(mode));
    snapMode_->setText(label);
    snapMode_->setToolTip(localized("timeline.snapMode ", {label.toStdString()}));
    snapMode_->setAccessibleName(snapMode_->toolTip());
    const QColor modeInk = snapping ? palette().color(QPalette::Highlight) : secondaryInk();
    // A new style sheet replaces the old one entirely, so the rule that hides the menu arrow has
    // to be repeated here. HexArgb keeps the alpha of the secondary ink, which the plain colour
    // name would drop.
    snapMode_->setStyleSheet(QStringLiteral("QToolButton { color: %1; border: none; } "
                                            "QToolButton::menu-indicator { image: none; width: 0; }")
                                 .arg(modeInk.name(QColor::HexArgb)));
    // Goes over the whole menu so that the previous mode loses its check mark when the new one
    // gets it.
    for (QAction* item : snapMode_->menu()->actions()) {
        const bool current = item->objectName() == QStringLiteral("snapMode%1").arg(static_cast<int>(mode));
        item->setIcon(current ? SymbolRegistry::icon("checkmark", symbolSize, secondaryInk()) : QIcon());
    }
    const auto& profile = dragState_.profile();
    const auto chip = Rules::cutSafetyChip(profile, state_.cutSafetyIssueCount);
    cutSafety_->setActive(chip.active);
    // Only this text takes an argument, the number of frames. The trailing space is part of the
    // key and has to be kept for the comparison to match.
    cutSafety_->setHoverText(chip.tooltipKey == "timeline.enableCutSafety "
                                 ? localized(chip.tooltipKey, {std::to_string(profile.cutSafetyFrames)})
                                 : localized(chip.tooltipKey));
    cutSafetyBadge_->setText(QString::number(state_.cutSafetyIssueCount));
    // The badge and the two arrows appear and vanish together, which changes the row's width; that
    // is why a change of profile leads to fitRow.
    cutSafetyBadge_->setVisible(chip.showsNavigation);
    prevCutIssue_->setVisible(chip.showsNavigation);
    nextCutIssue_->setVisible(chip.showsNavigation);
}

void TimelineToolbar::refreshSelection() {
    const auto& facts = state_.selection;
    const bool single = facts.count == 1;
    const bool several = facts.count >= 2;
    selectionGroup_->setVisible(facts.count >= 1);
    // Without a first subtitle there is nothing to describe. The controls keep their earlier
    // texts, and with a count of zero the group around them is already hidden.
    if (!facts.first) return;

    const SubtitleEntry& first = *facts.first;
    // Several subtitles: the chips show what all of them share, italic in amber.
    italic_->setLabel(several ? localized("I") : QStringLiteral("I"));
    // A single subtitle shows its own flag; several show the flag only if all of them have it.
    // With two italic out of three, the chip is inactive.
    italic_->setActive(single ? first.isItalic : facts.allItalic,
                       several ? std::optional(ColorPalette::amber) : std::nullopt, several ? 0.15 : 0.12);
    italic_->setHoverText(localized("timeline.italic"));
    dialog_->setLabel(several ? localized("Dial") : QStringLiteral("Dial"));
    dialog_->setActive(single ? first.isDialog : facts.allDialog);
    dialog_->setHoverText(localized("timeline.dialogMode"));
    // Offered for one subtitle only, so its state and hover text can come from the first subtitle
    // without a summary over the selection.
    top_->setVisible(single);
    top_->setActive(first.isTopPlaced());
    top_->setHoverText(
        localized(first.isTopPlaced() ? "timeline.positionTopToBottom" : "timeline.positionBottomToTop"));
    const bool locked = single ? first.isCascadeLocked : facts.allLocked;
    // The symbol shows the present state, while the hover text names what a click would do.
    lock_->setSymbol(locked ? "lock.fill" : "lock.open");
    lock_->setActive(locked);
    lock_->setHoverText(localized(locked ? "timeline.unlock" : "timeline.lock"));
    // Both buttons also depend on what the owner says is possible: splitting needs a single
    // selection and canSplit, merging just canMerge.
    split_->setVisible(single && state_.canSplit);
    merge_->setVisible(state_.canMerge);
    // The text is set for one subtitle too, but fitRow shows it only from two upwards.
    selectionInfo_->setText(localized("toolbar.selectionInfo %lld %lld",
                                      {std::to_string(facts.count), std::to_string(facts.characterCount)}));
    smeGroup_->setVisible(several && state_.smeEnabled);
    refreshSMEMenus();
    // For several subtitles the three texts are left as they were, since fitRow hides the read-out
    // then.
    if (single) {
        readoutPosition_->setText(localized("timelineview.position ", {std::to_string(first.position)}));
        readoutIn_->setText(localized("timelineview.in ", {FramewrightCore::TimecodeFormatter::frameTimecode(
                                                              first.timeStart, state_.fps)}));
        readoutOut_->setText(
            localized("timelineview.out ",
                      {FramewrightCore::TimecodeFormatter::frameTimecode(first.timeEnd, state_.fps)}));
    }
}

void TimelineToolbar::refreshSMEMenus() {
    // Without names the menu would open empty, so its button goes away.
    speakerMenu_->setVisible(state_.smeExtendedEnabled && !state_.speakers.empty());
    kindMenu_->setVisible(state_.smeExtendedEnabled);
    QMenu* speakers = speakerMenu_->menu();
    // clear() deletes the old items, which belong to the menu, and their connections go with them.
    // Without it, each refresh would add the same names again.
    speakers->clear();
    for (const auto& speaker : state_.speakers) {
        // The name is shown in capitals, but the action gets it as stored. It is captured by value
        // because the next setState replaces the list it came from.
        auto* item = speakers->addAction(QString::fromStdString(speaker).toUpper());
        connect(item, &QAction::triggered, this, [this, speaker] {
            if (actions_.onSMESpeaker) actions_.onSMESpeaker(speaker);
        });
    }
}

} // namespace Shotmark
