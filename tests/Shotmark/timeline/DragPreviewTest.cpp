#include "MiniatureWindow.h"

#include "Shotmark/timeline/DragLookups.h"
#include "tests/support/BackToBackEntries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <string>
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
            }
            const auto release = state.endDrag();
            ASSERT_TRUE(release.changes);
            for (const auto& [id, shown] : preview) {
                const auto landed = std::find_if(release.changes->after.begin(), release.changes->after.end(),
                                                 [&](const SubtitleEntry& entry) { return entry.id == id; });
                const EntryTimes times = landed != release.changes->after.end()
                                             ? EntryTimes::of(*landed)
                                             : EntryTimes::of(data.entries()[*data.entries().indexOf(id)]);
                EXPECT_LT(times.start, times.end);
                EXPECT_NEAR(shown.start, times.start, halfFrame);
                EXPECT_NEAR(shown.end, times.end, halfFrame);
            }
        }
    }
};

// Among 2,000 and 200,000 subtitles of 2 ms, at the start, the middle, near the end and at the last:
// a left edge, a right edge, a move and a move of three, each to several places and back. The
// preview shows at every move where a release there puts the subtitles, the norm's minimum
// duration and gap included.
TEST_F(DragPreview, ShowsAtEveryMoveWhereTheReleasePutsTheSubtitles) {
    const std::vector<Gesture> gestures{{"left edge", HitResult::Kind::leftHandle, 1},
                                        {"right edge", HitResult::Kind::rightHandle, 1},
                                        {"move", HitResult::Kind::body, 1},
                                        {"move of three", HitResult::Kind::body, 3}};
    for (const int count : {2000, 200000}) {
        MiniatureWindow window(TestSupport::backToBackEntries(count, subtitleSeconds), count * subtitleSeconds);
        window.refresh();
        const auto size = static_cast<std::size_t>(count);
        for (const std::size_t place : {std::size_t{0}, size / 2, size - 1527, size - 1})
            for (const auto& gesture : gestures)
                expectPreviewIsRelease(window, place, gesture);
    }
}

} // namespace
