#include "Shotmark/commands/QtDesktopPort.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QUrl>

namespace Shotmark {

namespace {

// Long enough for a file manager started on demand; a hung one gives way to the plain folder.
constexpr int showTimeoutMs = 10000;

QUrl localUrl(const std::filesystem::path& path) {
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

} // namespace

bool QtDesktopPort::open(const Path& fileOrFolder) {
    return QDesktopServices::openUrl(localUrl(fileOrFolder));
}

void QtDesktopPort::showInFolder(const Path& file, std::function<void()> unanswered) {
    const QDBusConnection bus =
        busConnection_.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(busConnection_);
    if (!bus.isConnected()) {
        openFolder(file, unanswered);
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                       "org.freedesktop.FileManager1", "ShowItems");
    call << QStringList{localUrl(file).toString(QUrl::FullyEncoded)} << QString();
    // Asynchronous: a file manager started on demand may take a while, and the window stays live.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, showTimeoutMs), &pending_);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [this, file, unanswered = std::move(unanswered)](QDBusPendingCallWatcher* finished) {
                         if (finished->isError()) openFolder(file, unanswered);
                         finished->deleteLater();
                     });
}

void QtDesktopPort::openFolder(const Path& file, const std::function<void()>& unanswered) {
    if (!open(file.parent_path()) && unanswered) unanswered();
}

} // namespace Shotmark
