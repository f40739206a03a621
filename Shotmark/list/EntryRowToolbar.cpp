/*
 * Builds a subtitle card's row of tool buttons and menus and keeps it in step with the subtitle
 * shown. The constructor creates the controls once; present then sets their icons, tooltips and
 * visibility from an EntryRowData. A click never alters the stored data: field edits go through
 * change to the edit_ callback as a named function on a SubtitleEntry, while wider commands call
 * the matching entry of actions_. Since present reads actions_ to decide which buttons to show,
 * setActions has to come before it. The new state shows once present is called again.
 */
#include "Shotmark/list/EntryRowToolbar.h"

#include "Shotmark/list/CardToneColor.h"
#include "Shotmark/list/EntryEdits.h"
#include "Shotmark/list/IssueBadge.h"
#include "Shotmark/list/NotePopoverButton.h"
#include "Shotmark/list/SmeColorButton.h"

#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"
#include "Platform/Localizer.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

#include <array>

namespace Shotmark {

namespace {

namespace Type = FramewrightCore::Typography;

// Issue keys for which suggestsAIRewrite recommends a rewrite. The static set is built on the
// first call and shared by all toolbars.
const std::set<std::string>& aiRewriteIssueKeys() {
    static const std::set<std::string> keys{"antiPyramidal", "cpsHigh", "hangingWord", "unbalanced"};
    return keys;
}

// Used for both the menu items and the toolbar button, so the button shows the same symbol as the
// chosen item.
QString alignmentSymbol(SubtitleHAlignment alignment) {
    switch (alignment) {
    case SubtitleHAlignment::left:
        return QStringLiteral("text.alignleft");
    case SubtitleHAlignment::center:
        return QStringLiteral("text.aligncenter");
    case SubtitleHAlignment::right:
        return QStringLiteral("text.alignright");
    }
    return QStringLiteral("text.aligncenter");
}

QString kindSymbol(SubtitleEntryKind kind) {
    switch (kind) {
    case SubtitleEntryKind::dialogue:
        return QStringLiteral("message");
    case SubtitleEntryKind::soundEffect:
        return QStringLiteral("speaker.wave.2");
    case SubtitleEntryKind::music:
        return QStringLiteral("music.note");
    case SubtitleEntryKind::narrator:
        return QStringLiteral("mic");
    }
    return QStringLiteral("message");
}

// Automatic direction shares its symbol with left alignment; the two explicit directions use
// arrows.
QString directionSymbol(TextDirection direction) {
    switch (direction) {
    case TextDirection::automatic:
        return QStringLiteral("text.alignleft");
    case TextDirection::ltr:
        return QStringLiteral("arrow.right");
    case TextDirection::rtl:
        return QStringLiteral("arrow.left");
    }
    return QStringLiteral("text.alignleft");
}

QString directionLabel(TextDirection direction) {
    switch (direction) {
    case TextDirection::automatic:
        return QStringLiteral("Auto");
    case TextDirection::ltr:
        return QStringLiteral("LTR \u2192");
    case TextDirection::rtl:
        return QStringLiteral("\u2190 RTL");
    }
    return QStringLiteral("Auto");
}

// The label is passed through localized when the menu is built, and value is what gets written to
// verticalPosition.
struct PositionItem {
    const char* label;
    const char* symbol;
    std::uint8_t value;
};

// The order is the menu order, and the default must stay first because fillPositionMenu puts a
// separator after index 0. Of these values only 1 and 6 fall in the top zone of EntryEdits; 0, 12,
// 17 and 20 count as low.
constexpr std::array<PositionItem, 6> positionItems{{{"Bas (d\u00e9faut)", "arrow.down.to.line", 0},
                                                     {"Haut", "arrow.up.to.line", 1},
                                                     {"Haut-centre", "arrow.up", 6},
                                                     {"Centre", "minus", 12},
                                                     {"Centre-bas", "arrow.down", 17},
                                                     {"Bas", "arrow.down.to.line", 20}}};

} // namespace

// The order of the calls below is the order of the controls along the row, since each helper
// appends to row_. Icons stay unset until present runs.
EntryRowToolbar::EntryRowToolbar(QWidget* parent) : QWidget(parent), row_(new QHBoxLayout(this)) {
    setObjectName(QStringLiteral("entryToolbar"));
    row_->setContentsMargins(0, 0, 0, 0);
    row_->setSpacing(2);
    italic_ = addIconButton("italicToggle", [this] {
        // actions_ is read at click time, so a later setActions takes effect without reconnecting.
        // Without a selection-wide action, the flip applies to this subtitle alone.
        if (actions_.onToggleItalic)
            actions_.onToggleItalic();
        else
            change(EntryEdits::italicActionName, [](SubtitleEntry& e) { e.isItalic = !e.isItalic; });
    });
    dialogue_ = addIconButton("dialogueToggle",
                              [this] { change(EntryEdits::dialogueActionName, EntryEdits::toggleDialogue); });
    addDivider();
    topBottom_ = addIconButton("topBottomToggle", [this] {
        change(Platform::Localizer::text("undo.topPosition"), EntryEdits::toggleTopPosition);
    });
    lock_ = addIconButton("cascadeLockToggle", [this] {
        change(EntryEdits::cascadeLockActionName,
               [](SubtitleEntry& e) { e.isCascadeLocked = !e.isCascadeLocked; });
    });
    placementDivider_ = addDivider();
    alignment_ = addMenu("alignmentMenu", "subtitle.alignment");
    position_ = addMenu("positionMenu", "subtitle.verticalPosition");
    kind_ = addMenu("kindMenu", "subtitle.entryKind");
    colorButton_ = new SmeColorButton(this);
    // The colour is captured by value, so the edit stays valid if the receiver keeps it after this
    // handler returns. An empty optional clears the override.
    colorButton_->setOnColorChosen([this](std::optional<CodableColor> color) {
        change(Platform::Localizer::text("undo.textColor"),
               [color](SubtitleEntry& e) { e.textColorOverride = color; });
    });
    row_->addWidget(colorButton_);
    // This divider and placementDivider_ are kept as members because present hides them with their
    // groups; the other dividers stay visible.
    directionDivider_ = addDivider();
    // No key is passed, so addMenu leaves the tooltip and accessible name to the two literal texts
    // below.
    direction_ = addMenu("directionMenu", nullptr);
    direction_->setToolTip(QStringLiteral("Direction du texte"));
    direction_->setAccessibleName(QStringLiteral("Direction du texte"));
    addDivider();
    autoFix_ = addIconButton("autoFixButton", [this] {
        // Calling an empty std::function throws, so each optional action is tested before the
        // call.
        if (actions_.onSmartFix) actions_.onSmartFix();
    });
    aiRewrite_ = addIconButton("aiRewriteButton", [this] {
        if (actions_.onAIRewrite) actions_.onAIRewrite();
    });
    noteButton_ = new NotePopoverButton(this);
    noteButton_->setOnNoteChanged([this](const std::string& note) {
        change(Platform::Localizer::text("undo.note"), [note](SubtitleEntry& e) { e.note = note; });
    });
    row_->addWidget(noteButton_);
    issueBadge_ = new IssueBadge(this);
    issueBadge_->setOnDismiss([this](const std::string& key) {
        if (actions_.onSuppressIssue) actions_.onSuppressIssue(key);
    });
    row_->addWidget(issueBadge_);
    // The stretch takes up the free width and pushes the four buttons added after it to the far
    // end.
    row_->addStretch(1);
    split_ = addIconButton("splitButton", [this] {
        if (actions_.onSplit) actions_.onSplit();
    });
    fixTiming_ = addIconButton("fixTimingButton", [this] {
        if (actions_.onFixTiming) actions_.onFixTiming();
    });
    insert_ = addIconButton("insertAfterButton", [this] {
        if (actions_.onInsertAfter) actions_.onInsertAfter();
    });
    delete_ = addIconButton("deleteButton", [this] {
        if (actions_.onDelete) actions_.onDelete();
    });
    // Must come after the addMenu calls, because it uses the menus of alignment_, kind_ and
    // direction_. The position menu is filled by present instead.
    fillChoiceMenus();
}

// The button is a child of the toolbar, which deletes it. Its object name is what button()
// searches for, so names have to stay unique within the toolbar.
QToolButton* EntryRowToolbar::addIconButton(const char* name, std::function<void()> onClick) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromUtf8(name));
    button->setAutoRaise(true);
    button->setFixedSize(20, 20);
    connect(button, &QToolButton::clicked, this, std::move(onClick));
    row_->addWidget(button);
    return button;
}

// Creates an empty menu owned by its button; the caller or a later fill adds the items. A null
// tooltipKey leaves the tooltip and accessible name unset.
QToolButton* EntryRowToolbar::addMenu(const char* name, const char* tooltipKey) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromUtf8(name));
    button->setAutoRaise(true);
    // InstantPopup opens the menu on a plain press, so the button needs no click handler; the
    // style sheet removes the arrow that would crowd the 20-pixel square.
    button->setPopupMode(QToolButton::InstantPopup);
    button->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    button->setFixedSize(20, 20);
    if (tooltipKey) {
        button->setToolTip(localized(tooltipKey));
        button->setAccessibleName(localized(tooltipKey));
    }
    button->setMenu(new QMenu(button));
    row_->addWidget(button);
    return button;
}

QFrame* EntryRowToolbar::addDivider() {
    auto* divider = new QFrame(this);
    divider->setFrameShape(QFrame::VLine);
    divider->setFixedHeight(14);
    divider->setContentsMargins(4, 0, 4, 0);
    row_->addWidget(divider);
    return divider;
}

// Searches nested children too and returns null when no tool button has that name.
QToolButton* EntryRowToolbar::button(const char* objectName) const {
    return findChild<QToolButton*>(QString::fromUtf8(objectName));
}

// The colour is part of the icon, so a change of state or palette shows only after the icon is set
// again.
void EntryRowToolbar::setIcon(QToolButton* button, const QString& symbol, const QColor& color) {
    button->setIcon(SymbolRegistry::icon(symbol, Type::size10(), color));
}

// Passes the edit on without running it here; without an edit_ callback the click has no effect.
// The name accompanies the edit as its undo label.
void EntryRowToolbar::change(const std::string& name, const std::function<void(SubtitleEntry&)>& edit) {
    if (edit_) edit_(name, edit);
}

// Only stores the actions. Buttons whose visibility depends on them change at the next present.
void EntryRowToolbar::setActions(const EntryRowActions& actions) {
    actions_ = actions;
}

// Runs once, as these choices don't depend on the subtitle. No item is marked as current; the
// button's own icon shows the choice. Item icons take the palette colour of the moment of
// construction.
void EntryRowToolbar::fillChoiceMenus() {
    for (const auto alignment :
         {SubtitleHAlignment::left, SubtitleHAlignment::center, SubtitleHAlignment::right}) {
        auto* item = alignment_->menu()->addAction(
            SymbolRegistry::icon(alignmentSymbol(alignment), 12, palette().color(QPalette::WindowText)),
            localized(titleKey(alignment)));
        // The loop variable is captured by value, as the handler runs long after the loop has
        // ended.
        connect(item, &QAction::triggered, this, [this, alignment] {
            change(Platform::Localizer::text("undo.alignment"),
                   [alignment](SubtitleEntry& e) { e.hAlignment = alignment; });
        });
    }
    for (const auto kind : {SubtitleEntryKind::dialogue, SubtitleEntryKind::soundEffect,
                            SubtitleEntryKind::music, SubtitleEntryKind::narrator}) {
        auto* item = kind_->menu()->addAction(
            SymbolRegistry::icon(kindSymbol(kind), 12, palette().color(QPalette::WindowText)),
            localized(displayNameKey(kind)));
        connect(item, &QAction::triggered, this, [this, kind] {
            change(Platform::Localizer::text("undo.entryKind"), [kind](SubtitleEntry& e) { e.kind = kind; });
        });
    }
    for (const auto direction : {TextDirection::automatic, TextDirection::ltr, TextDirection::rtl}) {
        auto* item = direction_->menu()->addAction(
            SymbolRegistry::icon(directionSymbol(direction), 12, palette().color(QPalette::WindowText)),
            directionLabel(direction));
        connect(item, &QAction::triggered, this, [this, direction] {
            change(Platform::Localizer::text("undo.textDirection"),
                   [direction](SubtitleEntry& e) { e.textDirection = direction; });
        });
    }
}

// Rebuilt on each present because the status text and the two step items depend on the current
// row. For row 5 it shows "Position : 5/23", and the steps lead to 4 and 6.
void EntryRowToolbar::fillPositionMenu(std::uint8_t position) {
    auto* menu = position_->menu();
    // Clearing also deletes the old actions that the menu owns, and their connections with them,
    // so repeated calls don't pile up handlers.
    menu->clear();
    const auto set = [this](std::uint8_t value) {
        change(Platform::Localizer::text("undo.verticalPosition"),
               [value](SubtitleEntry& e) { e.verticalPosition = value; });
    };
    for (std::size_t i = 0; i < positionItems.size(); ++i) {
        const auto& item = positionItems[i];
        auto* action = menu->addAction(
            SymbolRegistry::icon(QString::fromUtf8(item.symbol), 12, palette().color(QPalette::WindowText)),
            localized(item.label));
        // The local lambda is copied into each handler, since it goes out of scope when this
        // method returns.
        connect(action, &QAction::triggered, this, [set, value = item.value] { set(value); });
        if (i == 0) menu->addSeparator();
    }
    menu->addSeparator();
    auto* status = menu->addAction(position == 0 ? QStringLiteral("Position : bas")
                                                 : QStringLiteral("Position : %1/23").arg(position));
    // Disabled because the line only reports the row and has no handler.
    status->setEnabled(false);
    auto* up = menu->addAction(
        SymbolRegistry::icon(QStringLiteral("chevron.up"), 12, palette().color(QPalette::WindowText)),
        localized("Monter \u2191"));
    // Only the top row blocks the upward step. At 0 both steps stay enabled and both lead to row
    // 23.
    up->setEnabled(position != 1);
    connect(up, &QAction::triggered, this, [set, position] { set(EntryEdits::positionAbove(position)); });
    auto* down = menu->addAction(
        SymbolRegistry::icon(QStringLiteral("chevron.down"), 12, palette().color(QPalette::WindowText)),
        localized("Descendre \u2193"));
    down->setEnabled(position != 23);
    connect(down, &QAction::triggered, this, [set, position] { set(EntryEdits::positionBelow(position)); });
}

// An AI review is enough by itself, even without a validation; otherwise one qualifying issue
// decides.
bool EntryRowToolbar::suggestsAIRewrite(const EntryRowData& data) {
    if (data.hasAIReview) return true;
    if (!data.validation) return false;
    for (const auto& issue : data.validation->issues()) {
        // A keyed issue is judged by its key alone: "cpsHigh" qualifies whatever its kind, and a
        // text issue with an unlisted key doesn't. Without a key, any text issue qualifies.
        if (issue.key ? aiRewriteIssueKeys().contains(*issue.key) : issue.kind == ATAAIssue::Kind::text)
            return true;
    }
    return false;
}

// Refreshes every control from data and can be called repeatedly. Settings that depend on state
// are written in both directions, so nothing lingers from the previous subtitle.
void EntryRowToolbar::present(const EntryRowData& data) {
    data_ = data;
    const auto& entry = data.entry;
    // Colours are read from the palette on each call, so a theme change is picked up at the next
    // present.
    const auto accent = palette().color(QPalette::Highlight);
    const auto secondary = CardToneColor::secondary(palette());
    const auto tone = [&](bool on) { return on ? accent : secondary; };

    setIcon(italic_, QStringLiteral("italic"), entry.isItalic ? ColorPalette::amber() : secondary);
    // The empty style sheet removes the tinted background once italic is off.
    italic_->setStyleSheet(
        entry.isItalic
            ? QStringLiteral("QToolButton { background: rgba(230,158,26,0.15); border-radius: 4px; }")
            : QString());
    italic_->setToolTip(localized("subtitle.italic"));
    italic_->setAccessibleName(localized("subtitle.italic"));
    setIcon(dialogue_, QStringLiteral("person.2"), tone(entry.isDialog));
    dialogue_->setToolTip(localized("subtitle.dialog"));
    dialogue_->setAccessibleName(localized("subtitle.dialog"));
    const bool top = EntryEdits::isTopZone(entry.verticalPosition);
    setIcon(topBottom_, QStringLiteral("arrow.up.to.line"), tone(top));
    // The tooltip names the move a click would make, not the current state: row 6 offers top to
    // bottom, row 0 bottom to top.
    const auto topTip = localized(top ? "subtitle.positionTopToBottom" : "subtitle.positionBottomToTop");
    topBottom_->setToolTip(topTip);
    topBottom_->setAccessibleName(topTip);
    setIcon(lock_, entry.isCascadeLocked ? QStringLiteral("lock.fill") : QStringLiteral("lock.open"),
            tone(entry.isCascadeLocked));
    const auto lockTip = localized(entry.isCascadeLocked ? "subtitle.unlockCascade" : "subtitle.lockCascade");
    lock_->setToolTip(lockTip);
    lock_->setAccessibleName(lockTip);

    // Placement controls appear for SME profiles and in free-burn mode. The kind menu also needs
    // smeExtendedEnabled, even in free-burn mode.
    const bool placement = data.profile.smeEnabled || data.isFreeBurnMode;
    for (QWidget* control :
         std::initializer_list<QWidget*>{placementDivider_, alignment_, position_, colorButton_})
        control->setVisible(placement);
    kind_->setVisible(placement && data.profile.smeExtendedEnabled);
    // The accent marks a departure from the default: centred text, row 0 and automatic direction
    // stay in the secondary tone.
    setIcon(alignment_, alignmentSymbol(entry.hAlignment),
            tone(entry.hAlignment != SubtitleHAlignment::center));
    setIcon(position_, QStringLiteral("arrow.up.arrow.down"), tone(entry.verticalPosition != 0));
    // Keeps the step items tied to the row now shown; they capture its value instead of reading
    // data_ later.
    fillPositionMenu(entry.verticalPosition);
    setIcon(kind_, kindSymbol(entry.kind),
            entry.kind != SubtitleEntryKind::dialogue ? ColorPalette::orange() : secondary);
    colorButton_->setColor(entry.textColorOverride);
    directionDivider_->setVisible(data.isFreeBurnMode);
    direction_->setVisible(data.isFreeBurnMode);
    setIcon(direction_, directionSymbol(entry.textDirection),
            tone(entry.textDirection != TextDirection::automatic));

    // Any issue counts here, informative ones included, so the fix button can be orange while the
    // rewrite button, which follows suggestsAIRewrite, is not.
    const bool flagged = data.hasAIReview || (data.validation && !data.validation->issues().empty());
    autoFix_->setVisible(static_cast<bool>(actions_.onSmartFix));
    setIcon(autoFix_, QStringLiteral("wand.and.stars"), flagged ? ColorPalette::orange() : secondary);
    const auto fixTip = localized(flagged ? "subtitle.autoFixHint" : "subtitle.autoFix");
    autoFix_->setToolTip(fixTip);
    autoFix_->setAccessibleName(fixTip);
    const bool suggested = suggestsAIRewrite(data);
    // Visibility follows the presence of the action, while the orange tone follows the suggestion;
    // a suggestion alone doesn't bring up the button.
    aiRewrite_->setVisible(static_cast<bool>(actions_.onAIRewrite));
    setIcon(aiRewrite_, QStringLiteral("brain.head.profile"), suggested ? ColorPalette::orange() : secondary);
    const auto aiTip = localized(suggested ? "subtitle.aiRewriteHint" : "subtitle.aiRewrite");
    aiRewrite_->setToolTip(aiTip);
    aiRewrite_->setAccessibleName(aiTip);
    noteButton_->setNote(entry.note, entry.position);
    issueBadge_->setValidation(data.validation);

    // Each entry pairs a button with its symbol and its text key. These buttons have no on or off
    // state, so they share the secondary tone.
    const std::array<std::pair<QToolButton*, std::pair<const char*, const char*>>, 4> trailing{{
        {split_, {"scissors", "subtitle.split"}},
        {fixTiming_, {"wrench.adjustable", "timeline.fixTiming"}},
        {insert_, {"plus", "subtitle.insertAfter"}},
        {delete_, {"trash", "subtitle.delete"}},
    }};
    for (const auto& [control, look] : trailing) {
        setIcon(control, QString::fromUtf8(look.first), secondary);
        control->setToolTip(localized(look.second));
        control->setAccessibleName(localized(look.second));
    }
    // Only this button of the four is hidden without its action; the others stay visible and their
    // clicks then do nothing.
    fixTiming_->setVisible(static_cast<bool>(actions_.onFixTiming));
}

// Covers the issue, note and colour popovers. An open drop-down menu of the toolbar isn't counted.
bool EntryRowToolbar::hasOpenPopover() const {
    return issueBadge_->isPopoverOpen() || noteButton_->isPopoverOpen() || colorButton_->isPopoverOpen();
}

// A hand-kept list covering the symbols set in this toolbar, its menus included, plus others it
// doesn't set itself, such as "note.text" and "person.fill". A symbol newly used above doesn't
// appear here until it is added.
QStringList EntryRowToolbar::symbolNames() {
    return {QStringLiteral("italic"),
            QStringLiteral("person.2"),
            QStringLiteral("arrow.up.to.line"),
            QStringLiteral("lock.fill"),
            QStringLiteral("lock.open"),
            QStringLiteral("text.alignleft"),
            QStringLiteral("text.aligncenter"),
            QStringLiteral("text.alignright"),
            QStringLiteral("arrow.up.arrow.down"),
            QStringLiteral("message"),
            QStringLiteral("speaker.wave.2"),
            QStringLiteral("music.note"),
            QStringLiteral("mic"),
            QStringLiteral("arrow.right"),
            QStringLiteral("arrow.left"),
            QStringLiteral("wand.and.stars"),
            QStringLiteral("brain.head.profile"),
            QStringLiteral("scissors"),
            QStringLiteral("wrench.adjustable"),
            QStringLiteral("plus"),
            QStringLiteral("trash"),
            QStringLiteral("arrow.down.to.line"),
            QStringLiteral("arrow.up"),
            QStringLiteral("minus"),
            QStringLiteral("arrow.down"),
            QStringLiteral("chevron.up"),
            QStringLiteral("chevron.down"),
            QStringLiteral("note.text"),
            QStringLiteral("note.text.badge.plus"),
            QStringLiteral("checkmark.circle"),
            QStringLiteral("xmark.circle"),
            QStringLiteral("exclamationmark.triangle"),
            QStringLiteral("xmark.circle.fill"),
            QStringLiteral("exclamationmark.triangle.fill"),
            QStringLiteral("person.fill")};
}

} // namespace Shotmark
