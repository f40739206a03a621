#pragma once

#include "Shotmark/commands/MediaDropCommand.h"

#include <QWidget>

#include <functional>
#include <vector>

class QMimeData;

namespace Shotmark {

// What the drop zone asks of its window.
struct DropZoneActions {
    std::function<void()> openMedia;
    // Whether the drop was taken.
    std::function<bool(const std::vector<DroppedItem>&)> drop;
    // An accepted drag enters (true) or leaves (false) the zone.
    std::function<void(bool)> targetedChanged;
};

// Shown in place of the video while a project has neither video nor subtitles: a drop target for a
// media file, which a click (or Enter) turns into the media dialog.
class DropZoneView final : public QWidget {
    Q_OBJECT
public:
    static constexpr double gridSpacing = 28;
    static constexpr QSizeF targetSize{260, 160};

    explicit DropZoneView(DropZoneActions actions, QWidget* parent = nullptr);

    bool isTargeted() const { return targeted_; }
    // What a drop of these data holds: local files, none for every other address, then the media's
    // bytes when the data carry a video or audio type we know. The bytes are read from the data only
    // when asked, so the items live no longer than the data.
    static std::vector<DroppedItem> droppedItems(const QMimeData& data);
    // The first video or audio format of the data that a copy can be named after.
    static std::optional<QString> mediaFormat(const QMimeData& data);

protected:
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QRectF targetRect() const;
    void setTargeted(bool targeted);
    void paintGrid(QPainter& painter) const;
    void paintTarget(QPainter& painter) const;

    DropZoneActions actions_;
    bool targeted_ = false;
};

} // namespace Shotmark
