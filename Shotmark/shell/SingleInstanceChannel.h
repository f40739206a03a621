#pragma once

#include <QObject>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace Shotmark {

// One running program per user: a later start hands its paths to the running one over a local
// socket that only this user can reach, and ends. Paths travel NUL-separated; an empty list asks
// the running program to come forward.
class SingleInstanceChannel final : public QObject {
    Q_OBJECT
public:
    explicit SingleInstanceChannel(QString name = defaultName(), QObject* parent = nullptr);

    // In the user's runtime folder when there is one.
    static QString defaultName();
    static constexpr qint64 maxMessageBytes = 1 << 20;

    // True when a running program took the paths, so this start should end.
    bool handOff(const QStringList& paths, int timeoutMilliseconds = 1000) const;
    // Starts taking hand-offs; false when the name cannot be taken.
    bool listen();

signals:
    void pathsReceived(const QStringList& paths);

private:
    void accept();
    void read(QLocalSocket* socket);

    QString name_;
    QLocalServer* server_ = nullptr;
};

} // namespace Shotmark
