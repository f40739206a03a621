/*
 * Turns each field change reported by the drag state into a Qt signal. Related fields share one
 * signal: the six switches, the three parts of the drag selection, and the three values remembered
 * for haptics and snapping.
 */
#include "Shotmark/timeline/TimelineDragStateSignals.h"

namespace Shotmark {

// The callback captures this and must not run after destruction; state is held by reference and
// has to outlive this object.
TimelineDragStateSignals::TimelineDragStateSignals(TimelineDragState& state, QObject* parent)
    : QObject(parent), state_(state),
      connection_(state.changed().connect([this](TimelineDragState::Field field) { relay(field); })) {}

void TimelineDragStateSignals::relay(TimelineDragState::Field field) {
    using Field = TimelineDragState::Field;
    // There is no default, so compilers that check enum switches can point out a newly added
    // field.
    switch (field) {
    case Field::phase:
        Q_EMIT phaseChanged();
        break;
    case Field::liveEntries:
        Q_EMIT liveEntriesChanged();
        break;
    case Field::ataaLock:
    case Field::autoFit:
    case Field::cascadeMode:
    case Field::isFreeBurnMode:
    case Field::snapEnabled:
    case Field::snapMode:
        Q_EMIT switchesChanged();
        break;
    case Field::profile:
        Q_EMIT profileChanged();
        break;
    case Field::cutPoints:
        Q_EMIT cutPointsChanged();
        break;
    case Field::snappedTime:
        Q_EMIT snappedTimeChanged();
        break;
    case Field::visualDragTimes:
        Q_EMIT visualDragTimesChanged();
        break;
    case Field::dragIDs:
    case Field::dragIndices:
    case Field::dragOriginTimes:
        Q_EMIT dragSelectionChanged();
        break;
    case Field::lastHapticWallTime:
    case Field::lastSnappedCutTime:
    case Field::resizeSnapLock:
        Q_EMIT hapticMemoryChanged();
        break;
    }
}

} // namespace Shotmark

#include "moc_TimelineDragStateSignals.cpp"
