/*
 * Builds the general preferences pane on top of the user defaults. Each control's handler only
 * stores the new choice; the controls are brought up to date by refresh(), which runs once at the
 * end of the constructor and again whenever the defaults or the profile store report a change.
 * That way a preference changed elsewhere shows here by the same path as one changed in the pane.
 */
#include "Shotmark/settings/GeneralSettingsView.h"

#include "Shotmark/norms/ProfileStore.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/settings/GeneralSettings.h"
#include "Shotmark/settings/SegmentedPicker.h"
#include "Shotmark/settings/SettingsForm.h"
#include "Shotmark/settings/ToggleRow.h"

#include "FramewrightCore/Typography.h"
#include "Platform/Defaults.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace Shotmark {

namespace {

using Switch = GeneralSettings::Switch;

} // namespace

GeneralSettingsView::GeneralSettingsView(Platform::Defaults& defaults, ProfileStore& profiles,
                                         QWidget* parent)
    : QWidget(parent), defaults_(defaults), profiles_(profiles) {
    setObjectName(QStringLiteral("generalSettings"));
    auto* form = new SettingsForm(this);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(form);

    // Adds one row for each pair of label key and switch. The switch is copied into both lambdas
    // because they outlive the list it comes from.
    const auto addToggles = [&](SettingsSection* section,
                                std::initializer_list<std::pair<const char*, Switch>> rows) {
        for (const auto& [key, setting] : rows) {
            auto* row = section->addRow(new ToggleRow(
                localized(key), [this, which = setting] { return GeneralSettings::value(defaults_, which); },
                [this, which = setting](bool on) { GeneralSettings::setValue(defaults_, which, on); }));
            // The object name is the key in the defaults, not the label key: the
            // "settings.defaultPrompter" row is named "defaultAutoFollow".
            row->setObjectName(QString::fromUtf8(setting.key));
            toggles_.push_back(row);
        }
    };
    addToggles(form->addSection(localized("settings.playback")),
               {{"settings.defaultSeekOnSelect", GeneralSettings::defaultSeekOnSelect},
                {"settings.defaultPrompter", GeneralSettings::defaultAutoFollow},
                {"settings.defaultAutoFit", GeneralSettings::autoFit},
                {"settings.returnToStart", GeneralSettings::returnToStart}});
    addToggles(form->addSection(localized("settings.interface")),
               {{"settings.showMinimap", GeneralSettings::showMinimap},
                {"settings.showSectionBar", GeneralSettings::showSectionBar},
                {"settings.tooltips", GeneralSettings::tooltipsEnabled}});

    // The labels must stay in the order of hapticFeedbackValues(), since the chosen index is
    // looked up there: the third segment stores "strong".
    haptics_ = new SegmentedPicker({localized("settings.hapticOff"), localized("settings.hapticLight"),
                                    localized("settings.hapticStrong")},
                                   localized("settings.hapticFeedback"));
    haptics_->setObjectName(QStringLiteral("hapticFeedback"));
    connect(haptics_, &SegmentedPicker::chosen, this, [this](int index) {
        defaults_.set(GeneralSettings::hapticFeedbackKey,
                      GeneralSettings::hapticFeedbackValues().at(static_cast<std::size_t>(index)));
    });
    form->addSection(localized("settings.trackpad"))
        ->addLabelledRow(localized("settings.hapticFeedback"), haptics_);

    defaultProfile_ = new QComboBox;
    defaultProfile_->setObjectName(QStringLiteral("defaultProfileName"));
    defaultProfile_->setAccessibleName(localized("settings.defaultProfile"));
    // The name is taken from the item's data and not from a list position, because the separator
    // shifts the indexes of the custom profiles.
    connect(defaultProfile_, &QComboBox::activated, this, [this](int index) {
        defaults_.set(ProfileStore::defaultProfileNameKey,
                      defaultProfile_->itemData(index).toString().toStdString());
    });
    form->addSection(localized("settings.newProject"))
        ->addLabelledRow(localized("settings.defaultProfile"), defaultProfile_);

    QStringList sizeLabels;
    for (const auto& step : GeneralSettings::sizeSteps())
        sizeLabels << QString::fromUtf8(step.label);
    sizes_ = new SegmentedPicker(sizeLabels, localized("settings.uiScale"));
    sizes_->setObjectName(QStringLiteral("uiSizeOffset"));
    // The index works because the labels were made from sizeSteps() in the same order. The offset
    // goes through Typography, with the defaults passed along, rather than being set directly.
    connect(sizes_, &SegmentedPicker::chosen, this, [this](int index) {
        FramewrightCore::Typography::setUiSizeOffset(
            GeneralSettings::sizeSteps().at(static_cast<std::size_t>(index)).offset, defaults_);
    });
    auto* scale = form->addSection(localized("settings.uiScale"));
    auto* sizesRow = new QWidget;
    auto* sizesLine = new QHBoxLayout(sizesRow);
    sizesLine->setContentsMargins(0, 4, 0, 4);
    sizesLine->addWidget(sizes_);
    sizesLine->addStretch(1);
    scale->addRow(sizesRow);
    defaultSize_ = new QPushButton(localized("common.default"));
    defaultSize_->setObjectName(QStringLiteral("defaultSize"));
    connect(defaultSize_, &QPushButton::clicked, this, [this] {
        FramewrightCore::Typography::setUiSizeOffset(GeneralSettings::defaultSizeOffset, defaults_);
    });
    // The button sits in a row of its own so that refresh() can hide the entire line.
    defaultSizeRow_ = new QWidget;
    auto* resetLine = new QHBoxLayout(defaultSizeRow_);
    resetLine->setContentsMargins(0, 4, 0, 4);
    resetLine->addStretch(1);
    resetLine->addWidget(defaultSize_);
    scale->addRow(defaultSizeRow_);

    // Connected only after all controls exist, because refresh() uses their pointers without
    // checking them.
    defaultsChanged_ = defaults_.changed().connect([this](const std::string&) { refresh(); });
    profilesChanged_ = profiles_.changed().connect([this] { refresh(); });
    refresh();
}

// Filled anew at each refresh, since custom profiles can be added or removed while the pane is
// open. The blocker keeps the clearing and refilling from sending index changes.
void GeneralSettingsView::buildProfilePicker() {
    const QSignalBlocker blocker(defaultProfile_);
    defaultProfile_->clear();
    for (const auto& profile : ATAAProfile::builtInProfiles())
        defaultProfile_->addItem(QString::fromStdString(profile.name), QString::fromStdString(profile.name));
    if (!profiles_.customProfiles().empty()) defaultProfile_->insertSeparator(defaultProfile_->count());
    for (const auto& profile : profiles_.customProfiles())
        defaultProfile_->addItem(QString::fromStdString(profile.name), QString::fromStdString(profile.name));
    const QString stored = QString::fromStdString(profiles_.defaultProfileName());
    // A name that is in neither group gives -1, so the box shows no selection; the stored name is
    // left as it is.
    defaultProfile_->setCurrentIndex(defaultProfile_->findData(stored));
}

void GeneralSettingsView::refresh() {
    for (auto* toggle : toggles_)
        toggle->refresh();
    const auto& hapticValues = GeneralSettings::hapticFeedbackValues();
    const auto haptic = std::find(
        hapticValues.begin(), hapticValues.end(),
        defaults_.stringValue(GeneralSettings::hapticFeedbackKey, GeneralSettings::hapticFeedbackFallback));
    // A stored text that is not one of the offered values selects no segment instead of passing
    // for one of them; "light" gives index 1.
    haptics_->setSelectedIndex(haptic == hapticValues.end()
                                   ? std::nullopt
                                   : std::optional<int>(static_cast<int>(haptic - hapticValues.begin())));
    buildProfilePicker();
    const double offset =
        defaults_.doubleValue(FramewrightCore::Typography::kOffsetKey, GeneralSettings::defaultSizeOffset);
    sizes_->setSelectedIndex(static_cast<int>(GeneralSettings::sizeStepIndex(offset)));
    // Compares the stored offset itself, not the step shown. A stored 0.5 selects "100%" for want
    // of a match, yet the row stays visible so the default can still be restored.
    defaultSizeRow_->setVisible(offset != GeneralSettings::defaultSizeOffset);
}

} // namespace Shotmark

#include "moc_GeneralSettingsView.cpp"
