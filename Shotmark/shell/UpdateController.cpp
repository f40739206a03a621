/*
 * Runs the update checks and shows their results in a message box. Both kinds of check go through
 * the same manager and end in tell; they differ only in the flag that keeps the launch check
 * silent unless a newer version was found. The results come through callbacks that use this
 * object.
 */
#include "Shotmark/shell/UpdateController.h"

#include "Shotmark/services/LocalizedText.h"

#include <QApplication>
#include <QMessageBox>

namespace Shotmark {

// The manager is given the client, so client_ has to stay declared before manager_. The
// application's version is read here, once for the manager, and must be set by then.
UpdateController::UpdateController(Platform::Defaults& defaults, QObject* parent)
    : QObject(parent), manager_(defaults, client_, QApplication::applicationVersion().toStdString()) {}

void UpdateController::checkAtLaunch() {
    manager_.checkInBackground([this](const UpdaterManager::Result& result) { tell(result, true); });
}

void UpdateController::checkForUpdates() {
    manager_.checkForUpdates([this](const UpdaterManager::Result& result) { tell(result, false); });
}

void UpdateController::tell(const UpdaterManager::Result& result, bool quietUnlessNewer) {
    using Outcome = UpdaterManager::Outcome;
    // At launch, being up to date, offline or handed an unreadable answer all end here without a
    // box.
    if (quietUnlessNewer && result.outcome != Outcome::newer) return;
    QString title;
    QString message;
    switch (result.outcome) {
    case Outcome::newer:
        title = localized("updates.newerTitle");
        message = localized("updates.newerMessage ", {result.latestVersion});
        // The address is optional; without it the message has no blank line trailing after it.
        if (!result.notesAddress.empty())
            message += QStringLiteral("\n\n") + QString::fromStdString(result.notesAddress);
        break;
    case Outcome::upToDate:
        title = localized("updates.upToDateTitle");
        message = localized("updates.upToDateMessage ", {QApplication::applicationVersion().toStdString()});
        break;
    case Outcome::unreachable:
        title = localized("updates.failedTitle");
        message = localized("updates.unreachable ", {result.failure});
        break;
    case Outcome::malformed:
        title = localized("updates.failedTitle");
        message = localized("updates.malformed");
        break;
    }
    // Only the two outcomes of a completed check get the information icon; both failures get the
    // warning one.
    auto* box = new QMessageBox(result.outcome == Outcome::newer || result.outcome == Outcome::upToDate
                                    ? QMessageBox::Information
                                    : QMessageBox::Warning,
                                title, message, QMessageBox::Ok);
    box->setObjectName("updates.result");
    // The box has no parent to delete it, so it deletes itself when closed. open returns at once,
    // so the event loop is not held up.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace Shotmark

#include "moc_UpdateController.cpp"
