#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>

class QKeyEvent;

namespace Shotmark {

// Lets the given keys act once per press however long they are held, so that a held Close shuts
// one window and not each window that comes up after it. X sends a held key's repeats as a release
// and a press stamped with the same time; Qt's X11 plugin flags such a press as a repeat only when
// it is already queued as the release is read, so a press of the key just released, at the time of
// the release, is taken for a repeat too. Installed on the application; main thread only.
class HeldKeyFilter final : public QObject {
public:
    explicit HeldKeyFilter(QList<QKeySequence> keys, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isHeldKey(const QKeyEvent& press) const;
    bool isRepeat(const QKeyEvent& press) const;

    QList<QKeySequence> keys_;
    int releasedKey_ = 0;
    // Zero while unknown: events made by the program itself carry no time.
    quint64 releasedAt_ = 0;
};

} // namespace Shotmark
