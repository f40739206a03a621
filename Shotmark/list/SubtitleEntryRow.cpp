/*
 * Builds the card's widgets once and then redraws them from one snapshot, data_. New values arrive
 * through bind() or setData(), and the show methods copy them into the header, statistics, speaker
 * line and line editors. User input takes the other direction: a child's callback writes through
 * binding_ or calls an action, then refreshEntry() reads the subtitle back and shows it. The
 * widgets therefore hold no state of record, and a change made elsewhere appears once it reaches
 * data_.
 */
#include "Shotmark/list/SubtitleEntryRow.h"

#include "Shotmark/list/CapsuleLabel.h"
#include "Shotmark/list/CardStatisticsRow.h"
#include "Shotmark/list/CardToneColor.h"
#include "Shotmark/list/EntryCardRules.h"
#include "Shotmark/list/EntryRowToolbar.h"
#include "Shotmark/list/FreeBurnLines.h"
#include "Shotmark/list/LineEditorRow.h"
#include "Shotmark/list/SpeakerField.h"
#include "Shotmark/list/SpellCheckedTextField.h"
#include "Shotmark/list/TimecodeField.h"
#include "Shotmark/look/QColorOfCodable.h"

#include "Shotmark/norms/languages/SubtitleLanguagePack.h"

#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"
#include "Platform/Text.h"

#include <QApplication>
#include <QFontMetrics>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

namespace Shotmark {

namespace {

namespace Type = FramewrightCore::Typography;

// Used for both the painted stripe and the left margin (3 + 12 = 15), so the child widgets start
// clear of the stripe.
constexpr int stripeWidth = 3;
// Also counted by unshownHeaderWidth(), which must add the same gap that the header layout would.
constexpr int headerSpacing = 6;
// The longest number the narrowest card keeps room for: projects run to tens of thousands.
constexpr auto longNumber = u"00000";

} // namespace

// The order of the addWidget calls is the order of the pieces from top to bottom. connectEditors()
// and showAll() come last because they use nearly every child pointer, and those are not set until
// their widget is made.
SubtitleEntryRow::SubtitleEntryRow(QWidget* parent, SpellingService* spelling)
    : QWidget(parent), spelling_(spelling), column_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("subtitleCard"));
    column_->setContentsMargins(stripeWidth + 12, 8, 12, 8);
    column_->setSpacing(6);
    toolbar_ = new EntryRowToolbar(this);
    // The toolbar does not know the binding. Its changes pass through this callback, which does
    // nothing to the project while the card is unbound.
    toolbar_->setEdit([this](const std::string& name, const std::function<void(SubtitleEntry&)>& change) {
        if (binding_) binding_->edit(name, change);
        refreshEntry();
    });
    column_->addWidget(toolbar_);
    header_ = makeHeader();
    column_->addWidget(header_);
    speakerField_ = new SpeakerField(this);
    speakerField_->setOnSpeakerChanged([this](const std::string& speaker) { typeSpeaker(speaker); });
    column_->addWidget(speakerField_);

    speaker_ = new QLabel(this);
    speaker_->setObjectName(QStringLiteral("speakerLabel"));
    speaker_->setAccessibleName(localized("accessibility.speaker"));
    speaker_->setFont(TypeScale::font(Type::size10(), QFont::DemiBold));
    speaker_->setContentsMargins(2, 0, 0, 0);
    column_->addWidget(speaker_);

    line1_ = new LineEditorRow(QStringLiteral("L1"), QStringLiteral("Ligne 1\u2026"), spelling_, this);
    line1_->field()->setObjectName(QStringLiteral("line1Field"));
    line1_->field()->setAccessibleName(localized("accessibility.line %lld", {"1"}));
    column_->addWidget(line1_);
    // Placed between the two line editors; the call also sets swapRow_ and swapButton_.
    column_->addWidget(makeSwapRow());
    line2_ = new LineEditorRow(QStringLiteral("L2"), QStringLiteral("Ligne 2\u2026"), spelling_, this);
    line2_->field()->setObjectName(QStringLiteral("line2Field"));
    line2_->field()->setAccessibleName(localized("accessibility.line %lld", {"2"}));
    column_->addWidget(line2_);
    freeBurn_ = new FreeBurnLines(spelling_, this);
    freeBurn_->setObjectName(QStringLiteral("freeBurnLines"));
    column_->addWidget(freeBurn_);
    connectEditors();
    showAll();
}

// Fills the header members as it goes and returns the container. header_ itself is assigned only
// after the return, so code in here must use the local `header`.
QWidget* SubtitleEntryRow::makeHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(headerSpacing);

    positionBadge_ = new CapsuleLabel(header);
    positionBadge_->setObjectName(QStringLiteral("positionBadge"));
    positionBadge_->setAccessibleName(localized("accessibility.subtitleNumber"));
    positionBadge_->setFont(TypeScale::monospacedFont(Type::size11(), QFont::Bold));
    positionBadge_->setShape(4, QMargins(6, 2, 6, 2));

    italicMarker_ = new CapsuleLabel(header);
    italicMarker_->setObjectName(QStringLiteral("italicMarker"));
    italicMarker_->setText(localized("I"));
    italicMarker_->setAccessibleName(localized("accessibility.italic"));
    QFont serif = TypeScale::font(Type::size9(), QFont::Bold);
    serif.setStyleHint(QFont::Serif);
    serif.setFamily(QStringLiteral("serif"));
    serif.setItalic(true);
    italicMarker_->setFont(serif);
    italicMarker_->setShape(3, QMargins(5, 2, 5, 2));
    italicMarker_->setColors(ColorPalette::amber(), CardToneColor::withOpacity(ColorPalette::amber(), 0.12),
                             CardToneColor::withOpacity(ColorPalette::amber(), 0.35));

    inField_ = new TimecodeField(QStringLiteral("IN"), header);
    inField_->setObjectName(QStringLiteral("inTimeField"));
    inField_->editor()->setObjectName(QStringLiteral("inTimeEditor"));
    inField_->editor()->setAccessibleName(localized("accessibility.inTime"));
    inField_->playheadButton()->setObjectName(QStringLiteral("setInToPlayheadButton"));
    outField_ = new TimecodeField(QStringLiteral("OUT"), header);
    outField_->setObjectName(QStringLiteral("outTimeField"));
    outField_->editor()->setObjectName(QStringLiteral("outTimeEditor"));
    outField_->editor()->setAccessibleName(localized("accessibility.outTime"));
    outField_->playheadButton()->setObjectName(QStringLiteral("setOutToPlayheadButton"));

    auto* arrow = new QLabel(header);
    arrow->setPixmap(SymbolRegistry::pixmap(QStringLiteral("arrow.right"), Type::size9(),
                                            CardToneColor::secondary(palette()), devicePixelRatioF()));

    statistics_ = new CardStatisticsRow(header);

    row->addWidget(positionBadge_);
    row->addWidget(italicMarker_);
    row->addWidget(inField_);
    row->addWidget(arrow);
    row->addWidget(outField_);
    row->addWidget(statistics_);
    // The stretch takes the spare width, which keeps the pieces together on the left.
    row->addStretch(1);
    return header;
}

QWidget* SubtitleEntryRow::makeSwapRow() {
    swapRow_ = new QWidget(this);
    auto* row = new QHBoxLayout(swapRow_);
    row->setContentsMargins(0, 0, 0, 0);
    // The row is as tall as the button (12), so it adds little height between the lines.
    // showLines() decides whether it is shown.
    swapRow_->setFixedHeight(12);
    swapButton_ = new QToolButton(swapRow_);
    swapButton_->setObjectName(QStringLiteral("swapLinesButton"));
    swapButton_->setAutoRaise(true);
    swapButton_->setToolTip(localized("subtitle.swapLines"));
    swapButton_->setAccessibleName(localized("subtitle.swapLines"));
    swapButton_->setIcon(
        SymbolRegistry::icon(QStringLiteral("arrow.up.arrow.down"), Type::size8(),
                             CardToneColor::withOpacity(CardToneColor::secondary(palette()), 0.6)));
    swapButton_->setFixedSize(16, 12);
    // Swapping is left to the action, not to the binding. The refresh afterwards picks up whatever
    // the action stored in the subtitle.
    connect(swapButton_, &QToolButton::clicked, this, [this] {
        if (actions_.onSwapLines) actions_.onSwapLines();
        refreshEntry();
    });
    row->addWidget(swapButton_);
    row->addStretch(1);
    return swapRow_;
}

// Each editing callback follows one pattern: write first, then refreshEntry(), so the counts,
// colours and validity marks follow the stored value and not the typed one. Writes are skipped
// while no subtitle is bound.
void SubtitleEntryRow::connectEditors() {
    line1_->field()->setOnTextEdited([this](const std::string& text) {
        if (binding_) binding_->setLine1(text);
        refreshEntry();
    });
    line2_->field()->setOnTextEdited([this](const std::string& text) {
        if (binding_) binding_->setLine2(text);
        refreshEntry();
    });
    line1_->field()->setOnTab([this] { focusLine(2); });
    line1_->field()->setOnBacktab([this] {
        if (actions_.onBacktabFromL1) actions_.onBacktabFromL1();
    });
    line2_->field()->setOnTab([this] {
        if (actions_.onTabFromL2) actions_.onTabFromL2();
    });
    line2_->field()->setOnBacktab([this] { focusLine(1); });
    freeBurn_->setOnLineEdited([this](std::size_t index, const std::string& text) {
        if (binding_) binding_->setLine(index, text);
        refreshEntry();
    });
    freeBurn_->setOnRemoveLine([this](std::size_t index) {
        if (binding_) binding_->removeLine(index);
        refreshEntry();
    });
    freeBurn_->setOnAddLine([this] {
        if (binding_) binding_->addLine();
        refreshEntry();
    });
    // A committed time goes through the binding as its own undo step. It is stored even if it
    // falls on the wrong side of the other time; showHeader() then sets the invalid marks.
    inField_->setOnCommit([this](double seconds) {
        if (binding_) binding_->setTimeStart(seconds);
        refreshEntry();
    });
    outField_->setOnCommit([this](double seconds) {
        if (binding_) binding_->setTimeEnd(seconds);
        refreshEntry();
    });
    // The card does not know the playhead position, so the action sets the time and the refresh
    // reads it back.
    inField_->setOnSetToPlayhead([this] {
        if (actions_.onSetIn) actions_.onSetIn();
        refreshEntry();
    });
    outField_->setOnSetToPlayhead([this] {
        if (actions_.onSetOut) actions_.onSetOut();
        refreshEntry();
    });
}

void SubtitleEntryRow::setActions(EntryRowActions actions) {
    // Only the presence of the optional actions shows or hides controls.
    const auto shape = [](const EntryRowActions& a) {
        // std::function objects cannot be compared with each other, so five presence flags stand
        // in for them.
        return std::array<bool, 5>{static_cast<bool>(a.onSwapLines), static_cast<bool>(a.onSmartFix),
                                   static_cast<bool>(a.onAIRewrite), static_cast<bool>(a.onFixTiming),
                                   static_cast<bool>(a.onToggleItalic)};
    };
    // Must run before the move below, which replaces the old actions and empties the new ones.
    // Going from no onSwapLines to one, for example, changes the first flag and leads to a full
    // redraw; replacing one callback with another does not.
    const bool reshaped = shape(actions) != shape(actions_);
    actions_ = std::move(actions);
    toolbar_->setActions(actions_);
    if (reshaped) showAll();
}

// A typed speaker brings its colour from the project's map (SME profiles); an unknown or cleared
// name keeps the current colour.
void SubtitleEntryRow::typeSpeaker(const std::string& speaker) {
    // The name and the colour found for it go in with one call, so undoing the typing restores
    // both. The map and profile are those of the last data given to the card.
    if (binding_)
        binding_->setSpeaker(speaker,
                             EntryCardRules::speakerColor(data_.profile, speaker, data_.speakerColorMap));
    refreshEntry();
}

void SubtitleEntryRow::bind(SubtitleEntryBinding binding, EntryRowActions actions, const EntryRowData& data) {
    // Compared before the old binding is replaced. For the same subtitle the block that resets the
    // time fields is skipped, so binding again does not make them show their stored time.
    const bool otherSubtitle = !binding_ || binding_->id() != binding.id();
    // The binding holds a reference to the project and so cannot be assigned; emplace destroys the
    // old one and constructs the new one in its place.
    binding_.emplace(std::move(binding));
    // Set before setData(), because showLines() looks at onSwapLines to decide on the swap row.
    actions_ = std::move(actions);
    toolbar_->setActions(actions_);
    if (otherSubtitle) {
        // A card shown for another subtitle starts with that subtitle's times.
        inField_->setTime(data.entry.timeStart);
        outField_->setTime(data.entry.timeEnd);
        inField_->showStoredTime();
        outField_->showStoredTime();
    }
    setData(data);
}

std::optional<Platform::Uuid> SubtitleEntryRow::boundID() const {
    if (!binding_) return std::nullopt;
    return binding_->id();
}

void SubtitleEntryRow::setData(const EntryRowData& data) {
    // Equal data stops here, which makes repeated calls with the same values cheap.
    if (data == data_) return;
    data_ = data;
    showAll();
}

// Replaces only the entry in data_. Selection, validation, find highlights and the next subtitle's
// start stay as the last setData() gave them, so after an edit they can lag until new data
// arrives.
void SubtitleEntryRow::refreshEntry() {
    if (!binding_) return;
    const auto entry = binding_->read();
    // With the subtitle gone or unchanged, the header alone is shown again, which hands the known
    // times back to the time fields. A missing subtitle leaves its last values on the card.
    if (!entry || *entry == data_.entry) {
        showHeader();
        return;
    }
    data_.entry = *entry;
    showAll();
}

// Brings every piece in line with data_. The toolbar is filled only in edit mode, when it is
// visible.
void SubtitleEntryRow::showAll() {
    toolbar_->setVisible(data_.editMode);
    if (data_.editMode) toolbar_->present(data_);
    showHeader();
    showStatistics();
    showSpeaker();
    showLines();
    // The stripe is painted by the card itself and not by a child, so a change of status shows
    // only after a repaint is requested.
    update();
}

void SubtitleEntryRow::setLabelColor(QLabel* label, const QColor& color) {
    auto colors = label->palette();
    // Setting a palette makes Qt notify the widget, so an unchanged colour is left alone; this
    // runs at each redraw of the card.
    if (colors.color(QPalette::WindowText) == color) return;
    colors.setColor(QPalette::WindowText, color);
    label->setPalette(colors);
}

void SubtitleEntryRow::showHeader() {
    const auto& entry = data_.entry;
    // Padded to at least three digits, not cut: 7 shows as "007" and 12345 in full.
    positionBadge_->setText(QString::asprintf("%03lld", static_cast<long long>(entry.position)));
    const auto tone = EntryCardRules::positionBadgeTone(data_.isSelected, data_.validation);
    positionBadge_->setColors(
        Qt::white, tone ? CardToneColor::color(*tone, palette())
                        : CardToneColor::withOpacity(CardToneColor::secondary(palette()), 0.35 / 0.6));
    italicMarker_->setVisible(entry.isItalic);
    inField_->setTime(entry.timeStart);
    outField_->setTime(entry.timeEnd);
    inField_->setInvalid(EntryCardRules::isInTimeInvalid(entry));
    // The out time is also judged against the next subtitle and the live end time, both taken from
    // data_. An in time needs only the entry.
    outField_->setInvalid(EntryCardRules::isOutTimeInvalid(entry, data_.nextEntryStart, data_.liveTimeEnd));
}

QLabel* SubtitleEntryRow::durationLabel() const {
    return statistics_->duration();
}

QLabel* SubtitleEntryRow::cpsLabel() const {
    return statistics_->cps();
}

QLabel* SubtitleEntryRow::countLabel() const {
    return statistics_->count();
}

void SubtitleEntryRow::showStatistics() {
    // The statistics are told only whether a validation exists, not what it found.
    const auto stats = EntryCardRules::statistics(data_.entry, data_.profile, data_.validation.has_value());
    statistics_->duration()->setText(QString::fromStdString(stats.durationText()));
    setLabelColor(statistics_->duration(), CardToneColor::secondary(palette()));
    statistics_->cps()->setText(QString::fromStdString(stats.cpsText()));
    statistics_->count()->setText(localized("%lld car.", {std::to_string(stats.characterCount)}));
    // The reading speed and the character count are styled alike: normal weight for the secondary
    // tone, semi-bold for any other tone, so a value that stands out does so by weight as well as
    // colour.
    for (const auto& [label, tone] :
         {std::pair{statistics_->cps(), stats.cpsTone}, std::pair{statistics_->count(), stats.countTone}}) {
        QFont face = label->font();
        face.setWeight(tone == CardTone::secondary ? QFont::Normal : QFont::DemiBold);
        label->setFont(face);
        setLabelColor(label, CardToneColor::color(tone, palette()));
    }
    // Called last, once the texts and font weights that decide the labels' widths are set.
    statistics_->refit();
}

// Shows at most one of two widgets. A profile without a speaker line hides both; edit mode shows
// the field, even for an empty name, so that one can be typed; otherwise the label appears, but
// only if there is a name.
void SubtitleEntryRow::showSpeaker() {
    const auto& entry = data_.entry;
    const bool sme = EntryCardRules::showsSpeakerLine(data_.profile);
    // The subtitle's own colour wins over the secondary tone, for the field and the label alike.
    const auto color =
        entry.textColorOverride ? qColorOf(*entry.textColorOverride) : CardToneColor::secondary(palette());
    speakerField_->setVisible(sme && data_.editMode);
    if (sme && data_.editMode) speakerField_->present(entry.speaker, data_.knownSpeakers, color);
    const bool label = sme && !data_.editMode && !entry.speaker.empty();
    speaker_->setVisible(label);
    if (!label) return;
    // Upper case is for display only; the stored name keeps its spelling.
    speaker_->setText(QString::fromStdString(Platform::Text::upper(entry.speaker)));
    setLabelColor(speaker_, color);
}

bool SubtitleEntryRow::lineIsRightToLeft() const {
    // Looks at the profile's language only. The subtitle's own text direction is considered in
    // free-burn mode, in showLines().
    return languagePack(data_.profile.language).isRightToLeft();
}

void SubtitleEntryRow::showLines() {
    const auto& entry = data_.entry;
    const bool freeBurn = data_.isFreeBurnMode;
    line1_->setVisible(!freeBurn);
    line2_->setVisible(!freeBurn);
    // Needs three things at once: the two-line layout, edit mode and an action to call.
    swapRow_->setVisible(!freeBurn && data_.editMode && static_cast<bool>(actions_.onSwapLines));
    freeBurn_->setVisible(freeBurn);
    const auto& found = data_.findHighlights;
    if (freeBurn) {
        // An explicit direction beats the language: a subtitle set to rtl runs right to left in a
        // French profile, and the language decides only when the direction is automatic.
        FreeBurnLines::Look look{.lines = entry.lines,
                                 .highlights = {},
                                 .isItalic = entry.isItalic,
                                 .isRightToLeft =
                                     entry.textDirection == TextDirection::rtl ||
                                     (entry.textDirection == TextDirection::automatic && lineIsRightToLeft()),
                                 .language = data_.profile.language,
                                 .editMode = data_.editMode};
        look.highlights = found.lines;
        freeBurn_->present(look);
        // The two line editors are hidden in this mode, so they are not filled; they keep their
        // previous contents until the mode changes back.
        return;
    }
    // One look serves both lines. Only the text and highlights differ, so those are set again
    // before each present(); a new field that varies by line must be reset in the same way.
    LineEditorRow::Look look{.text = {},
                             .isItalic = entry.isItalic,
                             .isRightToLeft = lineIsRightToLeft(),
                             .language = data_.profile.language,
                             .highlights = {},
                             .maximum = data_.profile.maxCharsPerLine,
                             .hasValidation = data_.validation.has_value()};
    look.text = entry.line1();
    look.highlights = found.line1;
    line1_->present(look);
    look.text = entry.line2();
    look.highlights = found.line2;
    line2_->present(look);
}

void SubtitleEntryRow::focusLine(int line) {
    auto* field = line == 1 ? line1_->field() : line2_->field();
    if (data_.isFreeBurnMode) field = freeBurn_->field(static_cast<std::size_t>(line - 1));
    if (field) field->setFocus(Qt::OtherFocusReason);
}

bool SubtitleEntryRow::hasFocusWithin() const {
    const auto* focused = QApplication::focusWidget();
    // Counts focus in a child at any depth, but not on the card itself or in a separate window.
    return focused && isAncestorOf(focused);
}

bool SubtitleEntryRow::hasOpenPopover() const {
    return toolbar_->hasOpenPopover();
}

bool SubtitleEntryRow::hasUnappliedTimeText() const {
    // One field with typed but uncommitted text is enough.
    return inField_->hasUnappliedText() || outField_->hasUnappliedText();
}

QColor SubtitleEntryRow::stripeColor() const {
    // A custom colour from the rules replaces the tone; otherwise the tone is resolved against the
    // card's palette.
    const auto stripe = EntryCardRules::statusStripe(data_.profile, data_.entry, data_.validation);
    return stripe.custom ? qColorOf(*stripe.custom) : CardToneColor::color(stripe.tone, palette());
}

// The narrowest card still shows its number, the italic marker and both times whole, whether or not
// its subtitle is italic and whatever the length of its number, so that a list as narrow as the card
// it measures leaves every card's times their room; the statistics give way first.
QSize SubtitleEntryRow::minimumSizeHint() const {
    QSize least = QWidget::minimumSizeHint();
    const QMargins margins = column_->contentsMargins();
    // The header's present minimum plus what it leaves out just now. With a header of 300 and 30
    // unshown, the width is at least 15 + 300 + 30 + 12 = 357. The layout's own minimum still
    // applies if it is larger.
    const int header = header_->minimumSizeHint().width() + unshownHeaderWidth();
    least.setWidth(std::max(least.width(), margins.left() + header + margins.right()));
    return least;
}

int SubtitleEntryRow::unshownHeaderWidth() const {
    // isHidden() tells whether the marker itself was hidden. isVisible() would also be false while
    // the card is not on screen yet, and a marker already counted would be added twice. A hidden
    // widget takes no spacing in the layout, so the gap is added too.
    const int marker = italicMarker_->isHidden() ? italicMarker_->sizeHint().width() + headerSpacing : 0;
    const QFontMetrics digits(positionBadge_->font());
    // Adds the width that "00000" needs beyond the present number: for "007" that is two more
    // digits. A number longer than five digits would give a negative difference, which is held at
    // 0.
    const int number = std::max(0, digits.horizontalAdvance(QString::fromUtf16(longNumber)) -
                                       digits.horizontalAdvance(positionBadge_->text()));
    return marker + number;
}

void SubtitleEntryRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Drawn over the full height at the left edge. The colour is worked out from data_ at each
    // paint, so there is no stored colour to keep up to date.
    painter.fillRect(QRect(0, 0, stripeWidth, height()), stripeColor());
}

QStringList SubtitleEntryRow::symbolNames() {
    // This list is kept by hand: a symbol newly drawn by the card must be added here as well. The
    // toolbar's names are appended as they are, without removing duplicates.
    return QStringList{QStringLiteral("scope"), QStringLiteral("arrow.right"),
                       QStringLiteral("arrow.up.arrow.down"), QStringLiteral("minus.circle"),
                       QStringLiteral("plus.circle")} +
           EntryRowToolbar::symbolNames();
}

} // namespace Shotmark

#include "moc_SubtitleEntryRow.cpp"
