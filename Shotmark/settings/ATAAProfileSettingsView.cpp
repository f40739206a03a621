/*
 * Builds the form that edits one norms profile and keeps it up to date. The constructor lays out
 * the sections once; the stepper and toggle rows hold a getter and a setter into the profile
 * rather than a copy of a value. A changed norm goes through edit(), which writes the whole
 * profile by way of editor_ and then calls refresh(), and refresh() sets values, units and
 * visibility again from the profile as it now stands. Changes in the store lead to the same
 * refresh(). Deleting and saving as run in dialogs that refresh the view afterwards.
 */
#include "Shotmark/settings/ATAAProfileSettingsView.h"

#include "FramewrightCore/Typography.h"
#include "Shotmark/list/PopoverButton.h"
#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/norms/ProfileStore.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/settings/FrameRateChoices.h"
#include "Shotmark/settings/LanguagePickerView.h"
#include "Shotmark/settings/ProfileSaveSheet.h"
#include "Shotmark/settings/SettingsForm.h"
#include "Shotmark/settings/ToggleRow.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace Shotmark {

namespace {

namespace Typography = FramewrightCore::Typography;

// The colour comes from a palette role, so the text follows a change of palette. The label has no
// parent yet; the layout that takes it provides one.
QLabel* secondaryLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setFont(TypeScale::font(Typography::size11()));
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setWordWrap(true);
    return label;
}

// The key finds the translated caption, while the name only becomes the object name and is not
// shown.
QPushButton* smallButton(const char* key, const char* name) {
    auto* button = new QPushButton(localized(key));
    button->setObjectName(QString::fromUtf8(name));
    button->setFont(TypeScale::font(Typography::size11()));
    return button;
}

} // namespace

// The order matters: refresh() uses the pointers set by the build methods and the language picker
// without null checks, so the first refresh and the store connection come after all of them.
ATAAProfileSettingsView::ATAAProfileSettingsView(std::function<ATAAProfile()> read,
                                                 std::function<void(const ATAAProfile&)> write,
                                                 ProfileStore& store, QWidget* parent)
    : QWidget(parent), editor_(std::move(read), std::move(write), store) {
    setObjectName(QStringLiteral("profileEditor"));
    setMinimumWidth(minimumEditorWidth);
    auto* form = new SettingsForm(this);
    form->setMinimumWidth(minimumEditorWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(form);

    buildProfileSection(form);
    buildTextSection(form);
    buildTimingSection(form);
    buildCutsSection(form);
    buildSmeSection(form);
    // Capturing the tag by reference is enough, because edit() runs the change before it returns.
    languages_ = new LanguagePickerView(
        [this] { return editor_.profile().language; },
        [this](const std::string& tag) { edit([&](ATAAProfile& profile) { profile.language = tag; }); });
    form->addSection(localized("profile.section.export"), localized("profile.languageHelp"))
        ->addRow(languages_);

    storeChanged_ = store.changed().connect([this] { refresh(); });
    refresh();
}

// Reads the profile afresh, changes a copy and writes it back whole, so fields the change leaves
// alone keep their current values. The closing refresh() runs while the calling row is still
// inside its own handler; refresh() must therefore update the existing rows and not delete or
// rebuild them.
void ATAAProfileSettingsView::edit(const std::function<void(ATAAProfile&)>& change) {
    ATAAProfile profile = editor_.profile();
    change(profile);
    editor_.setProfile(profile);
    refresh();
}

// The widgets that refreshProfileBar() changes later are kept as members. The save-as and reset
// buttons stay local, since they appear and disappear with their whole row.
void ATAAProfileSettingsView::buildProfileSection(SettingsForm* form) {
    auto* section = form->addSection();
    auto* bar = new QWidget;
    auto* line = new QHBoxLayout(bar);
    line->setContentsMargins(0, 4, 0, 4);
    auto* title = new QLabel(localized("profile.title"));
    title->setFont(TypeScale::font(Typography::size13(), QFont::DemiBold));
    line->addWidget(title);
    line->addStretch(1);
    delete_ = new QToolButton;
    delete_->setObjectName(QStringLiteral("deleteProfile"));
    delete_->setAccessibleName(localized("profile.delete"));
    delete_->setToolTip(localized("profile.delete"));
    delete_->setAutoRaise(true);
    delete_->setIcon(QIcon(SymbolRegistry::pixmap("trash", Typography::size13(), ColorPalette::red())));
    connect(delete_, &QToolButton::clicked, this, &ATAAProfileSettingsView::askToDelete);
    line->addWidget(delete_);
    picker_ = new QComboBox;
    picker_->setObjectName(QStringLiteral("profilePicker"));
    picker_->setAccessibleName(localized("profile.title"));
    picker_->setFixedWidth(180);
    // Qt emits activated only for a choice by the user, not for setCurrentIndex(), so a refresh
    // cannot choose a profile again. The tag is read from the item's data because separators take
    // up indexes too.
    connect(picker_, &QComboBox::activated, this, [this](int index) {
        editor_.chooseProfile(picker_->itemData(index).toString().toStdString());
        // Puts the picker on the tag the editor now reports, whatever the choice led to.
        refresh();
    });
    line->addWidget(picker_);
    section->addRow(bar);

    actions_ = new QWidget;
    actions_->setObjectName(QStringLiteral("profileActions"));
    auto* actionLine = new QHBoxLayout(actions_);
    actionLine->setContentsMargins(0, 4, 0, 4);
    auto* info = new QLabel;
    info->setPixmap(SymbolRegistry::pixmap("info.circle", Typography::size11(),
                                           palette().color(QPalette::PlaceholderText)));
    actionLine->addWidget(info);
    actionLine->addWidget(secondaryLabel(localized("profile.modified")));
    actionLine->addStretch(1);
    update_ = smallButton("profile.update", "updateProfile");
    auto* saveAs = smallButton("profile.saveAs", "saveProfileAs");
    auto* reset = smallButton("common.reset", "resetProfile");
    // Update and reset do not pass through edit(), so their handlers refresh the view themselves.
    connect(update_, &QPushButton::clicked, this, [this] {
        editor_.update();
        refresh();
    });
    connect(saveAs, &QPushButton::clicked, this, &ATAAProfileSettingsView::showSaveSheet);
    connect(reset, &QPushButton::clicked, this, [this] {
        editor_.reset();
        refresh();
    });
    for (auto* button : {update_, saveAs, reset})
        actionLine->addWidget(button);
    section->addRow(actions_);
}

// Ties a whole-number field to a stepper through a pointer to member. The row works in double,
// hence a cast each way; the cast back drops any fraction, so 12.9 would be stored as 12. The
// field pointer is captured by value because the two lambdas outlive this call.
StepperRow* ATAAProfileSettingsView::addWholeStepper(SettingsSection* section, StepperRow::Options options,
                                                     std::int64_t ATAAProfile::*field) {
    auto* row = section->addRow(new StepperRow(
        std::move(options), [this, field] { return static_cast<double>(editor_.profile().*field); },
        [this, field](double value) {
            edit([&](ATAAProfile& profile) { profile.*field = static_cast<std::int64_t>(value); });
        }));
    // refresh() reaches the steppers' values through this list, so a row left out of it would go
    // on showing an old value.
    steppers_.push_back(row);
    return row;
}

// Works like addWholeStepper(), but the field is already a double, so a value such as 17.5 passes
// through without a cast.
StepperRow* ATAAProfileSettingsView::addDecimalStepper(SettingsSection* section, StepperRow::Options options,
                                                       double ATAAProfile::*field) {
    auto* row = section->addRow(new StepperRow(
        std::move(options), [this, field] { return editor_.profile().*field; },
        [this, field](double value) { edit([&](ATAAProfile& profile) { profile.*field = value; }); }));
    steppers_.push_back(row);
    return row;
}

// The label key doubles as the object name here, whereas the callers of the stepper methods set a
// separate name on the returned row.
ToggleRow* ATAAProfileSettingsView::addToggle(SettingsSection* section, const char* labelKey,
                                              bool ATAAProfile::*field) {
    auto* row = section->addRow(new ToggleRow(
        localized(labelKey), [this, field] { return editor_.profile().*field; },
        [this, field](bool on) { edit([&](ATAAProfile& profile) { profile.*field = on; }); }));
    row->setObjectName(QString::fromUtf8(labelKey));
    toggles_.push_back(row);
    return row;
}

void ATAAProfileSettingsView::buildTextSection(SettingsForm* form) {
    auto* section = form->addSection(localized("profile.section.text"));
    addWholeStepper(section,
                    {localized("profile.maxCharsPerLine"), 20, 80, 1, 0, localized("profile.charsUnit"),
                     localized("profile.maxCharsHelp")},
                    &ATAAProfile::maxCharsPerLine)
        ->setObjectName(QStringLiteral("maxCharsPerLine"));
    addDecimalStepper(
        section, {localized("profile.maxCPS"), 8.0, 30.0, 0.5, 1, "c/s", localized("profile.maxCPSHelp")},
        &ATAAProfile::maxCPS)
        ->setObjectName(QStringLiteral("maxCPS"));
    addDecimalStepper(
        section, {localized("profile.minCPS"), 0.0, 10.0, 0.5, 1, "c/s", localized("profile.minCPSHelp")},
        &ATAAProfile::minCPS)
        ->setObjectName(QStringLiteral("minCPS"));
}

// The rows counted in frames start with an empty unit, which refresh() fills in from the count and
// the frame rate; their pointers are kept for that. The maximum duration is in seconds, so its
// unit stays "s" and its row needs no member.
void ATAAProfileSettingsView::buildTimingSection(SettingsForm* form) {
    auto* section = form->addSection(localized("profile.section.timing"));
    frameRate_ = new QComboBox;
    frameRate_->setObjectName(QStringLiteral("fpsPicker"));
    frameRate_->setFixedWidth(220);
    // The items follow the order of frameRateChoices() with no separators between them, which lets
    // the handler below use the item index directly in that list.
    for (const auto& choice : frameRateChoices())
        frameRate_->addItem(QString::fromStdString(choice.label), choice.value);
    connect(frameRate_, &QComboBox::activated, this, [this](int index) {
        // Stores the exact rate and not the rounded label: the "23.976" entry gives 24000/1001.
        const double fps = frameRateChoices().at(static_cast<std::size_t>(index)).value;
        edit([&](ATAAProfile& profile) { profile.fps = fps; });
    });
    section->addLabelledRow(localized("profile.fps"), frameRate_, localized("profile.fpsHelp"));
    frameRate_->setAccessibleName(localized("profile.fps"));

    minDuration_ = addWholeStepper(
        section, {localized("profile.minDuration"), 4, 48, 1, 0, {}, localized("profile.minDurationHelp")},
        &ATAAProfile::minDurationFrames);
    minDuration_->setObjectName(QStringLiteral("minDurationFrames"));
    addDecimalStepper(
        section,
        {localized("profile.maxDuration"), 2.0, 15.0, 0.5, 1, "s", localized("profile.maxDurationHelp")},
        &ATAAProfile::maxDuration)
        ->setObjectName(QStringLiteral("maxDuration"));
    minGap_ = addWholeStepper(section,
                              {localized("profile.minGap"), 0, 12, 1, 0, {}, localized("profile.minGapHelp")},
                              &ATAAProfile::minGapFrames);
    minGap_->setObjectName(QStringLiteral("minGapFrames"));
}

// The switch is always shown and needs no member. The two frame counts and the notice below depend
// on it, so they are kept for refresh() to show or hide.
void ATAAProfileSettingsView::buildCutsSection(SettingsForm* form) {
    auto* section = form->addSection(localized("profile.section.cuts"));
    addToggle(section, "profile.cutSafety", &ATAAProfile::cutSafetyEnabled)
        ->setHelp(localized("profile.cutSafetyHelp"));
    cutSafetyMargin_ = addWholeStepper(
        section,
        {localized("profile.cutSafetyMargin"), 1, 24, 1, 0, {}, localized("profile.cutSafetyMarginHelp")},
        &ATAAProfile::cutSafetyFrames);
    cutSafetyMargin_->setObjectName(QStringLiteral("cutSafetyFrames"));
    cutTolerance_ = addWholeStepper(
        section, {localized("profile.cutTolerance"), 0, 12, 1, 0, {}, localized("profile.cutToleranceHelp")},
        &ATAAProfile::cutToleranceFrames);
    cutTolerance_->setObjectName(QStringLiteral("cutToleranceFrames"));

    noDangerZone_ = new QWidget;
    noDangerZone_->setObjectName(QStringLiteral("noDangerZone"));
    auto* line = new QHBoxLayout(noDangerZone_);
    line->setContentsMargins(0, 4, 0, 4);
    auto* icon = new QLabel;
    icon->setPixmap(SymbolRegistry::pixmap("info.circle", Typography::size11(), ColorPalette::orange()));
    line->addWidget(icon, 0, Qt::AlignTop);
    line->addWidget(secondaryLabel(localized("profile.noDangerZone")), 1);
    section->addRow(noDangerZone_);
}

// The three switches form a chain: the second shows only while the first is on, and the third only
// while both are on.
void ATAAProfileSettingsView::buildSmeSection(SettingsForm* form) {
    auto* section = form->addSection(localized("profile.section.sme"));
    addToggle(section, "profile.smeEnabled", &ATAAProfile::smeEnabled)
        ->setHelp(localized("profile.smeEnabledHelp"));
    smeExtended_ = addToggle(section, "profile.smeExtendedEnabled", &ATAAProfile::smeExtendedEnabled);
    smeSpeaker_ = addToggle(section, "profile.smeSpeakerEnabled", &ATAAProfile::smeSpeakerEnabled);
}

// Rebuilds the list from scratch, as saved profiles may have come or gone: built-in names, then
// saved names after a separator if there are any, then the custom entry.
void ATAAProfileSettingsView::refreshProfileBar() {
    // Clearing and refilling move the current index; the blocker keeps those passing states from
    // being signalled.
    const QSignalBlocker blocker(picker_);
    picker_->clear();
    for (const auto& profile : ATAAProfile::builtInProfiles())
        picker_->addItem(QString::fromStdString(profile.name), QString::fromStdString(profile.name));
    const auto saved = editor_.savedProfileNames();
    if (!saved.empty()) picker_->insertSeparator(picker_->count());
    for (const auto& name : saved)
        picker_->addItem(QString::fromStdString(name), QString::fromStdString(name));
    picker_->insertSeparator(picker_->count());
    // The text is translated but the data is a fixed tag, so finding this entry does not depend on
    // the language.
    picker_->addItem(localized("profile.custom"), QString::fromUtf8(ProfileEditor::customTag));
    // The first match wins, so a saved profile with a built-in name would show as the built-in
    // one. A tag that matches no item gives -1, which leaves nothing selected.
    picker_->setCurrentIndex(picker_->findData(QString::fromStdString(editor_.selectedProfileTag())));

    delete_->setVisible(editor_.canDelete());
    const auto actions = editor_.actions();
    actions_->setVisible(actions != ProfileEditor::Actions::none);
    // Updating is offered only for a modified saved profile; in the other states that show the
    // row, only save as and reset remain.
    update_->setVisible(actions == ProfileEditor::Actions::modifiedSaved);
}

void ATAAProfileSettingsView::refresh() {
    const ATAAProfile profile = editor_.profile();
    refreshProfileBar();
    {
        const QSignalBlocker blocker(frameRate_);
        const auto shown = frameRateChoiceIndex(profile.fps);
        // An index of -1 leaves the box without a selection when no offered rate is near enough.
        // The profile keeps its own rate.
        frameRate_->setCurrentIndex(shown ? static_cast<int>(*shown) : -1);
    }
    // A unit depends on both the count and the rate, so a change of either must set it again: 16
    // frames last about 667 ms at 24 fps but 640 ms at 25 fps.
    const auto framesUnit = [&](std::int64_t frames) {
        return QString::fromStdString(framesUnitText(frames, profile.fps));
    };
    minDuration_->setUnit(framesUnit(profile.minDurationFrames));
    minGap_->setUnit(framesUnit(profile.minGapFrames));
    cutSafetyMargin_->setUnit(framesUnit(profile.cutSafetyFrames));
    cutTolerance_->setUnit(framesUnit(profile.cutToleranceFrames));
    for (auto* row : steppers_)
        row->refresh();
    for (auto* toggle : toggles_)
        toggle->refresh();
    // Hiding a row does not touch its field, so the earlier value is back when the switch is
    // turned on again.
    cutSafetyMargin_->setVisible(profile.cutSafetyEnabled);
    cutTolerance_->setVisible(profile.cutSafetyEnabled);
    // The notice appears once the tolerance reaches the margin less one frame. With a margin of 4,
    // a tolerance of 2 gives 3 >= 4 and hides it, while 3 gives 4 >= 4 and shows it.
    noDangerZone_->setVisible(profile.cutSafetyEnabled &&
                              profile.cutToleranceFrames + 1 >= profile.cutSafetyFrames);
    smeExtended_->setVisible(profile.smeEnabled);
    smeSpeaker_->setVisible(profile.smeEnabled && profile.smeExtendedEnabled);
    languages_->refresh();
}

// The dialogs act through editors of their own: in a popover, this view goes when they open.
QMessageBox* ATAAProfileSettingsView::askToDelete() {
    auto* alert =
        new QMessageBox(QMessageBox::Warning, localized("profile.deleteConfirm"),
                        localized("profile.deleteMessage ", {editor_.profile().name}), QMessageBox::NoButton);
    alert->setObjectName(QStringLiteral("deleteConfirm"));
    // The alert deletes itself on closing, so the returned pointer must not be used after that.
    alert->setAttribute(Qt::WA_DeleteOnClose);
    auto* confirm = alert->addButton(localized("profile.delete"), QMessageBox::DestructiveRole);
    confirm->setObjectName(QStringLiteral("confirmDelete"));
    alert->addButton(localized("common.cancel"), QMessageBox::RejectRole)
        ->setObjectName(QStringLiteral("cancel"));
    // The alert is its own context object and the lambda holds a copy of the editor, so the
    // deletion works even when this view is already gone. The lambda is mutable so that it can
    // call deleteProfile() on its copy.
    connect(alert, &QMessageBox::buttonClicked, alert,
            [editor = editor_, confirm](QAbstractButton* clicked) mutable {
                if (clicked == confirm) editor.deleteProfile();
            });
    // Here the view is the receiver, so Qt drops the connection if the view is destroyed first.
    connect(alert, &QDialog::finished, this, &ATAAProfileSettingsView::refresh);
    PopoverButton::openDialog(*this, *alert);
    return alert;
}

// Only an accepted sheet refreshes the view. As with the alert, the sheet deletes itself on
// closing, which limits the life of the returned pointer.
ProfileSaveSheet* ATAAProfileSettingsView::showSaveSheet() {
    auto* sheet = new ProfileSaveSheet(editor_);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    connect(sheet, &QDialog::accepted, this, &ATAAProfileSettingsView::refresh);
    PopoverButton::openDialog(*this, *sheet);
    return sheet;
}

// Keep this in step with the pixmap() calls above: "trash" is the delete button, "info.circle" the
// actions row and the notice.
QStringList ATAAProfileSettingsView::symbolNames() {
    return {QStringLiteral("trash"),
            QStringLiteral("info.circle"),
            QStringLiteral("checkmark.circle.fill"),
            QStringLiteral("circle"),
            QStringLiteral("globe"),
            QStringLiteral("checkmark"),
            QStringLiteral("wand.and.stars"),
            QStringLiteral("brain.head.profile")};
}

} // namespace Shotmark

#include "moc_ATAAProfileSettingsView.cpp"
