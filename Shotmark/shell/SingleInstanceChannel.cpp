/*
 * Passes file paths from a new start of the program to the one already running, over a local
 * socket. A start first tries handOff, and calls listen only when nobody answered, because listen
 * clears away whatever holds the name. On the receiving side accept waits for the sender to
 * disconnect, read then splits the bytes, and pathsReceived carries the list on.
 */
#include "Shotmark/shell/SingleInstanceChannel.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace Shotmark {

SingleInstanceChannel::SingleInstanceChannel(QString name, QObject* parent)
    : QObject(parent), name_(std::move(name)) {}

QString SingleInstanceChannel::defaultName() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A variable that names a missing folder counts as unset. The fallback carries the user id, as
    // in shotmark-1000, so two users never share a name.
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return QDir(runtime).filePath(QStringLiteral("shotmark.socket"));
    return QStringLiteral("shotmark-%1").arg(::getuid());
}

// Each of the three waits may last the full timeout, so a call can block for longer than one of
// them.
bool SingleInstanceChannel::handOff(const QStringList& paths, int timeoutMilliseconds) const {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(timeoutMilliseconds)) return false;
    QByteArray message;
    // Each path ends in a NUL: /a and /b travel as "/a", NUL, "/b", NUL.
    for (const QString& path : paths)
        message += path.toUtf8() + '\0';
    socket.write(message);
    // With no paths there is nothing to write and the wait reports false, so an empty message
    // counts as sent.
    const bool sent = socket.waitForBytesWritten(timeoutMilliseconds) || message.isEmpty();
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(timeoutMilliseconds);
    return sent;
}

bool SingleInstanceChannel::listen() {
    server_ = new QLocalServer(this);
    // Must be set before listen, which creates the socket with these access rights.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_)) {
        // A socket left by a program that crashed: nobody answered handOff, so take it over.
        QLocalServer::removeServer(name_);
        if (!server_->listen(name_)) return false;
    }
    connect(server_, &QLocalServer::newConnection, this, &SingleInstanceChannel::accept);
    return true;
}

void SingleInstanceChannel::accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        socket->setParent(this);
        // The size is checked as bytes come in, since read runs only at the end and the buffer
        // could grow without limit until then.
        connect(socket, &QLocalSocket::readyRead, this, [socket] {
            if (socket->bytesAvailable() > maxMessageBytes) socket->abort();
        });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { read(socket); });
        // A short sender may be gone before the signal was connected; disconnected will not fire
        // again, so read it now.
        if (socket->state() != QLocalSocket::ConnectedState) read(socket);
    }
}

void SingleInstanceChannel::read(QLocalSocket* socket) {
    const QByteArray message = socket->readAll();
    socket->deleteLater();
    if (message.size() > maxMessageBytes) return;
    QStringList paths;
    // The NUL after the last path leaves an empty piece at the end, which is dropped.
    for (const QByteArray& path : message.split('\0')) {
        if (!path.isEmpty()) paths << QString::fromUtf8(path);
    }
    Q_EMIT pathsReceived(paths);
}

} // namespace Shotmark

#include "moc_SingleInstanceChannel.cpp"
