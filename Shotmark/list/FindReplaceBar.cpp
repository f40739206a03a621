/*
 * Builds the two rows of the find and replace strip and keeps them in step with a shared state
 * object. Control flows in a circle: a user's click or keystroke calls a setter of the state, the
 * state's change signal runs showState, and showState writes the state back into the widgets. The
 * handlers listen only to signals that user input raises, so this writing back does not start
 * another round. Moving to a match and replacing leave through the owner's callbacks, each of
 * which may be empty. Both rows must exist before the first showState or applyTextSizes, which use
 * their widgets unchecked.
 */
#include "Shotmark/list/FindReplaceBar.h"

#include "Shotmark/list/CardToneColor.h"
#include "Shotmark/list/FindReplaceState.h"
#include "Shotmark/list/SubtitleMatch.h"

#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/ElidedLabel.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"
#include "Platform/Defaults.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Shotmark {

namespace {

namespace Type = FramewrightCore::Typography;

QFrame* makeDivider(QWidget* parent) {
    auto* divider = new QFrame(parent);
    divider->setFrameShape(QFrame::VLine);
    divider->setFixedHeight(16);
    return divider;
}

// Writes a colour for a style sheet, with red, green and blue from 0 to 255 and alpha from 0 to 1:
// opaque red becomes rgba(255,0,0,1).
QString rgba(const QColor& color) {
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alphaF());
}

// Works on a copy of the widget's palette and replaces one role, so the other roles keep their
// colours.
void setTextColor(QWidget* widget, const QColor& color) {
    auto colors = widget->palette();
    colors.setColor(QPalette::WindowText, color);
    widget->setPalette(colors);
}

} // namespace

// The bar keeps a reference to the state, not a copy, so the state must outlive the bar. The
// actions are moved in.
FindReplaceBar::FindReplaceBar(FindReplaceState& state, Actions actions, QWidget* parent)
    : QWidget(parent), state_(state), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("findReplaceBar"));
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 6, 12, 6);
    column->setSpacing(0);
    column->addWidget(makeSearchRow());
    column->addWidget(makeReplaceRow());
    // The changed field is ignored: any change refreshes the whole bar. Connecting after both rows
    // are built means that no signal can reach showState while its widgets are still null.
    stateConnection_ = state_.changed().connect([this](FindReplaceState::Field) { showState(); });
    applyTextSizes();
    textSizeConnection_ = Platform::Defaults::standard().observe(FramewrightCore::Typography::kOffsetKey,
                                                                 [this] { applyTextSizes(); });
    // The state may already hold a text, options or matches, so the bar shows them at once instead
    // of waiting for the first change.
    showState();
}

// The texts follow the interface text size, also while the window is open.
void FindReplaceBar::applyTextSizes() {
    for (QToolButton* toggle : {caseToggle_, wordToggle_, regexToggle_})
        toggle->setFont(TypeScale::monospacedFont(Type::size10(), QFont::DemiBold));
    for (QLineEdit* field : {searchField_, replaceField_})
        field->setFont(TypeScale::font(Type::size12()));
    // The list type is spelled out because the two pointers have different types, ElidedLabel and
    // QLabel, from which no common list type would be deduced.
    for (QLabel* label : std::initializer_list<QLabel*>{status_, allLinesLabel_})
        label->setFont(TypeScale::monospacedFont(Type::size11()));
    for (QPushButton* button : {replace_, replaceAll_})
        button->setFont(TypeScale::font(Type::size11()));
}

QToolButton* FindReplaceBar::makeToggle(const QString& label, const char* tooltipKey, const QString& name) {
    auto* toggle = new QToolButton(this);
    toggle->setObjectName(name);
    toggle->setText(label);
    toggle->setCheckable(true);
    toggle->setToolTip(localized(tooltipKey));
    toggle->setAccessibleName(localized(tooltipKey));
    toggle->setFixedSize(22, 18);
    const auto accent = palette().color(QPalette::Highlight);
    // %1 is the resting border; %2 is both border and text when checked, over the fainter %3. The
    // colours come from the palette as it is when the button is made.
    toggle->setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid %1; border-radius: 3px; background: transparent; }"
                       "QToolButton:checked { border-color: %2; background: %3; color: %2; }")
            .arg(rgba(CardToneColor::withOpacity(CardToneColor::secondary(palette()), 0.3 / 0.6)),
                 rgba(accent), rgba(CardToneColor::withOpacity(accent, 0.3))));
    return toggle;
}

// The size is that of the symbol, not of the button. The bar is only the first parent: adding the
// button to a row's layout hands it to that row's widget.
QToolButton* FindReplaceBar::makeIconButton(const QString& symbol, const char* tooltipKey,
                                            const QString& name, double size) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setIcon(SymbolRegistry::icon(symbol, size, palette().color(QPalette::WindowText)));
    button->setToolTip(localized(tooltipKey));
    button->setAccessibleName(localized(tooltipKey));
    return button;
}

QWidget* FindReplaceBar::makeSearchRow() {
    auto* rowWidget = new QWidget(this);
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);

    auto* icon = new QLabel(rowWidget);
    icon->setPixmap(SymbolRegistry::pixmap(QStringLiteral("magnifyingglass"), 14,
                                           CardToneColor::secondary(palette()), devicePixelRatioF()));
    icon->setFixedWidth(16);

    searchField_ = new QLineEdit(rowWidget);
    searchField_->setObjectName(QStringLiteral("findSearchField"));
    searchField_->setAccessibleName(localized("find.searchPlaceholder"));
    searchField_->setPlaceholderText(localized("find.searchPlaceholder"));
    searchField_->setMinimumWidth(180);
    // textEdited reports typing but not setText, so when showState fills the field from the state,
    // the text is not sent back as a new search.
    connect(searchField_, &QLineEdit::textEdited, this,
            [this](const QString& text) { state_.setSearchText(text.toStdString()); });
    connect(searchField_, &QLineEdit::returnPressed, this, [this] { navigate(true); });

    // The status takes the room left after the controls, whatever it says, so that no control moves
    // when it changes or hides; a long status ends in "…", whole in its tooltip.
    status_ = new ElidedLabel(Qt::ElideRight, rowWidget);
    status_->setObjectName(QStringLiteral("findStatus"));
    // Ignored makes the layout disregard the width of the text, so a long status cannot push the
    // row wider; the minimum width set below is what still keeps some room for it.
    QSizePolicy statusRoom(QSizePolicy::Ignored, QSizePolicy::Preferred);
    statusRoom.setRetainSizeWhenHidden(true);
    status_->setSizePolicy(statusRoom);
    status_->setMinimumWidth(60);

    caseToggle_ = makeToggle(QStringLiteral("Aa"), "find.caseSensitive", QStringLiteral("findCaseToggle"));
    wordToggle_ = makeToggle(QStringLiteral("W"), "find.wholeWord", QStringLiteral("findWholeWordToggle"));
    regexToggle_ = makeToggle(QStringLiteral(".*"), "find.regex", QStringLiteral("findRegexToggle"));
    // The handlers flip the value in the state rather than read the button, and showState then
    // sets the button from the state. clicked, unlike toggled, is not raised by setChecked, so
    // that step does not flip the value back.
    connect(caseToggle_, &QToolButton::clicked, this,
            [this] { state_.setCaseSensitive(!state_.caseSensitive()); });
    connect(wordToggle_, &QToolButton::clicked, this, [this] { state_.setWholeWord(!state_.wholeWord()); });
    connect(regexToggle_, &QToolButton::clicked, this, [this] { state_.setUseRegex(!state_.useRegex()); });

    fieldPicker_ = new QWidget(rowWidget);
    fieldPicker_->setObjectName(QStringLiteral("findFieldPicker"));
    fieldPicker_->setToolTip(localized("find.scopeHelp"));
    fieldPicker_->setAccessibleName(localized("find.scopeHelp"));
    fieldPicker_->setFixedWidth(130);
    auto* segments = new QHBoxLayout(fieldPicker_);
    segments->setContentsMargins(0, 0, 0, 0);
    segments->setSpacing(0);
    // A button group is exclusive by default, so checking one segment unchecks the others.
    fieldButtons_ = new QButtonGroup(fieldPicker_);
    // allLines gets no segment: in free-burn mode a fixed label stands in the picker's place.
    for (const auto filter : {FieldFilter::both, FieldFilter::line1, FieldFilter::line2}) {
        auto* segment = new QToolButton(fieldPicker_);
        const auto text = QString::fromUtf8(label(filter).data(), static_cast<int>(label(filter).size()));
        // Passing data() without a length works because rawValue returns views of whole string
        // literals, which end in a null character.
        segment->setObjectName(
            QStringLiteral("findField_%1").arg(QString::fromUtf8(rawValue(filter).data())));
        segment->setText(text);
        segment->setAccessibleName(text);
        segment->setCheckable(true);
        segment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // The enumerator's number is the button's id: both is 0, line1 is 1 and line2 is 2. The
        // click handler casts the id back, and showState looks the segment up by the same number.
        fieldButtons_->addButton(segment, static_cast<int>(filter));
        segments->addWidget(segment);
    }
    connect(fieldButtons_, &QButtonGroup::idClicked, this,
            [this](int id) { state_.setFieldFilter(static_cast<FieldFilter>(id)); });
    allLinesLabel_ = new QLabel(QStringLiteral("Toutes"), rowWidget);
    allLinesLabel_->setObjectName(QStringLiteral("findAllLinesLabel"));
    allLinesLabel_->setAccessibleName(localized("find.fieldLabel"));
    allLinesLabel_->setFixedWidth(60);
    setTextColor(allLinesLabel_, CardToneColor::secondary(palette()));

    previous_ = makeIconButton(QStringLiteral("chevron.up"), "find.prevResult",
                               QStringLiteral("findPreviousButton"), 12);
    next_ = makeIconButton(QStringLiteral("chevron.down"), "find.nextResult",
                           QStringLiteral("findNextButton"), 12);
    connect(previous_, &QToolButton::clicked, this, [this] { navigate(false); });
    connect(next_, &QToolButton::clicked, this, [this] { navigate(true); });

    replaceToggle_ = makeIconButton(QStringLiteral("arrow.2.squarepath"), "find.replaceToggle",
                                    QStringLiteral("findReplaceToggle"), Type::size11());
    connect(replaceToggle_, &QToolButton::clicked, this,
            [this] { state_.setShowReplace(!state_.showReplace()); });
    auto* close = makeIconButton(QStringLiteral("xmark"), "find.close", QStringLiteral("findCloseButton"),
                                 Type::size11());
    // Hiding comes first: FindReplaceCommands answers that change by cancelling a delayed search
    // and stopping a running search or Replace All. Emptying the matches also takes away what
    // previous, next and replace would work on.
    connect(close, &QToolButton::clicked, this, [this] {
        state_.setIsVisible(false);
        state_.setMatches({});
    });

    for (QWidget* item : std::initializer_list<QWidget*>{
             icon, searchField_, caseToggle_, wordToggle_, regexToggle_, makeDivider(rowWidget), fieldPicker_,
             allLinesLabel_, makeDivider(rowWidget), previous_, next_})
        row->addWidget(item);
    // The status alone has a stretch factor, so it takes the spare width and keeps the replace
    // toggle and the close button at the right end.
    row->addWidget(status_, 1);
    row->addWidget(replaceToggle_);
    row->addWidget(close);
    return rowWidget;
}

// Builds the row whether or not it is wanted; showState shows or hides it as a whole from the
// state, so its fields can be filled while it is hidden.
QWidget* FindReplaceBar::makeReplaceRow() {
    replaceRow_ = new QWidget(this);
    auto* row = new QHBoxLayout(replaceRow_);
    row->setContentsMargins(0, 4, 0, 0);
    row->setSpacing(6);
    auto* icon = new QLabel(replaceRow_);
    icon->setPixmap(SymbolRegistry::pixmap(QStringLiteral("arrow.2.squarepath"), 14,
                                           CardToneColor::secondary(palette()), devicePixelRatioF()));
    icon->setFixedWidth(16);
    replaceField_ = new QLineEdit(replaceRow_);
    replaceField_->setObjectName(QStringLiteral("findReplaceField"));
    replaceField_->setAccessibleName(localized("find.replacePlaceholder"));
    replaceField_->setPlaceholderText(localized("find.replacePlaceholder"));
    replaceField_->setMinimumWidth(180);
    connect(replaceField_, &QLineEdit::textEdited, this,
            [this](const QString& text) { state_.setReplaceText(text.toStdString()); });
    // The buttons are disabled when there are no matches, but the field stays usable, so Return
    // has to check for matches itself.
    connect(replaceField_, &QLineEdit::returnPressed, this, [this] {
        if (actions_.onReplace && !state_.matches().empty()) actions_.onReplace();
    });
    replace_ = new QPushButton(localized("find.replace"), replaceRow_);
    replace_->setObjectName(QStringLiteral("findReplaceButton"));
    replace_->setToolTip(localized("find.replaceAndNext"));
    replace_->setAccessibleName(localized("find.replace"));
    connect(replace_, &QPushButton::clicked, this, [this] {
        if (actions_.onReplace) actions_.onReplace();
    });
    replaceAll_ = new QPushButton(localized("find.replaceAll"), replaceRow_);
    replaceAll_->setObjectName(QStringLiteral("findReplaceAllButton"));
    replaceAll_->setToolTip(localized("find.replaceAllHelp"));
    replaceAll_->setAccessibleName(localized("find.replaceAll"));
    connect(replaceAll_, &QPushButton::clicked, this, [this] {
        if (actions_.onReplaceAll) actions_.onReplaceAll();
    });
    auto* quickFixes = makeIconButton(QStringLiteral("wand.and.stars"), "find.quickFixes",
                                      QStringLiteral("findQuickFixButton"), Type::size11());
    // A click opens the menu at once, so the button needs no click handler of its own.
    quickFixes->setPopupMode(QToolButton::InstantPopup);
    quickFixes->setFixedWidth(24);
    // setMenu does not take ownership, so the button is made the menu's parent and deletes it
    // along with itself.
    auto* menu = new QMenu(quickFixes);
    menu->setObjectName(QStringLiteral("findQuickFixMenu"));
    for (const auto preset : allQuickFixPresets) {
        auto* item = menu->addAction(QString::fromStdString(title(preset)));
        item->setObjectName(
            QString::fromUtf8(rawValue(preset).data(), static_cast<int>(rawValue(preset).size())));
        // The preset is captured by value because the loop variable is gone by the time an item is
        // chosen. Quick fixes go straight to the state, not through the owner's actions.
        connect(item, &QAction::triggered, this, [this, preset] { state_.applyQuickFix(preset); });
    }
    quickFixes->setMenu(menu);
    for (QWidget* item : std::initializer_list<QWidget*>{icon, replaceField_, replace_, replaceAll_,
                                                         makeDivider(replaceRow_), quickFixes})
        row->addWidget(item);
    row->addStretch(1);
    return replaceRow_;
}

// Changes only what the bar shows: the segments give way to the all-lines label. The filter in the
// state is left alone, and the search takes its own free-burn mode from the project.
void FindReplaceBar::setFreeBurnMode(bool freeBurn) {
    freeBurn_ = freeBurn;
    showState();
}

// Moves the state first and then reads the current match, so the owner receives the match arrived
// at. Without a current match nothing is called; Return in the search field comes here even when
// the arrows are disabled.
void FindReplaceBar::navigate(bool forward) {
    forward ? state_.nextMatch() : state_.previousMatch();
    if (const auto current = state_.currentMatch(); current && actions_.onNavigateToMatch)
        actions_.onNavigateToMatch(*current);
}

// Each time the bar is shown the search field takes the focus, so typing can start without a
// click.
void FindReplaceBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    searchField_->setFocus(Qt::OtherFocusReason);
}

// Copies the whole state into the widgets. It runs after each change of the state, after a mode
// change and once at construction, so it must only read the state: setting something here could
// call it again.
void FindReplaceBar::showState() {
    const auto search = QString::fromStdString(state_.searchText());
    // setText moves the cursor to the end and clears the field's undo history. Typing an "h" into
    // "cat" to make "chat" comes back here with the same text, and the comparison leaves the
    // cursor after the "h".
    if (searchField_->text() != search) searchField_->setText(search);
    const auto replacement = QString::fromStdString(state_.replaceText());
    if (replaceField_->text() != replacement) replaceField_->setText(replacement);
    status_->setVisible(!state_.searchText().empty());
    status_->setFullText(QString::fromStdString(state_.statusText()));
    const bool hasMatches = !state_.matches().empty();
    setTextColor(status_, statusColor());
    caseToggle_->setChecked(state_.caseSensitive());
    wordToggle_->setChecked(state_.wholeWord());
    regexToggle_->setChecked(state_.useRegex());
    fieldPicker_->setVisible(!freeBurn_);
    allLinesLabel_->setVisible(freeBurn_);
    // button() returns null for an id without a segment. With allLines, number 3, nothing is
    // checked anew and the segment checked before stays so.
    if (auto* segment = fieldButtons_->button(static_cast<int>(state_.fieldFilter())))
        segment->setChecked(true);
    previous_->setEnabled(hasMatches);
    next_->setEnabled(hasMatches);
    replace_->setEnabled(hasMatches);
    replaceAll_->setEnabled(hasMatches);
    replaceRow_->setVisible(state_.showReplace());
    // The symbol follows the row: stacked chevrons while it is open, the replace arrows while it
    // is closed. Each refresh also takes the current text size and palette.
    replaceToggle_->setIcon(SymbolRegistry::icon(state_.showReplace()
                                                     ? QStringLiteral("chevron.up.chevron.down")
                                                     : QStringLiteral("arrow.2.squarepath"),
                                                 Type::size11(), palette().color(QPalette::WindowText)));
}

// A search that could not finish is a warning, whatever it found; no match is an error.
QColor FindReplaceBar::statusColor() const {
    // Outcomes that stopped short or are still running decide the colour alone; only the two
    // finished ones go on to look at the matches.
    switch (state_.outcome()) {
    case FindReplaceOutcome::givenUp:
    case FindReplaceOutcome::stopped:
    case FindReplaceOutcome::replaceStopped:
    case FindReplaceOutcome::replaceTooCostly:
    case FindReplaceOutcome::replaceTooLarge:
        return ColorPalette::orange();
    case FindReplaceOutcome::searching:
    case FindReplaceOutcome::replacing:
        return CardToneColor::secondary(palette());
    case FindReplaceOutcome::complete:
    case FindReplaceOutcome::moreThanKept:
        break;
    }
    if (!state_.matches().empty()) return CardToneColor::secondary(palette());
    // The test is whether a count is set, not whether it is above zero. If Replace All turns five
    // "cat" into "dog", the search that follows finds none, but the count of 5 makes the status
    // green. A later search clears the count, so finding nothing is red again.
    return state_.lastReplaceCount() ? ColorPalette::green() : ColorPalette::red();
}

// Must list each symbol name used above, including the stacked chevrons, which only showState
// draws.
QStringList FindReplaceBar::symbolNames() {
    return {QStringLiteral("magnifyingglass"),
            QStringLiteral("chevron.up"),
            QStringLiteral("chevron.down"),
            QStringLiteral("arrow.2.squarepath"),
            QStringLiteral("xmark"),
            QStringLiteral("wand.and.stars"),
            QStringLiteral("chevron.up.chevron.down")};
}

} // namespace Shotmark

#include "moc_FindReplaceBar.cpp"
