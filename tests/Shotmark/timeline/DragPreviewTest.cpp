#include "MiniatureWindow.h"
#include "ShapeCounter.h"

#include "Shotmark/timeline/BlockTextCache.h"
#include "Shotmark/timeline/DragLookups.h"
#include "Shotmark/timeline/LaneFrame.h"
#include "Shotmark/timeline/LanePainter.h"
#include "tests/support/BackToBackEntries.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

using namespace Shotmark;
using Shotmark::Testing::MiniatureWindow;

namespace {

constexpr double noMediaEnd = std::numeric_limits<double>::infinity();
constexpr double subtitleSeconds = 0.002;

struct Gesture {
    const char* name;
    HitResult::Kind kind;
    // How many subtitles around the pressed one are selected and dragged with it.
    std::size_t selected;
};

// A drag's pointer, in points from the press at the lane's scale: back and forth, near and far.
const std::vector<double> pointer{4, 60, -30, 250, -400};

// Whether the lane, drawing the drag under way, draws the subtitle `id` as its own block from `shown`:
// its line is written inside it.
bool drawnAsItsBlock(const MiniatureWindow& window, const DragLookups& lookups, Platform::Uuid id,
                     EntryTimes shown) {
    const auto& state = window.dragState;
    const auto& layout = window.layout;
    std::unordered_map<Platform::Uuid, std::pair<double, double>> visualTimes;
    for (const auto& [dragged, times] : state.visualDragTimes())
        visualTimes[dragged] = {times.start, times.end};
    const std::unordered_set<Platform::Uuid> dragIDs(state.dragIDs().begin(), state.dragIDs().end());
    const BlockTextCache textCache;
    LaneFrame frame;
    frame.width = frame.viewWidth = layout.viewWidth();
    frame.height = 120;
    frame.pixelsPerSecond = layout.pixelsPerSecond();
    frame.canvasWidth = layout.canvasWidth();
    frame.scrollOffset = std::max(shown.start * frame.pixelsPerSecond - 100, 0.0);
    frame.duration = layout.duration();
    frame.fps = state.profile().fps;
    frame.data = &window.gestures.inputs().data;
    frame.profile = &state.profile();
    frame.textCache = &textCache;
    frame.drag = {.liveEntries = &lookups.entries(),
                  .liveSpans = &lookups.spans(),
                  .markedPlaces = state.dragIndices(),
                  .visualTimes = &visualTimes,
                  .dragIDs = &dragIDs,
                  .isMove = state.phase().is<DragPhase::MovingBlock>()};
    TimelineTesting::ShapeCounter device(static_cast<int>(frame.width), static_cast<int>(frame.height));
    QPainter painter(&device);
    LanePainter::paint(painter, frame, nullptr);
    painter.end();
    const auto& entries = lookups.entries();
    const QString line = QString::fromStdString(entries[*entries.indexOf(id)].lines.front());
    return std::any_of(device.texts().begin(), device.texts().end(), [&](const auto& text) {
        return text.text.contains(line) && frame.x(shown.start) <= text.at.x() &&
               text.at.x() <= frame.x(shown.end);
    });
}

const std::vector<Gesture> gestures{{"left edge", HitResult::Kind::leftHandle, 1},
                                    {"right edge", HitResult::Kind::rightHandle, 1},
                                    {"move", HitResult::Kind::body, 1},
                                    {"move of three", HitResult::Kind::body, 3}};

// A drag of the subtitles of the window's list as the lane runs it: the press, each move of the
// pointer followed by the lane's lookups, and at each move the times the lane draws each dragged
// subtitle at, which a release at that move must give within the frame the drawing smooths over.
class DragPreview : public ::testing::Test {
protected:
    static void expectPreviewIsRelease(MiniatureWindow& window, std::size_t place, const Gesture& gesture) {
        const auto& list = window.project->entries();
        const std::size_t first =
            std::min(place - std::min(place, gesture.selected / 2), list.size() - gesture.selected);
        TimelineDragState::IDs selection;
        for (std::size_t k = 0; k < gesture.selected; ++k)
            selection.insert(list[first + k].id);
        const auto data = window.gestures.inputs().data;
        const double pixelsPerSecond = window.layout.pixelsPerSecond();
        const double halfFrame = 0.5 / window.dragState.profile().fps + 1e-9;
        for (std::size_t moves = 1; moves <= pointer.size(); ++moves) {
            SCOPED_TRACE(testing::Message() << gesture.name << " of " << place << ", move " << moves);
            auto& state = window.dragState;
            state.beginPress({gesture.kind, list[place].id}, data, selection, {0, 0});
            std::optional<DragLookups> lookups;
            lookups.emplace(data, *state.liveEntries());
            if (gesture.kind == HitResult::Kind::body)
                state.updateDrag({10, 0}, {10, 0}, noMediaEnd, pixelsPerSecond);
            std::map<Platform::Uuid, EntryTimes> preview;
            for (std::size_t k = 0; k < moves; ++k) {
                const double dx = pointer[k];
                state.updateDrag({dx, 0}, {dx, 0}, noMediaEnd, pixelsPerSecond);
                lookups->follow(state.movedPlaces());
            }
            for (const auto& id : state.dragIDs()) {
                const auto shown = state.visualDragTimes().find(id);
                const auto& live = lookups->entries()[*data.entries().indexOf(id)];
                preview[id] = shown != state.visualDragTimes().end() ? shown->second : EntryTimes::of(live);
                // A block too narrow for its line is drawn with its neighbours, wherever it is.
                if ((preview[id].end - preview[id].start) * pixelsPerSecond > 60) {
                    EXPECT_TRUE(drawnAsItsBlock(window, *lookups, id, preview[id]))
                        << "not drawn where it lands";
                }
            }
            const auto release = state.endDrag();
            ASSERT_TRUE(release.changes);
            for (const auto& [id, shown] : preview) {
                const auto landed = std::find_if(release.changes->after.begin(), release.changes->after.end(),
                                                 [&id = id](const SubtitleEntry& entry) { return entry.id == id; });
                const EntryTimes times = landed != release.changes->after.end()
                                             ? EntryTimes::of(*landed)
                                             : EntryTimes::of(data.entries()[*data.entries().indexOf(id)]);
                EXPECT_LT(times.start, times.end);
                EXPECT_NEAR(shown.start, times.start, halfFrame);
                EXPECT_NEAR(shown.end, times.end, halfFrame);
            }
        }
    }

    // Drags an edge of `id` by `dx` points and lets go; the project takes the change.
    static void dragEdge(MiniatureWindow& window, Platform::Uuid id, HitResult::Kind edge, double dx) {
        auto& state = window.dragState;
        state.beginPress({edge, id}, window.gestures.inputs().data, {}, {0, 0});
        state.updateDrag({dx, 0}, {dx, 0}, noMediaEnd, window.layout.pixelsPerSecond());
        const auto release = state.endDrag();
        ASSERT_TRUE(release.changes);
        window.project->replaceEntriesByID(release.changes->after);
        window.refresh();
    }
};

// Among 2,000 and 200,000 subtitles of 2 ms, at the start, the middle, near the end and at the last:
// a left edge, a right edge, a move and a move of three, each to several places and back. The
// preview shows at every move where a release there puts the subtitles, the norm's minimum
// duration and gap included.
TEST_F(DragPreview, ShowsAtEveryMoveWhereTheReleasePutsTheSubtitles) {
    for (const int count : {2000, 200000}) {
        MiniatureWindow window(TestSupport::backToBackEntries(count, subtitleSeconds),
                               count * subtitleSeconds);
        window.refresh();
        const auto size = static_cast<std::size_t>(count);
        for (const std::size_t place : {std::size_t{0}, size / 2, size - 1527, size - 1})
            for (const auto& gesture : gestures)
                expectPreviewIsRelease(window, place, gesture);
    }
}

} // namespace

namespace {

// Among 2,000 and 200,000 subtitles of 2 ms, the two neighbours of one already lengthened to the
// minimum duration, a cut just after it: each gesture drags it into them, where the minimum
// duration, the neighbours' gaps and the cut cross. The preview shows the landing there too, drawn
// where it lands.
TEST_F(DragPreview, ShowsTheLandingWhereTheMinimumDurationTheGapsAndACutCross) {
    for (const int count : {2000, 200000}) {
        MiniatureWindow window(TestSupport::backToBackEntries(count, subtitleSeconds),
                               count * subtitleSeconds);
        window.refresh();
        const auto size = static_cast<std::size_t>(count);
        for (const std::size_t place : {size / 2, size - 1527}) {
            const auto& list = window.project->entries();
            const auto id = list[place].id;
            const auto previous = list[place - 1].id;
            const auto next = list[place + 1].id;
            window.dragState.setCutPoints({list[place].timeStart + 0.1});
            dragEdge(window, previous, HitResult::Kind::rightHandle, 40);
            dragEdge(window, next, HitResult::Kind::leftHandle, -40);
            for (const auto& gesture : gestures)
                expectPreviewIsRelease(window, *window.project->indexOf(id), gesture);
        }
    }
}

} // namespace
