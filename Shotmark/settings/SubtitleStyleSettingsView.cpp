/*
 * Builds the appearance pane, a live preview above a form of sections, and keeps it in step with
 * the SubtitleStyleStore. The controls are only a view of the store's style: a user's change is
 * written to the store, and the store's change signal runs refresh(), which sets the preview and
 * the controls from the style again. The build methods run once, from the constructor, and also
 * fill the lists of sliders and of dependent rows that refresh() walks through. A short-lived
 * "saved" text on the default button is the one piece of state the view keeps for itself.
 */
#include "Shotmark/settings/SubtitleStyleSettingsView.h"

#include "FramewrightCore/Typography.h"
#include "Platform/DecimalNumber.h"
#include "Shotmark/document/SubtitleStyleStore.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/settings/ColorWell.h"
#include "Shotmark/settings/SettingsForm.h"
#include "Shotmark/settings/StyleSettings.h"
#include "Shotmark/settings/SubtitleStylePreview.h"
#include "Shotmark/settings/ToggleRow.h"
#include "Shotmark/settings/ValueSliderRow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cmath>

namespace Shotmark {

namespace {

namespace Typography = FramewrightCore::Typography;
using Profile = SubtitleStyleProfile;

// Works on its own copy, so the caller's colour keeps its opacity.
QColor opaque(QColor colour) {
    colour.setAlphaF(1.0f);
    return colour;
}

// The fraction is cut off, not rounded: 12.9 is shown as 12.
QString wholePoints(double value) {
    return localized("%lld pt", {std::to_string(static_cast<long long>(std::trunc(value)))});
}

QString oneDecimal(double value) {
    return QString::fromStdString(Platform::DecimalNumber::fixed(value, 1));
}

QString percentWithDecimal(double value) {
    return oneDecimal(value) + "%";
}

// The order here is the order of the picker's entries. The same index is used in both directions,
// from the chosen entry to the level and in refresh() from the level to the entry, so the picker
// must be filled from this list and nothing else.
const std::vector<std::pair<const char*, WhiteLevelPreset>>& whiteLevels() {
    static const std::vector<std::pair<const char*, WhiteLevelPreset>> levels{
        {"style.whiteLevel.broadcast", WhiteLevelPreset::broadcast},
        {"style.whiteLevel.cinema", WhiteLevelPreset::cinema},
        {"style.whiteLevel.graphic", WhiteLevelPreset::graphic},
        {"style.whiteLevel.custom", WhiteLevelPreset::custom},
    };
    return levels;
}

// The widgets become children of the new row through its layout. The row itself has no parent
// until the caller adds it to a section.
QWidget* rowOf(std::initializer_list<QWidget*> widgets, bool stretchFirst) {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 4);
    bool first = true;
    for (auto* widget : widgets) {
        line->addWidget(widget);
        // The stretch goes after the first widget, so a label stays on the left and the rest moves
        // to the right edge.
        if (first && stretchFirst) line->addStretch(1);
        first = false;
    }
    return row;
}

} // namespace

SubtitleStyleSettingsView::SubtitleStyleSettingsView(SubtitleStyleStore& store,
                                                     std::vector<std::string> fontFamilies,
                                                     Platform::Scheduler& scheduler, QWidget* parent)
    : QWidget(parent), store_(store), fontFamilies_(std::move(fontFamilies)), scheduler_(scheduler) {
    setObjectName(QStringLiteral("appearanceSettings"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    preview_ = new SubtitleStylePreview(this);
    column->addWidget(preview_);
    auto* form = new SettingsForm(this);
    // The form takes the height that is left over, while the preview keeps the fixed height it
    // sets from the font size.
    column->addWidget(form, 1);
    // The order of these calls is the order of the sections on screen.
    buildPresetSection(form);
    buildTextSection(form);
    buildBackgroundSection(form);
    buildOutlineSection(form);
    buildPositionSection(form);
    // Connected only after all sections are built, because refresh() uses their controls without
    // checking for null. The changed field is ignored: any change refreshes the whole pane.
    storeChanged_ = store_.changed().connect([this](SubtitleStyleStore::Field) { refresh(); });
    refresh();
}

// Resets scheduled by setAsDefault may still be waiting. They hold their own copy of alive_, and
// the false set here tells them not to touch the view.
SubtitleStyleSettingsView::~SubtitleStyleSettingsView() {
    *alive_ = false;
}

// Adds one slider bound to one value of the style. The read and write functions know only a
// Profile; they are wrapped here so that reading takes the store's current style and writing goes
// through modifyStyle, which lets the other controls follow.
ValueSliderRow* SubtitleStyleSettingsView::addSlider(SettingsSection* section, const char* labelKey,
                                                     double minimum, double maximum, double step, int width,
                                                     std::function<QString(double)> text,
                                                     std::function<double(const Profile&)> read,
                                                     std::function<void(Profile&, double)> write) {
    auto* row = section->addRow(new ValueSliderRow(
        {localized(labelKey), minimum, maximum, step, width, std::move(text)},
        [this, read = std::move(read)] { return read(store_.style()); },
        [this, write = std::move(write)](double value) {
            // The edit refers to the local value and to write, so it relies on modifyStyle running
            // it before it returns.
            store_.modifyStyle([&](Profile& style) { write(style, value); });
        }));
    // The untranslated key serves as the object name, so the row can be found by the same name in
    // any language.
    row->setObjectName(QString::fromUtf8(labelKey));
    // refresh() updates the sliders in this list; a slider left out would go on showing its old
    // value after a change made elsewhere.
    sliders_.push_back(row);
    return row;
}

void SubtitleStyleSettingsView::buildPresetSection(SettingsForm* form) {
    preset_ = new QComboBox;
    preset_->setObjectName(QStringLiteral("stylePreset"));
    preset_->setAccessibleName(localized("style.presetPicker"));
    // This entry carries no template name, so choosing it leaves the style as it is.
    preset_->addItem(localized("style.custom"), QString());
    // The separator takes up index 1 and the first template comes at index 2. An entry is
    // therefore matched to its template by its data, not by its position.
    preset_->insertSeparator(1);
    for (const auto& preset : Profile::builtInTemplates())
        preset_->addItem(QString::fromStdString(preset.name), QString::fromStdString(preset.name));
    // activated is emitted for a user's choice, not when refresh() sets the index, so the two
    // cannot call each other in a loop.
    connect(preset_, &QComboBox::activated, this, [this](int index) {
        StyleSettings::choosePreset(store_, preset_->itemData(index).toString().toStdString());
        // Choosing the custom entry changes nothing in the store, so its signal cannot be counted
        // on. This call puts the picker back on the template that the style still equals.
        refresh();
    });
    defaultButton_ = new QPushButton;
    defaultButton_->setObjectName(QStringLiteral("setAsDefault"));
    defaultButton_->setFont(TypeScale::font(Typography::size9()));
    connect(defaultButton_, &QPushButton::clicked, this, &SubtitleStyleSettingsView::setAsDefault);
    auto* label = new QLabel(localized("style.presetPicker"));
    label->setBuddy(preset_);
    form->addSection(localized("style.preset"))->addRow(rowOf({label, preset_, defaultButton_}, true));
}

void SubtitleStyleSettingsView::buildTextSection(SettingsForm* form) {
    auto* section = form->addSection(localized("style.text"));
    family_ = new QComboBox;
    family_->setObjectName(QStringLiteral("fontFamily"));
    family_->setAccessibleName(localized("style.font"));
    // The first entry stands for the system font, whatever its shown text; a family of the same
    // name stays a family.
    for (std::size_t index = 0; index < fontFamilies_.size(); ++index) {
        const QString shown = QString::fromStdString(fontFamilies_[index]);
        family_->addItem(shown, index == 0 ? QString(StyleSettings::systemFamily) : shown);
    }
    // The entry's data is stored, not its text, so the system font is saved under its fixed name
    // and not in the user's language.
    connect(family_, &QComboBox::activated, this, [this](int index) {
        const std::string family = family_->itemData(index).toString().toStdString();
        store_.modifyStyle([&](Profile& style) { style.fontFamily = family; });
    });
    section->addLabelledRow(localized("style.font"), family_);

    weight_ = new QComboBox;
    weight_->setObjectName(QStringLiteral("fontWeight"));
    weight_->setAccessibleName(localized("style.weight"));
    // The index is cast straight to CodableFontWeight below, and back again in refresh(), so these
    // names must stay in the order of that enum.
    for (const char* name : {"Regular", "Medium", "Semibold", "Bold", "Heavy"})
        weight_->addItem(QString::fromUtf8(name));
    connect(weight_, &QComboBox::activated, this, [this](int index) {
        store_.modifyStyle([&](Profile& style) { style.fontWeight = static_cast<CodableFontWeight>(index); });
    });
    section->addLabelledRow(localized("style.weight"), weight_);

    // Over this range the preview band grows from 80, at sizes where three times the size is less
    // than that, to 144 at size 48.
    addSlider(
        section, "style.size", 12, 48, 1, 140, wholePoints, [](const Profile& s) { return s.fontSize; },
        [](Profile& s, double v) { s.fontSize = v; });

    whiteLevel_ = new QComboBox;
    whiteLevel_->setObjectName(QStringLiteral("whiteLevel"));
    whiteLevel_->setAccessibleName(localized("style.whiteLevel"));
    for (const auto& [key, preset] : whiteLevels())
        whiteLevel_->addItem(localized(key));
    connect(whiteLevel_, &QComboBox::activated, this, [this](int index) {
        StyleSettings::setWhiteLevel(store_, whiteLevels().at(static_cast<std::size_t>(index)).second);
        // The custom level has no grey of its own and changes nothing. Refreshing moves the picker
        // back to the level that the text colour really has.
        refresh();
    });
    section->addLabelledRow(localized("style.whiteLevel"), whiteLevel_);

    textColour_ = new ColorWell(localized("style.color"));
    textColour_->setObjectName(QStringLiteral("textColor"));
    connect(textColour_, &ColorWell::colorPicked, this, [this](const QColor& picked) {
        // The text colour has no opacity slider, so the opacity picked in the well is stored with
        // it.
        store_.modifyStyle([&](Profile& style) {
            style.textColor = {picked.redF(), picked.greenF(), picked.blueF(), picked.alphaF()};
        });
    });
    section->addLabelledRow(localized("style.color"), textColour_);
}

void SubtitleStyleSettingsView::buildBackgroundSection(SettingsForm* form) {
    auto* section = form->addSection(localized("style.background"));
    background_ = section->addRow(new ToggleRow(
        localized("style.showBackground"), [this] { return store_.style().backgroundEnabled; },
        [this](bool on) { store_.modifyStyle([&](Profile& style) { style.backgroundEnabled = on; }); }));
    background_->setObjectName(QStringLiteral("style.showBackground"));
    backgroundColour_ = new ColorWell(localized("style.color"));
    backgroundColour_->setObjectName(QStringLiteral("backgroundColor"));
    connect(backgroundColour_, &ColorWell::colorPicked, this, [this](const QColor& picked) {
        // Only the three channels are written. The well is given an opaque colour, so taking over
        // its alpha would overwrite the opacity set with the slider below.
        store_.modifyStyle([&](Profile& style) {
            style.backgroundColor.red = picked.redF();
            style.backgroundColor.green = picked.greenF();
            style.backgroundColor.blue = picked.blueF();
        });
    });
    // Rows in this list are shown only while the background is on. The switch itself is left out
    // of it, since it must stay reachable to turn the background on again.
    backgroundRows_.push_back(section->addLabelledRow(localized("style.color"), backgroundColour_));
    backgroundRows_.push_back(addSlider(
        section, "style.opacity", 0.1, 1.0, 0.05, 120,
        [](double v) {
            // The opacity is stored as a fraction and shown as a whole percentage: 0.25 becomes
            // 25.
            return localized("style.opacityPercent ",
                             {std::to_string(static_cast<long long>(std::trunc(v * 100)))});
        },
        [](const Profile& s) { return s.backgroundColor.opacity; },
        [](Profile& s, double v) { s.backgroundColor.opacity = v; }));
    backgroundRows_.push_back(addSlider(
        section, "style.cornerRadius", 0, 16, 1, 120, wholePoints,
        [](const Profile& s) { return s.cornerRadius; }, [](Profile& s, double v) { s.cornerRadius = v; }));
    backgroundRows_.push_back(addSlider(
        section, "style.paddingH", 0, 24, 2, 120, wholePoints,
        [](const Profile& s) { return s.horizontalPadding; },
        [](Profile& s, double v) { s.horizontalPadding = v; }));
    backgroundRows_.push_back(addSlider(
        section, "style.paddingV", 0, 16, 1, 120, wholePoints,
        [](const Profile& s) { return s.verticalPadding; },
        [](Profile& s, double v) { s.verticalPadding = v; }));
}

void SubtitleStyleSettingsView::buildOutlineSection(SettingsForm* form) {
    auto* section = form->addSection(localized("style.outline"));
    // The switch keeps no value of its own: it reads the store and writes to it through these two
    // functions, and refresh() makes it read again.
    outline_ = section->addRow(new ToggleRow(
        localized("style.showOutline"), [this] { return store_.style().outlineEnabled; },
        [this](bool on) { store_.modifyStyle([&](Profile& style) { style.outlineEnabled = on; }); }));
    outline_->setObjectName(QStringLiteral("style.showOutline"));
    outlineColour_ = new ColorWell(localized("style.color"));
    outlineColour_->setObjectName(QStringLiteral("outlineColor"));
    connect(outlineColour_, &ColorWell::colorPicked, this, [this](const QColor& picked) {
        store_.modifyStyle([&](Profile& style) {
            style.outlineColor = {picked.redF(), picked.greenF(), picked.blueF(), picked.alphaF()};
        });
    });
    // As with the background, the rows that depend on the switch are collected so that refresh()
    // can hide them together.
    outlineRows_.push_back(section->addLabelledRow(localized("style.color"), outlineColour_));
    // The width moves in halves, so it is shown with one decimal; as whole points, 1.5 would read
    // 1. The preview multiplies its outline directions by this width.
    outlineRows_.push_back(addSlider(
        section, "style.thickness", 0.5, 4.0, 0.5, 120, oneDecimal,
        [](const Profile& s) { return s.outlineWidth; }, [](Profile& s, double v) { s.outlineWidth = v; }));
}

void SubtitleStyleSettingsView::buildPositionSection(SettingsForm* form) {
    auto* section = form->addSection(localized("style.position"));
    // The margins are percentages of the height, which is why the small preview can use the same
    // bottom margin.
    addSlider(
        section, "style.bottomMargin", 0, 30, 0.5, 120, percentWithDecimal,
        [](const Profile& s) { return s.verticalMarginPercent; },
        [](Profile& s, double v) { s.verticalMarginPercent = v; });
    // The preview does not draw with this value, so moving the slider leaves the sample where it
    // is.
    addSlider(
        section, "style.topMargin", 2, 30, 0.5, 120, percentWithDecimal,
        [](const Profile& s) { return s.topMarginPercent; },
        [](Profile& s, double v) { s.topMarginPercent = v; });
    addSlider(
        section, "style.lineSpacing", 0, 12, 1, 120, wholePoints,
        [](const Profile& s) { return s.lineSpacing; }, [](Profile& s, double v) { s.lineSpacing = v; });
    compensate_ = section->addRow(new ToggleRow(
        localized("style.compensateLetterbox"), [this] { return store_.style().compensateLetterbox; },
        [this](bool on) { store_.modifyStyle([&](Profile& style) { style.compensateLetterbox = on; }); }));
    compensate_->setObjectName(QStringLiteral("style.compensateLetterbox"));
    // The label starts without text. refresh() fills it in and decides whether it is shown.
    letterboxInfo_ = section->addRow(new QLabel);
    letterboxInfo_->setObjectName(QStringLiteral("letterboxInfo"));
    letterboxInfo_->setFont(TypeScale::font(Typography::size11()));
    letterboxInfo_->setForegroundRole(QPalette::PlaceholderText);
}

void SubtitleStyleSettingsView::setAsDefault() {
    store_.saveDefaultTemplate();
    // The flag only selects the button's text. With a second click one second after the first, the
    // text goes back two seconds after the first click.
    savedAsDefault_ = true;
    refresh();
    // Each click resets on its own clock: the first reset wins, none is cancelled.
    scheduler_.schedule(2.0, [this, alive = alive_] {
        // This check has to come before any use of a member, because the view may have been
        // destroyed during the two seconds.
        if (!*alive) return;
        savedAsDefault_ = false;
        refresh();
    });
}

// Sets everything shown from the store's style and can be called at any time once the sections are
// built. It writes nothing to the store, so calling it twice does no more than calling it once.
void SubtitleStyleSettingsView::refresh() {
    const Profile& style = store_.style();
    preview_->setStyle(style);
    {
        // The blockers last until the end of this block and keep the pickers from announcing index
        // changes that the user did not make.
        const QSignalBlocker blockPreset(preset_);
        preset_->setCurrentIndex(
            preset_->findData(QString::fromStdString(StyleSettings::presetSelection(style))));
        const QSignalBlocker blockFamily(family_);
        // A family that is not in the list gives index -1: the picker then shows no entry, and the
        // style keeps its family.
        family_->setCurrentIndex(family_->findData(QString::fromStdString(style.fontFamily)));
        const QSignalBlocker blockWeight(weight_);
        weight_->setCurrentIndex(static_cast<int>(style.fontWeight));
        const QSignalBlocker blockWhite(whiteLevel_);
        const auto level = StyleSettings::whiteLevel(style);
        for (std::size_t i = 0; i < whiteLevels().size(); ++i)
            if (whiteLevels()[i].second == level) whiteLevel_->setCurrentIndex(static_cast<int>(i));
    }
    defaultButton_->setText(localized(savedAsDefault_ ? "style.defaultSaved" : "style.setAsDefault"));
    textColour_->setColor(SubtitleStylePreview::colour(style.textColor));
    // The background's opacity has its own row.
    backgroundColour_->setColor(opaque(SubtitleStylePreview::colour(style.backgroundColor)));
    outlineColour_->setColor(SubtitleStylePreview::colour(style.outlineColor));
    // The switches and sliders fetch their values through the read functions they were built with,
    // so nothing is passed to them here.
    for (auto* toggle : {background_, outline_, compensate_})
        toggle->refresh();
    for (auto* slider : sliders_)
        slider->refresh();
    // The rows are only hidden. Their values stay in the style and are back as they were when the
    // switch is turned on again.
    for (auto* row : backgroundRows_)
        row->setVisible(style.backgroundEnabled);
    for (auto* row : outlineRows_)
        row->setVisible(style.outlineEnabled);
    // The bars are optional. Without them the compensation switch and its note are both hidden;
    // with them the switch appears, and the note too if compensation is on.
    const auto& bars = store_.activeLetterbox();
    compensate_->setVisible(bars.has_value());
    letterboxInfo_->setVisible(bars.has_value() && style.compensateLetterbox);
    // The bars are fractions, and both are added up: 0.125 at the top and 0.125 at the bottom are
    // shown as 25.
    if (bars)
        letterboxInfo_->setText(localized(
            "style.letterboxInfo ", {Platform::DecimalNumber::fixed((bars->bottom + bars->top) * 100, 1)}));
}

} // namespace Shotmark

#include "moc_SubtitleStyleSettingsView.cpp"
