#include "Shotmark/window/SnapshotPopover.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/project/SnapshotListPopover.h"
#include "Shotmark/services/AppNotifier.h"

#include <QLocale>
#include <QVBoxLayout>

namespace Shotmark {

SnapshotPopover::SnapshotPopover(SubtitleProject& project, UndoCoordinator& undo, AppNotifier& notifier,
                                 QWidget* parent)
    : QWidget(parent), project_(project),
      commands_(project, undo, [&notifier](const std::string& title) { notifier.post(title); }) {
    setObjectName("snapshotPopover");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    list_ = new SnapshotListPopover(
        {.createManualSnapshot = [this] { commands_.createManualSnapshot(); },
         .rename = [this](const Platform::Uuid& id, const std::string& name) { commands_.rename(id, name); },
         .remove = [this](const Platform::Uuid& id) { commands_.remove(id); },
         .restore = [this](const Platform::Uuid& id) { commands_.restore(id); }},
        this);
    column->addWidget(list_);
    connection_ = project_.observe(SubtitleProject::Field::snapshots, [this] { refresh(); });
    refresh();
}

// The popover follows the list's height. The frame's layout keeps the size it last asked of this
// view until the event loop turns: the size of the restore alert, after a restore. Its wrapped
// footer needs the height it takes at the frame's width.
void SnapshotPopover::refresh() {
    list_->setModel(SnapshotListModel::make(project_, Platform::Date::now(), QLocale().name().toStdString()));
    updateGeometry();
    QWidget* frame = window();
    if (frame == this || !frame->windowFlags().testFlag(Qt::Popup)) return;
    const QSize hint = frame->sizeHint();
    frame->resize(hint.width(),
                  frame->hasHeightForWidth() ? frame->heightForWidth(hint.width()) : hint.height());
}

} // namespace Shotmark

#include "moc_SnapshotPopover.cpp"
