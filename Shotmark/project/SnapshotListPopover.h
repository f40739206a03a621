#pragma once

// Qt first: moc cannot read the standard <compare> when it comes before any other standard header.
#include <QWidget>

#include "Shotmark/project/SnapshotListActions.h"
#include "Shotmark/project/SnapshotListModel.h"

#include <QStringList>

#include <optional>

class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace Shotmark {

// The snapshots of the project: a button that takes one, and one row each, newest first, to rename,
// restore (after a confirmation inside the popover) or delete it. It shows a SnapshotListModel and
// asks for everything through SnapshotListActions; only the name being typed and the restore waiting
// for its confirmation are its own.
class SnapshotListPopover final : public QWidget {
    Q_OBJECT
public:
    static constexpr int popoverWidth = 360;
    static constexpr int listMaxHeight = 320;

    explicit SnapshotListPopover(SnapshotListActions actions, QWidget* parent = nullptr);

    void setModel(const SnapshotListModel& model);
    const SnapshotListModel& model() const { return model_; }

    void beginRename(const Platform::Uuid& id);
    void commitRename();
    // The restore alert: asked for a snapshot, then answered.
    void askToRestore(const Platform::Uuid& id);
    void answerRestore(bool restore);
    const std::optional<SnapshotListModel::Row>& confirmRestore() const { return confirmRestore_; }
    QLineEdit* nameField() const { return nameField_; }

    static QStringList symbolNames();

private:
    QWidget* buildHeader();
    QWidget* buildEmptyState();
    QWidget* buildAlert();
    QWidget* buildFooter();
    QWidget* makeRow(const SnapshotListModel::Row& row);
    QWidget* makeTitle(const SnapshotListModel::Row& row, QWidget* parent);
    void rebuildRows();
    void presentAlert();

    SnapshotListActions actions_;
    SnapshotListModel model_;
    std::optional<SnapshotListModel::Row> confirmRestore_;
    std::optional<Platform::Uuid> editingID_;
    std::string editingName_;
    QScrollArea* list_;
    QVBoxLayout* rows_;
    QWidget* empty_;
    QWidget* alert_;
    QLabel* alertMessage_;
    QLineEdit* nameField_ = nullptr;
};

} // namespace Shotmark
