/*
 * Builds the updates pane over an updater that it holds by reference and that must outlive it. The
 * switch and the address field pass their changes straight to the updater, while the button runs
 * the caller's check. Afterwards, and whenever the pane is shown, refresh() reads back whether a
 * check is possible and when the last one ran.
 */
#include "Shotmark/settings/UpdateSettingsView.h"

#include "FramewrightCore/Typography.h"
#include "Shotmark/project/RelativeDateText.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/services/UpdaterManager.h"
#include "Shotmark/settings/SettingsForm.h"
#include "Shotmark/settings/ToggleRow.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace Shotmark {

UpdateSettingsView::UpdateSettingsView(UpdaterManager& updater, std::function<void()> checkNow,
                                       QWidget* parent)
    : QWidget(parent), updater_(updater), checkNow_(std::move(checkNow)) {
    setObjectName("updateSettingsView");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* form = new SettingsForm(this);
    column->addWidget(form);

    SettingsSection* automatic =
        form->addSection(localized("settings.updates"), localized("settings.updates.autoCheckHint"));
    automaticChecks_ = automatic->addRow(new ToggleRow(
        localized("settings.updates.autoCheck"), [this] { return updater_.automaticallyChecks(); },
        [this](bool on) { updater_.setAutomaticallyChecks(on); }));
    automaticChecks_->setObjectName("settings.updates.autoCheck");

    SettingsSection* feed =
        form->addSection(localized("settings.updates.feed"), localized("settings.updates.feedHint"));
    // The field is filled from the updater here; refresh() leaves it alone, so text being typed is
    // not overwritten.
    feedAddress_ = new QLineEdit(QString::fromStdString(updater_.feedAddress()), this);
    feedAddress_->setObjectName("settings.updates.feedAddress");
    feedAddress_->setAccessibleName(localized("settings.updates.feedAddress"));
    feedAddress_->setPlaceholderText(QStringLiteral("https://"));
    feedAddress_->setMinimumWidth(300);
    feed->addLabelledRow(localized("settings.updates.feedAddress"), feedAddress_);
    feedError_ = new QLabel(localized("settings.updates.feedInvalid"), this);
    feedError_->setObjectName("settings.updates.feedInvalid");
    feedError_->setWordWrap(true);
    feedError_->setStyleSheet(QStringLiteral("color:#ff6961;"));
    feedError_->hide();
    feed->addRow(feedError_);
    // editingFinished comes on Return or loss of focus, so a half-typed address is not sent to the
    // updater at each key.
    connect(feedAddress_, &QLineEdit::editingFinished, this, &UpdateSettingsView::storeFeedAddress);

    SettingsSection* manual = form->addSection(localized("settings.updates.manual"));
    checkButton_ = new QPushButton(localized("settings.updates.checkButton"), this);
    checkButton_->setObjectName("settings.updates.checkButton");
    checkButton_->setAccessibleName(localized("settings.updates.checkButton"));
    manual->addLabelledRow(localized("settings.updates.checkNow"), checkButton_);
    connect(checkButton_, &QPushButton::clicked, this, [this] {
        // The callback may be empty; the state is read again as soon as it returns.
        if (checkNow_) checkNow_();
        refresh();
    });
    lastCheck_ = new QLabel(this);
    lastCheck_->setObjectName("settings.updates.lastCheck");
    lastCheck_->setForegroundRole(QPalette::PlaceholderText);
    lastCheckRow_ = manual->addLabelledRow(localized("settings.updates.lastCheck"), lastCheck_);
    // Must stay after the button and the last-check row are made, since refresh() uses their
    // pointers without a null test.
    refresh();
}

void UpdateSettingsView::refresh() {
    checkButton_->setEnabled(updater_.canCheckForUpdates());
    const auto last = updater_.lastCheck();
    // With no check on record the row itself is hidden, not just its text left blank.
    lastCheckRow_->setVisible(last.has_value());
    if (last) {
        lastCheck_->setText(QString::fromStdString(
            RelativeDateText::elapsed(*last, Platform::Date::now(), QLocale().name().toStdString())));
    }
}

void UpdateSettingsView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The elapsed time is plain text that ages while the pane is hidden, so it is worked out again
    // on showing.
    refresh();
}

void UpdateSettingsView::storeFeedAddress() {
    const std::string address = feedAddress_->text().trimmed().toStdString();
    // A false result means the updater did not take the address, and the error label appears; the
    // next accepted address hides it. An empty field is passed on as an empty string.
    feedError_->setVisible(!updater_.setFeedAddress(address));
    refresh();
}

} // namespace Shotmark

#include "moc_UpdateSettingsView.cpp"
