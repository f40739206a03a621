#pragma once

#include "Shotmark/list/ListScrollSurface.h"
#include "Shotmark/list/SubtitleListActions.h"
#include "Shotmark/list/SubtitleListModel.h"

#include "Platform/Signal.h"

#include <QAbstractScrollArea>

class QMimeData;

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace Shotmark {

class ActiveEntryTracker;
class EmptyListState;
class ListScrollDriver;
class SpellingService;
class SubtitleProject;
class SubtitleRowItem;
class UndoCoordinator;

// The subtitle list: one card per subtitle, drawn by a small pool of recycled cards that are bound to
// the rows in view (and a few around them) and re-bound by subtitle id as the list scrolls. Row
// heights come from a layout signature measured once; their prefix sums place every row. A card that
// has the focus, an unapplied time or an open popover keeps its subtitle. With no subtitle the list
// shows the empty state. Cards write their own subtitle by id through the undo coordinator; every
// other change goes out through the actions record.
class SubtitleListView : public QAbstractScrollArea, public ListScrollSurface {
public:
    // The two actions of the empty state, and subtitles dropped on it.
    struct EmptyStateActions {
        std::function<void()> onImport;
        std::function<void()> onNew;
        std::function<void(const std::vector<SubtitleEntry>&)> onDrop;
    };

    SubtitleListView(SubtitleProject& project, UndoCoordinator* undo, QWidget* parent = nullptr,
                     SpellingService* spelling = nullptr);
    ~SubtitleListView() override;

    void setInputs(SubtitleListModel model, SubtitleListActions actions);
    void setEmptyStateActions(EmptyStateActions actions);
    void setActiveTracker(ActiveEntryTracker* tracker);
    void setScrollDriver(ListScrollDriver* driver);
    const SubtitleListModel& model() const { return model_; }

    // ListScrollSurface: the list's geometry for the scroll driver.
    // Wide enough for a card to show its whole header; at the least, for its number and times.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The list is never narrower than `width`, nor than its cards' numbers and times need at the
    // interface text size of the moment.
    void setLeastWidth(int width);

    double offset() const override { return offset_; }
    void setOffset(double offset) override;
    double contentHeight() const override;
    double viewportHeight() const override;
    std::optional<double> offsetShowing(Platform::Uuid id, double anchor) const override;

    // The rows bound now, for tests and benchmarks.
    std::vector<SubtitleRowItem*> boundRows() const;
    SubtitleRowItem* rowFor(Platform::Uuid id) const;
    std::size_t poolSize() const { return pool_.size(); }
    EmptyListState* emptyState() const { return emptyState_; }
    // The MIME type of dragged subtitles.
    static QString dragMimeType();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    struct Signature {
        bool editMode;
        bool speakerLine;
        bool gap;
        std::size_t freeBurnLines;
        int width;
        auto operator<=>(const Signature&) const = default;
    };
    // The subtitle at the top of the view, and how far into its card the view begins (0 to 1).
    struct TopPlace {
        Platform::Uuid id;
        double fraction = 0;
    };
    std::optional<TopPlace> topPlace() const;
    void showAtTop(const TopPlace& place);
    Signature signatureOf(std::size_t index) const;
    double measure(const Signature& signature, std::size_t index);
    SubtitleRowItem* makeMeasuringRow();
    void remakeRows();
    int widthAround(int rowWidth) const;
    void holdLeastWidth();
    void indexEntries();
    static bool hasSpeakerLines(const ATAAProfile& profile);
    static void settleLayouts(QWidget& row);
    static bool sameRowLayouts(const SubtitleListModel::Inputs& now, const SubtitleListModel::Inputs& before);
    void remeasureRows(std::span<const std::size_t> changed);
    void rebuildHeights();
    void correctMeasuredHeights();
    bool remeasureShownRows();
    void layoutRows();
    void bindRow(SubtitleRowItem* row, std::size_t index);
    std::optional<std::size_t> rowIndexAt(double y) const;
    void updateScrollBar();
    void serveFocusRequest();
    void startDrag(Platform::Uuid id);
    std::optional<std::vector<SubtitleEntry>> droppedSubtitles(const QMimeData* mime) const;
    void showActive();

    SubtitleProject& project_;
    UndoCoordinator* undo_;
    SpellingService* spelling_;
    SubtitleListModel model_;
    SubtitleListActions actions_;
    std::unordered_map<Platform::Uuid, std::size_t> indexByID_;
    std::uint64_t generation_ = 1;
    ActiveEntryTracker* tracker_ = nullptr;
    ListScrollDriver* driver_ = nullptr;
    Platform::Connection trackerConnection_;
    Platform::Connection textSizeConnection_;
    std::vector<SubtitleRowItem*> pool_;
    int leastWidth_ = 0;
    SubtitleRowItem* measuringRow_ = nullptr;
    std::map<Signature, double> measuredHeights_;
    std::vector<double> tops_;
    double offset_ = 0.0;
    bool settingScrollBar_ = false;
    EmptyListState* emptyState_;
    std::optional<Platform::Uuid> dropTarget_;
    std::function<void(const std::vector<SubtitleEntry>&)> emptyStateDrop_;
    bool correcting_ = false;
};

} // namespace Shotmark
