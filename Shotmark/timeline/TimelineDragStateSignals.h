#pragma once

#include "Shotmark/timeline/TimelineDragState.h"

#include <QObject>

namespace Shotmark {

// Relays the changes of a window's TimelineDragState as Qt signals, one per field, for the views
// that redraw from it. It only reports: every write still goes through the state itself.
class TimelineDragStateSignals final : public QObject {
    Q_OBJECT

public:
    explicit TimelineDragStateSignals(TimelineDragState& state, QObject* parent = nullptr);

    TimelineDragState& state() const { return state_; }

signals:
    void phaseChanged();
    void liveEntriesChanged();
    void switchesChanged();
    void profileChanged();
    void cutPointsChanged();
    void snappedTimeChanged();
    void visualDragTimesChanged();
    void dragSelectionChanged();
    void hapticMemoryChanged();

private:
    void relay(TimelineDragState::Field field);

    TimelineDragState& state_;
    Platform::Connection connection_;
};

} // namespace Shotmark
