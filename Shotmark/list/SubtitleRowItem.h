#pragma once

#include "Shotmark/list/EntryRowActions.h"
#include "Shotmark/list/EntryRowData.h"
#include "Shotmark/list/SubtitleListActions.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace Shotmark {

class SpellingService;
class SubtitleEntryBinding;
class SubtitleEntryRow;

// One row of the subtitle list: the card in its frame (accent when selected), the mark of the
// subtitle under the playhead, the drop-target frame, and the gap line to the next subtitle of the
// same zone. Clicks select, a double click goes to the subtitle, a drag carries it (or the selection).
class SubtitleRowItem : public QWidget {
public:
    struct RowState {
        std::int64_t index = 0;
        std::optional<double> gap;
        bool isActive = false;
        bool operator==(const RowState&) const = default;
    };

    explicit SubtitleRowItem(QWidget* parent = nullptr, SpellingService* spelling = nullptr);

    void bind(SubtitleEntryBinding binding, EntryRowActions actions, const EntryRowData& data,
              const RowState& state);
    void setActive(bool active);
    void setDropTarget(bool target);
    const RowState& state() const { return state_; }
    SubtitleEntryRow* card() const { return card_; }
    QLabel* gapLabel() const { return gapLabel_; }
    // A row that must keep its subtitle while the list scrolls: focus, typed time, open popover.
    bool isPinned() const;

    // What the row reports: clicks, double clicks and the start of a drag.
    std::function<void(ClickModifiers)> onClick;
    std::function<void()> onDoubleClick;
    std::function<void()> onDragStart;
    // The list inputs the row was last bound with; rows of the current inputs are not bound again.
    std::uint64_t generation = 0;

    // The gap line's text and colour rule: red when overlapping, orange under 40 ms.
    static QString gapText(double gap);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void showGap();

    SubtitleEntryRow* card_;
    QLabel* gapLabel_;
    RowState state_;
    bool isDropTarget_ = false;
    std::optional<QPoint> pressPoint_;
};

} // namespace Shotmark
