/*
 * Shows a long subtitle list with a small pool of row widgets that are bound again as the list
 * scrolls. Row positions come from tops_, running sums of heights that a hidden row measures once
 * per layout signature, and offset_ says how far the content is scrolled. New inputs replace the
 * model, raise the generation, bring tops_ up to date and then lay out the rows, in that order.
 * Scrolling, resizing and late height corrections end in the same layout step, while clicks, drags
 * and drops go out through the window's closures.
 */
#include "Shotmark/list/SubtitleListView.h"

#include "Shotmark/list/EmptyListState.h"
#include "Shotmark/list/EntryEdits.h"
#include "Shotmark/list/ListHandScroll.h"
#include "Shotmark/list/ListScrollDriver.h"
#include "Shotmark/list/SubtitleEntryBinding.h"
#include "Shotmark/list/SubtitleEntryRow.h"
#include "Shotmark/list/SubtitleRowItem.h"

#include "Shotmark/windowmodel/TransferableSubtitles.h"

#include "Shotmark/document/ActiveEntryTracker.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"
#include "Platform/Defaults.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

// Both constants add blank space below the last row. No row is found there, so a left click in it
// clears the selection and a drop on it is refused.
constexpr double endSpacer = 16.0;
constexpr double tapArea = 200.0;
// Rows bound beyond each edge of the visible part.
constexpr std::size_t overscan = 2;

} // namespace

SubtitleListView::SubtitleListView(SubtitleProject& project, UndoCoordinator* undo, QWidget* parent,
                                   SpellingService* spelling)
    : QAbstractScrollArea(parent), project_(project), undo_(undo), spelling_(spelling), model_({}),
      emptyState_(new EmptyListState(this)) {
    setObjectName(QStringLiteral("subtitleList"));
    setAccessibleName(localized("list.accessibleName"));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setBackgroundRole(QPalette::Window);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    // The size hints read this row without a null test, so it has to exist before they are asked
    // for.
    measuringRow_ = makeMeasuringRow();
    textSizeConnection_ = Platform::Defaults::standard().observe(FramewrightCore::Typography::kOffsetKey,
                                                                 [this] { remakeRows(); });
    emptyState_->hide();
    // The driver is looked up at the time of use, because setScrollDriver can set or replace it
    // after construction.
    new ListHandScroll(*viewport(), [this] { return driver_; });
    connect(verticalScrollBar(), &QScrollBar::sliderPressed, this, [this] {
        if (driver_) driver_->userScrollBegan();
    });
    connect(verticalScrollBar(), &QScrollBar::sliderReleased, this, [this] {
        if (driver_) driver_->userScrollEnded();
    });
}

SubtitleListView::~SubtitleListView() {
    // The driver holds a pointer to this list as its surface, which must not outlast the list.
    if (driver_) driver_->setSurface(nullptr);
}

// Measures each layout once, laid out as a shown row would be but never drawn.
SubtitleRowItem* SubtitleListView::makeMeasuringRow() {
    auto* row = new SubtitleRowItem(viewport(), spelling_);
    // With this attribute show() gives the row a real layout without putting it on the screen; a
    // row that stayed hidden would not be laid out the same way.
    row->setAttribute(Qt::WA_DontShowOnScreen);
    row->move(-10000, 0);
    row->show();
    return row;
}

// Rows take their text sizes when they are made, so a new interface text size makes them again, also
// while the window is open; a row being edited is kept as it is. The cards change height: the
// subtitle at the top of the list stays there, as far into its card as before.
void SubtitleListView::remakeRows() {
    // Taken before the heights change, since the place is worked out from the old tops_ and
    // offset_.
    const auto top = topPlace();
    std::erase_if(pool_, [](SubtitleRowItem* row) {
        if (row->isPinned()) return false;
        delete row;
        return true;
    });
    delete measuringRow_;
    measuringRow_ = makeMeasuringRow();
    // The signature does not include the text size, so the old heights would otherwise be found
    // again under the same keys.
    measuredHeights_.clear();
    rebuildHeights();
    layoutRows();
    if (top) showAtTop(*top);
    holdLeastWidth();
    updateGeometry();
}

std::optional<SubtitleListView::TopPlace> SubtitleListView::topPlace() const {
    const auto index = rowIndexAt(0);
    if (!index) return std::nullopt;
    // The position inside the card is kept as a fraction so that it survives a change of height: a
    // card at 300 that is 80 high, with the offset at 320, gives 0.25. If that card grows to 100,
    // showAtTop aims for 325.
    const double height = tops_[*index + 1] - tops_[*index];
    return TopPlace{model_.inputs().entries[*index].id,
                    height > 0 ? (offset_ - tops_[*index]) / height : 0.0};
}

// Measures made while the rows are laid out may move the card again, so it is placed until it stays.
void SubtitleListView::showAtTop(const TopPlace& place) {
    const auto found = indexByID_.find(place.id);
    if (found == indexByID_.end()) return;
    for (int pass = 0; pass < 3; ++pass) {
        const double top = tops_[found->second];
        const double wanted = top + place.fraction * (tops_[found->second + 1] - top);
        // The wanted offset is compared after clamping, so a card too near the end to reach the
        // top still ends the loop.
        if (std::abs(std::clamp(wanted, 0.0, maximumOffset()) - offset_) < 0.5) return;
        setOffset(wanted);
    }
}

QString SubtitleListView::dragMimeType() {
    return QString::fromUtf8(TransferableSubtitles::contentType);
}

// An edit that keeps the ids keeps the id index; row heights come from the measured signatures.
void SubtitleListView::setInputs(SubtitleListModel model, SubtitleListActions actions) {
    // This comparison and the next need the old model, so both come before it is replaced.
    const bool sameIds = model.inputs().entries.hasSameIdsAs(model_.inputs().entries);
    // No value here means that heights are rebuilt for the whole list; otherwise the changed rows
    // and their predecessors are enough.
    const auto changed = sameRowLayouts(model.inputs(), model_.inputs())
                             ? model.inputs().entries.changedSince(model_.inputs().entries)
                             : std::nullopt;
    // Reads the speaker counts of the old model, so it must run before the assignment below.
    model.continueFrom(model_);
    model_ = std::move(model);
    actions_ = std::move(actions);
    // Rows bound under an older generation are bound again by bindRow, which is how they receive
    // the new values and closures.
    ++generation_;
    const auto& entries = model_.inputs().entries;
    if (!sameIds) indexEntries();
    emptyState_->setVisible(entries.empty());
    emptyState_->setGeometry(viewport()->geometry());
    if (driver_) driver_->entriesDidChange(entries);
    if (changed)
        remeasureRows(*changed);
    else
        rebuildHeights();
    layoutRows();
    // Comes after the layout because the focus can go only to a row that is already bound and
    // visible in the pool.
    serveFocusRequest();
}

// Whether rows of subtitles that did not change keep their layout signature.
bool SubtitleListView::sameRowLayouts(const SubtitleListModel::Inputs& now,
                                      const SubtitleListModel::Inputs& before) {
    // These are the list-wide inputs of signatureOf. The width is part of the signature too, but
    // resizeEvent rebuilds the heights for that.
    return now.editMode == before.editMode && now.isFreeBurnMode == before.isFreeBurnMode &&
           hasSpeakerLines(now.profile) == hasSpeakerLines(before.profile);
}

bool SubtitleListView::hasSpeakerLines(const ATAAProfile& profile) {
    return profile.smeEnabled && profile.smeSpeakerEnabled && profile.smeExtendedEnabled;
}

void SubtitleListView::indexEntries() {
    const auto& entries = model_.inputs().entries;
    indexByID_.clear();
    indexByID_.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        indexByID_[entries[i].id] = i;
}

void SubtitleListView::setEmptyStateActions(EmptyStateActions actions) {
    emptyState_->setActions(actions.onImport, actions.onNew);
    // The drop closure stays here instead of going to the empty state, since dropEvent of this
    // view receives drops on an empty list.
    emptyStateDrop_ = std::move(actions.onDrop);
}

void SubtitleListView::setActiveTracker(ActiveEntryTracker* tracker) {
    tracker_ = tracker;
    trackerConnection_ =
        tracker ? tracker->changed().connect([this] { showActive(); }) : Platform::Connection();
    // Rows already bound are marked at once, without waiting for the tracker's next change. With a
    // null tracker this clears the mark on the pooled rows.
    showActive();
}

void SubtitleListView::setScrollDriver(ListScrollDriver* driver) {
    driver_ = driver;
    if (driver_) {
        driver_->setSurface(this);
        // Hands over the present entries straight away; otherwise the driver would know none until
        // the next setInputs.
        driver_->entriesDidChange(model_.inputs().entries);
    }
}

// Geometry.

QSize SubtitleListView::sizeHint() const {
    return {widthAround(measuringRow_->sizeHint().width()), QAbstractScrollArea::sizeHint().height()};
}

QSize SubtitleListView::minimumSizeHint() const {
    return {widthAround(measuringRow_->minimumSizeHint().width()),
            QAbstractScrollArea::minimumSizeHint().height()};
}

void SubtitleListView::setLeastWidth(int width) {
    leastWidth_ = width;
    holdLeastWidth();
}

void SubtitleListView::holdLeastWidth() {
    // The larger limit wins: a least width of 300 with rows that need 355 gives 355. It is worked
    // out again after the rows are remade, as their own minimum can change.
    setMinimumWidth(std::max(leastWidth_, minimumSizeHint().width()));
}

int SubtitleListView::widthAround(int rowWidth) const {
    // The scroll bar's width is counted even while it is hidden, so its appearance does not
    // squeeze the rows below their hint.
    return rowWidth + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

// Rows with equal signatures share one measured height, so whatever changes a card's height has to
// be part of this key. In edit mode the speaker line counts even for an empty speaker; outside it,
// the line needs a name.
SubtitleListView::Signature SubtitleListView::signatureOf(std::size_t index) const {
    const auto& inputs = model_.inputs();
    const auto& entry = inputs.entries[index];
    const bool sme = hasSpeakerLines(inputs.profile);
    return {.editMode = inputs.editMode,
            .speakerLine = sme && (inputs.editMode || !entry.speaker.empty()),
            .gap = SubtitleListModel::nextInSameZone(inputs.entries.list(), index).has_value(),
            .freeBurnLines = inputs.isFreeBurnMode ? entry.lines.size() : 0,
            .width = viewport()->width()};
}

double SubtitleListView::measure(const Signature& signature, std::size_t index) {
    if (const auto found = measuredHeights_.find(signature); found != measuredHeights_.end())
        return found->second;
    const auto& entry = model_.inputs().entries[index];
    // The measuring row gets no undo coordinator and no actions, as it serves for its size alone.
    measuringRow_->bind(SubtitleEntryBinding(project_, nullptr, entry.id), {}, model_.rowData(index),
                        {static_cast<std::int64_t>(index), model_.gap(index), false});
    // The width is set before the height is read, because the height is stored for exactly this
    // width.
    measuringRow_->resize(signature.width, measuringRow_->height());
    settleLayouts(*measuringRow_);
    const double height = measuringRow_->sizeHint().height();
    measuredHeights_[signature] = height;
    return height;
}

// A row's layout depends on its subtitle and on whether the next one shares its zone, so a changed
// subtitle can change its own row and the one before; the rows after move by the difference.
void SubtitleListView::remeasureRows(std::span<const std::size_t> changed) {
    const auto count = model_.count();
    // Adjusting in place needs one top per row plus the end. Any other size means that the heights
    // do not belong to this list yet.
    if (tops_.size() != count + 1) return rebuildHeights();
    // Holds the height change per row, ordered by index for the walk below. A change at place 5
    // measures rows 4 and 5; neighbouring changes do not measure a row twice.
    std::map<std::size_t, double> growth;
    for (const auto place : changed)
        for (std::size_t index = place == 0 ? 0 : place - 1; index <= place && index < count; ++index)
            if (!growth.contains(index))
                growth[index] = measure(signatureOf(index), index) - (tops_[index + 1] - tops_[index]);
    // An edit that leaves the heights alone stops here, and neither tops_ nor the scroll bar is
    // touched.
    std::erase_if(growth, [](const auto& row) { return row.second == 0.0; });
    if (growth.empty()) return;
    double moved = 0.0;
    auto next = growth.begin();
    // One pass carries the running sum down the list. With +20 at row 4 and -5 at row 7, the tops
    // of rows 5 to 7 move by 20 and those from row 8 on by 15.
    for (std::size_t index = next->first; index < count; ++index) {
        if (next != growth.end() && next->first == index) moved += (next++)->second;
        tops_[index + 1] += moved;
    }
    updateScrollBar();
}

// A widget shown or hidden inside a card reaches the card's size hint only through layout requests
// posted one level at a time, and a card is measured right after it is bound: the size hints of the
// card's inner layouts are renewed now, innermost first, without touching the event queue.
void SubtitleListView::settleLayouts(QWidget& row) {
    const auto widgets = row.findChildren<QWidget*>();
    // The list names a parent before its children, so walking it backwards renews the inner hints
    // that the outer ones are built from.
    for (auto each = widgets.rbegin(); each != widgets.rend(); ++each)
        if ((*each)->layout() != nullptr) (*each)->updateGeometry();
}

void SubtitleListView::rebuildHeights() {
    const auto count = model_.count();
    // There is one more entry than rows, so a row's height is the difference of two neighbours.
    // Heights of 80 and 100 give 0, 80, 180, and the last value is the end of the rows.
    tops_.assign(count + 1, 0.0);
    for (std::size_t i = 0; i < count; ++i)
        tops_[i + 1] = tops_[i] + measure(signatureOf(i), i);
    updateScrollBar();
}

double SubtitleListView::contentHeight() const {
    return tops_.empty() || model_.count() == 0 ? 0.0 : tops_.back() + endSpacer + tapArea;
}

double SubtitleListView::viewportHeight() const {
    return viewport()->height();
}

std::optional<double> SubtitleListView::offsetShowing(Platform::Uuid id, double anchor) const {
    const auto found = indexByID_.find(id);
    if (found == indexByID_.end()) return std::nullopt;
    const double top = tops_[found->second];
    const double height = tops_[found->second + 1] - top;
    // The anchor picks the same relative point in the row and in the viewport. For a row at 500
    // that is 100 high in a viewport of 400, 0 gives 500, 0.5 gives 350 and 1 gives 200, before
    // clamping.
    const double target = top + height * anchor - viewportHeight() * anchor;
    return std::clamp(target, 0.0, maximumOffset());
}

void SubtitleListView::updateScrollBar() {
    // Changing the range or value can call scrollContentsBy at once. The flag keeps it from
    // overwriting offset_ with the bar's whole number.
    settingScrollBar_ = true;
    verticalScrollBar()->setRange(0, static_cast<int>(std::ceil(maximumOffset())));
    verticalScrollBar()->setPageStep(std::max(1, viewport()->height()));
    verticalScrollBar()->setSingleStep(20);
    // The content may have become shorter, so the offset is brought back into range before the bar
    // takes it.
    offset_ = std::clamp(offset_, 0.0, maximumOffset());
    verticalScrollBar()->setValue(static_cast<int>(std::lround(offset_)));
    settingScrollBar_ = false;
}

void SubtitleListView::setOffset(double offset) {
    offset_ = std::clamp(offset, 0.0, maximumOffset());
    settingScrollBar_ = true;
    verticalScrollBar()->setValue(static_cast<int>(std::lround(offset_)));
    settingScrollBar_ = false;
    // The bar reports only changes of its rounded value. Going from 10.2 to 10.4 leaves it at 10,
    // so the rows are laid out here as well.
    layoutRows();
}

void SubtitleListView::scrollContentsBy(int, int) {
    // When the bar itself was moved, its value becomes the offset; otherwise the finer value set
    // by the caller stands.
    if (!settingScrollBar_) offset_ = verticalScrollBar()->value();
    layoutRows();
}

std::optional<std::size_t> SubtitleListView::rowIndexAt(double y) const {
    const double contentY = y + offset_;
    if (model_.count() == 0 || contentY < 0 || contentY >= tops_.back()) return std::nullopt;
    // Finds the first top beyond the point, and the row before it contains the point. With tops 0,
    // 80, 180, a point at 80 belongs to row 1, not row 0.
    const auto above = std::upper_bound(tops_.begin(), tops_.end(), contentY);
    return static_cast<std::size_t>(above - tops_.begin()) - 1;
}

// The pool.

void SubtitleListView::layoutRows() {
    const auto count = model_.count();
    if (count == 0) {
        for (auto* row : pool_)
            row->hide();
        return;
    }
    // This is one past the row at the upper edge, hence the extra 1 taken off below. If row 10 is
    // at the edge, first is 11 and begin is 8.
    const auto first =
        static_cast<std::size_t>(std::upper_bound(tops_.begin(), tops_.end(), offset_) - tops_.begin());
    const auto last = static_cast<std::size_t>(
        std::lower_bound(tops_.begin(), tops_.end(), offset_ + viewportHeight()) - tops_.begin());
    const std::size_t begin = first > overscan + 1 ? first - 1 - overscan : 0;
    // The search can run past the last row, since tops_ also holds the end of the rows, so the
    // count caps it.
    const std::size_t end = std::min(count, last + overscan);
    std::vector<bool> covered(end - begin, false);
    std::vector<SubtitleRowItem*> free;
    // Rows whose subtitle is still in range keep it, which spares a change of widget while
    // scrolling. A second row bound to the same subtitle is released.
    for (auto* row : pool_) {
        const auto id = row->card()->boundID();
        const auto found = id ? indexByID_.find(*id) : indexByID_.end();
        const bool inList = found != indexByID_.end();
        if (inList && found->second >= begin && found->second < end && !covered[found->second - begin]) {
            covered[found->second - begin] = true;
            bindRow(row, found->second);
        } else if (inList && row->isPinned()) {
            // A pinned row out of range stays bound and is placed outside the visible part, so
            // that scrolling away does not take the card from under an edit. If its subtitle has
            // left the list, it is released.
            bindRow(row, found->second);
        } else {
            free.push_back(row);
        }
    }
    for (std::size_t index = begin; index < end; ++index) {
        if (covered[index - begin]) continue;
        SubtitleRowItem* row = nullptr;
        if (!free.empty()) {
            row = free.back();
            free.pop_back();
        } else {
            row = new SubtitleRowItem(viewport(), spelling_);
            pool_.push_back(row);
        }
        // Forces a full bind. A recycled row may carry the current generation from another
        // subtitle, and bindRow would then just move it.
        row->generation = 0;
        bindRow(row, index);
    }
    // Spare rows stay in the pool for later use.
    for (auto* row : free)
        row->hide();
    correctMeasuredHeights();
}

// A shown row knows its true height; when a layout's measure was off, all rows of that layout move.
bool SubtitleListView::remeasureShownRows() {
    bool corrected = false;
    for (auto* row : pool_) {
        const auto index = static_cast<std::size_t>(row->state().index);
        if (row->isHidden() || index >= model_.count()) continue;
        auto& measured = measuredHeights_[signatureOf(index)];
        const double actual = row->sizeHint().height();
        // Differences under half a pixel are ignored, so rounding does not start another round of
        // layout.
        if (std::abs(measured - actual) < 0.5) continue;
        measured = actual;
        corrected = true;
    }
    return corrected;
}

void SubtitleListView::correctMeasuredHeights() {
    // layoutRows ends by calling this method, which calls layoutRows again; the flag breaks that
    // circle.
    if (correcting_) return;
    correcting_ = true;
    // A new height can bring other rows into range and show further differences, so the work
    // repeats, up to three times in case the heights do not settle.
    for (int pass = 0; pass < 3 && remeasureShownRows(); ++pass) {
        rebuildHeights();
        layoutRows();
    }
    correcting_ = false;
}

void SubtitleListView::bindRow(SubtitleRowItem* row, std::size_t index) {
    const auto& entry = model_.inputs().entries[index];
    const auto id = entry.id;
    // Within one generation the row is just moved, which keeps scrolling cheap. Closures and
    // values are made anew when the generation differs.
    if (row->generation != generation_) {
        row->generation = generation_;
        EntryRowActions actions;
        const auto byId = [](const SubtitleListActions::ById& action,
                             Platform::Uuid target) -> EntryRowActions::Action {
            // An empty closure is passed on as empty, not wrapped, because calling the wrapper
            // would throw and the card could not tell that the action is absent.
            if (!action) return {};
            return [action, target] { action(target); };
        };
        actions.onSetIn = byId(actions_.onSetIn, id);
        actions.onSetOut = byId(actions_.onSetOut, id);
        actions.onDelete = byId(actions_.onDelete, id);
        actions.onInsertAfter = byId(actions_.onInsertAfter, id);
        actions.onSplit = byId(actions_.onSplit, id);
        actions.onSmartFix = byId(actions_.onSmartFix, id);
        actions.onFixTiming = byId(actions_.onFixTiming, id);
        actions.onAIRewrite = byId(actions_.onAIRewrite, id);
        actions.onSeekTo = byId(actions_.onSeekTo, id);
        const auto index64 = static_cast<std::int64_t>(index);
        if (actions_.onSuppressIssue)
            actions.onSuppressIssue = [this, id](const std::string& key) {
                // Resolved by id when clicked: the list may have changed since the card was bound.
                if (const auto found = indexByID_.find(id);
                    found != indexByID_.end() && actions_.onSuppressIssue)
                    actions_.onSuppressIssue(static_cast<std::int64_t>(found->second), key);
            };
        // The italic action is offered just on cards that belong to a selection of two or more.
        if (model_.isSelected(index) && model_.inputs().selectedIDs.size() >= 2)
            actions.onToggleItalic = actions_.onToggleItalic;
        // The last row has no row to tab into, and the first has none to tab back to, so those
        // closures stay empty.
        if (actions_.onTabFromL2 && index + 1 < model_.count())
            actions.onTabFromL2 = [this, index64] { actions_.onTabFromL2(index64); };
        if (actions_.onBacktabFromL1 && index >= 1)
            actions.onBacktabFromL1 = [this, index64] { actions_.onBacktabFromL1(index64); };
        SubtitleEntryBinding binding(project_, undo_, id, [this](std::int64_t edited) {
            if (actions_.onTextEdit) actions_.onTextEdit(edited);
        });
        actions.onSwapLines = [binding]() mutable {
            binding.edit(EntryEdits::swapLinesActionName, EntryEdits::swapLines);
        };
        const bool active = tracker_ && tracker_->id() == id;
        row->bind(binding, std::move(actions), model_.rowData(index), {index64, model_.gap(index), active});
        // The true height is read from the size hint soon after, in remeasureShownRows, so the
        // hints must be current here.
        settleLayouts(*row);
        row->onClick = [this, id](ClickModifiers modifiers) {
            if (const auto found = indexByID_.find(id); found != indexByID_.end() && actions_.onSelect)
                actions_.onSelect(static_cast<std::int64_t>(found->second), modifiers);
        };
        row->onDoubleClick = [this, id] {
            if (actions_.onDoubleClick) actions_.onDoubleClick(id);
        };
        row->onDragStart = [this, id] { startDrag(id); };
    }
    // Turns content positions into viewport positions: a row at 500 with the offset at 450 lands
    // at 50. Rows kept above the visible part get negative positions.
    row->setGeometry(0, static_cast<int>(std::lround(tops_[index] - offset_)), viewport()->width(),
                     static_cast<int>(std::lround(tops_[index + 1] - tops_[index])));
    row->show();
}

// The rows come in pool order, which need not be list order.
std::vector<SubtitleRowItem*> SubtitleListView::boundRows() const {
    std::vector<SubtitleRowItem*> rows;
    for (auto* row : pool_)
        if (!row->isHidden()) rows.push_back(row);
    return rows;
}

// Null when the subtitle has no visible row in the pool, for example after scrolling far away, so
// callers test the result.
SubtitleRowItem* SubtitleListView::rowFor(Platform::Uuid id) const {
    for (auto* row : pool_)
        if (!row->isHidden() && row->card()->boundID() == id) return row;
    return nullptr;
}

void SubtitleListView::serveFocusRequest() {
    const auto& request = model_.inputs().focusRequest;
    if (!request || request->index < 0 || static_cast<std::size_t>(request->index) >= model_.count()) return;
    const auto index = static_cast<std::size_t>(request->index);
    const auto line = model_.focusedLine(index);
    auto* row = rowFor(model_.inputs().entries[index].id);
    // A request for an unbound row or an unknown field is left standing and is tried again if the
    // next inputs still carry it.
    if (!line || !row) return;
    row->card()->focusLine(*line);
    // Cleared once served, so that later inputs do not pull the focus back. Nothing of the model
    // is read after this call, which may lead to new inputs.
    if (actions_.clearFocusRequest) actions_.clearFocusRequest();
}

void SubtitleListView::showActive() {
    for (auto* row : pool_) {
        const auto id = row->card()->boundID();
        row->setActive(tracker_ && id && tracker_->id() == id);
    }
}

// Events.

void SubtitleListView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    emptyState_->setGeometry(viewport()->geometry());
    // The lock is begun before the heights change, applied once the new ones are known and ended
    // after the layout. During a live resize that the driver already reports, no further lock is
    // begun here.
    if (driver_ && !driver_->isLiveResizing()) driver_->beginResizeLock();
    rebuildHeights();
    if (driver_) driver_->applyResizeLock();
    layoutRows();
    if (driver_) driver_->endResizeLock();
}

namespace {

bool isClassicWheel(const QWheelEvent& event) {
    return event.phase() == Qt::NoScrollPhase && event.source() == Qt::MouseEventNotSynthesized;
}

} // namespace

// A trackpad gives pixels; a classic wheel gives 120 per notch, which scrolls the lines a notch
// scrolls everywhere, of about a text line each. Only a classic wheel glides on: an event with a
// gesture or momentum phase, or one the system made up, already carries its own inertia and
// scrolls as it comes.
void SubtitleListView::wheelEvent(QWheelEvent* event) {
    if (!driver_) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    if (!event->pixelDelta().isNull()) {
        driver_->handleWheelPixels(event->pixelDelta().y());
        return;
    }
    const double notches = event->angleDelta().y() / double(QWheelEvent::DefaultDeltasPerStep);
    // With three lines per notch and a line spacing of 18, a notch is 54 pixels. An angle of -240
    // is -2 notches, or -108 pixels on the path without gliding.
    const double notchDistance = QApplication::wheelScrollLines() * fontMetrics().lineSpacing();
    if (isClassicWheel(*event))
        driver_->handleWheelNotches(notches, notchDistance);
    else
        driver_->handleWheelPixels(notches * notchDistance);
}

void SubtitleListView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && !rowIndexAt(event->position().y()) && model_.count() > 0 &&
        actions_.onDeselectAll)
        actions_.onDeselectAll();
    QAbstractScrollArea::mousePressEvent(event);
}

// Drag and drop.

void SubtitleListView::startDrag(Platform::Uuid id) {
    const auto payload = model_.dragPayload(id);
    const auto encoded = TransferableSubtitles{payload}.encode();
    // An id that is no longer in the list, or a payload that cannot be encoded, starts no drag.
    if (payload.empty() || !encoded) return;
    auto* mime = new QMimeData;
    mime->setData(dragMimeType(), QByteArray::fromStdString(*encoded));
    auto* drag = new QDrag(this);
    // The drag takes ownership of the mime data, and Qt disposes of the drag object itself.
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction | Qt::CopyAction);
}

std::optional<std::vector<SubtitleEntry>> SubtitleListView::droppedSubtitles(const QMimeData* mime) const {
    if (!mime || !mime->hasFormat(dragMimeType())) return std::nullopt;
    // The bytes may come from another program: anything malformed is refused whole.
    const auto decoded = TransferableSubtitles::decode(mime->data(dragMimeType()).toStdString());
    if (!decoded || decoded->entries.empty()) return std::nullopt;
    return decoded->entries;
}

void SubtitleListView::dragEnterEvent(QDragEnterEvent* event) {
    // Just the format is checked here; the bytes are decoded when the drop happens.
    if (event->mimeData()->hasFormat(dragMimeType())) event->acceptProposedAction();
}

void SubtitleListView::dragMoveEvent(QDragMoveEvent* event) {
    const auto index = rowIndexAt(event->position().y());
    std::optional<Platform::Uuid> target;
    if (index) target = model_.inputs().entries[*index].id;
    // The highlight moves just when the card under the pointer changes. The former card may have
    // lost its row meanwhile, which is why rowFor is tested.
    if (target != dropTarget_) {
        if (dropTarget_)
            if (auto* row = rowFor(*dropTarget_)) row->setDropTarget(false);
        dropTarget_ = target;
        if (dropTarget_)
            if (auto* row = rowFor(*dropTarget_)) row->setDropTarget(true);
    }
    // An empty list takes a drop anywhere, while a filled one needs a card under the pointer.
    if (event->mimeData()->hasFormat(dragMimeType()) && (target || model_.count() == 0))
        event->acceptProposedAction();
    else
        event->ignore();
}

void SubtitleListView::dragLeaveEvent(QDragLeaveEvent*) {
    if (dropTarget_)
        if (auto* row = rowFor(*dropTarget_)) row->setDropTarget(false);
    dropTarget_.reset();
}

void SubtitleListView::dropEvent(QDropEvent* event) {
    // Removes the highlight first, so that none of the exits below leaves a card marked. The
    // handler does not use its argument, so null is fine.
    dragLeaveEvent(nullptr);
    const auto dropped = droppedSubtitles(event->mimeData());
    if (!dropped) {
        event->ignore();
        return;
    }
    if (model_.count() == 0) {
        if (emptyStateDrop_) emptyStateDrop_(*dropped);
        event->acceptProposedAction();
        return;
    }
    const auto index = rowIndexAt(event->position().y());
    if (!index) {
        event->ignore();
        return;
    }
    const auto target = model_.inputs().entries[*index].id;
    switch (model_.dropOutcome(*dropped, target)) {
    case SubtitleListModel::DropOutcome::refused:
        event->ignore();
        return;
    case SubtitleListModel::DropOutcome::swap:
        // A swap is decided for exactly one dropped subtitle, so the front is the whole drop.
        if (actions_.onSwapContent) actions_.onSwapContent(dropped->front().id, target);
        break;
    case SubtitleListModel::DropOutcome::nothing:
        break;
    case SubtitleListModel::DropOutcome::insert:
        if (actions_.onInsertFromDrag) actions_.onInsertFromDrag(*dropped, target);
        break;
    }
    event->acceptProposedAction();
}

} // namespace Shotmark
