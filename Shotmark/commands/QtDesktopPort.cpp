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

bool QtDesktopPort::showInFolder(const Path& file) {
    const QDBusConnection bus =
        busConnection_.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(busConnection_);
    if (!bus.isConnected()) return open(file.parent_path());
    QDBusMessage call =
        QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                       "org.freedesktop.FileManager1", "ShowItems");
    call << QStringList{localUrl(file).toString(QUrl::FullyEncoded)} << QString();
    // Asynchronous: a file manager started on demand may take a while, and the window stays live.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, showTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [folder = file.parent_path()](QDBusPendingCallWatcher* finished) {
                         if (finished->isError()) QDesktopServices::openUrl(localUrl(folder));
                         finished->deleteLater();
                     });
    return true;
}

} // namespace Shotmark
