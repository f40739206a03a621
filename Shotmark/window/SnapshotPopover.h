#pragma once

// Qt first: moc cannot read the standard <compare> when it comes before any other standard header.
#include <QWidget>

#include "Shotmark/project/SnapshotCommands.h"

#include "Platform/Signal.h"

namespace Shotmark {

class AppNotifier;
class SnapshotListPopover;
class SubtitleProject;
class UndoCoordinator;

// The content of the toolbar's snapshots popover: the list, drawn again whenever the project's
// snapshots change, and the commands its controls run.
class SnapshotPopover final : public QWidget {
    Q_OBJECT
public:
    SnapshotPopover(SubtitleProject& project, UndoCoordinator& undo, AppNotifier& notifier,
                    QWidget* parent = nullptr);

    SnapshotListPopover* list() const { return list_; }

private:
    void refresh();

    SubtitleProject& project_;
    SnapshotCommands commands_;
    SnapshotListPopover* list_;
    Platform::Connection connection_;
};

} // namespace Shotmark
