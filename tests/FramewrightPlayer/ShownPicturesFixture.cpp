/*
 * Checks a view model on a real player against the pictures listed for its file. A seek or step is
 * sent to the model, the place it should reach is worked out from the list, and expectStandsAt
 * compares the player's time, the model's time and the drawn colour with it. load must succeed
 * first, because the seek and step checks dereference the list it fills.
 */
#include "ShownPicturesFixture.h"

#include "Platform/MainQueue.h"
#include "tests/FramewrightPlayer/FrameColours.h"
#include "tests/FramewrightPlayer/MpvTestTimes.h"
#include "tests/FramewrightPlayer/QuietPlayerModel.h"

#include <cmath>

using FramewrightPlayer::PlayerViewModel;
using namespace MpvTestTimes;

ShownPicturesFixture::ShownPicturesFixture() {
    vm = makeQuietPlayerModel(defaults, clock, scheduler, mpv, "libmpv");
    // Made after the model, since makeQuietPlayerModel sets the player dereferenced here. As a
    // member of the derived class it is destroyed before the base's parts, so the render context
    // goes before the player.
    picture_ = std::make_unique<ClaimedRenderTarget>(*mpv);
}

bool ShownPicturesFixture::waitFor(const std::function<bool()>& condition, double timeout) {
    return Platform::MainQueue::drainUntil(condition, timeout);
}

void ShownPicturesFixture::load(const std::filesystem::path& file, std::optional<double> timingRate,
                                ListedPictures::Colours colours) {
    vm->setVideoURL(file);
    ASSERT_TRUE(
        waitFor([&] { return vm->mediaMetadata() && vm->duration() > 0 && !std::isnan(mpv->currentTime()); },
                loadTimeout));
    // A seek still pending from loading would otherwise mix with the first one a test asks for.
    ASSERT_TRUE(waitFor([&] { return !vm->pendingSeekTarget(); }, loadTimeout));
    listed = ListedPictures::of(file, timingRate, colours);
    ASSERT_FALSE(listed->pictures().empty());
}

void ShownPicturesFixture::expectSeeksLand(const std::vector<double>& seeks) {
    for (const double seconds : seeks) {
        SCOPED_TRACE(::testing::Message() << "a seek to " << seconds);
        vm->seek(seconds);
        const double landing = listed->landingOf(seconds);
        expectStandsAt(landing, listed->shownAt(landing).frame);
    }
}

void ShownPicturesFixture::expectStepsFrom(const std::vector<double>& starts) {
    for (const double start : starts) {
        double place = listed->landingOf(start);
        SCOPED_TRACE(::testing::Message() << "from " << place);
        vm->seek(place);
        expectStandsAt(place, listed->shownAt(place).frame);
        // Each place is worked out from the one before, so the four steps form a chain: in a pause
        // at 25 a second, 8.0 leads to 8.04, 8.08, 8.04 and 8.0.
        for (const int direction : {1, 1, -1, -1}) {
            place = listed->steppedFrom(place, direction);
            SCOPED_TRACE(::testing::Message() << "a step by " << direction << " to " << place);
            vm->stepFrame(direction);
            expectStandsAt(place, listed->shownAt(place).frame);
        }
    }
}

int ShownPicturesFixture::frameShown() {
    const auto pixel = picture_->centre();
    // Every call draws afresh; -1 means nothing could be drawn.
    return pixel ? FrameColours::frameOfColour(*pixel) : -1;
}

void ShownPicturesFixture::expectStandsAt(double expected, int frame) {
    EXPECT_TRUE(waitFor(
        [&] {
            return !vm->pendingSeekTarget() && !vm->stepUnderWay() &&
                   std::abs(mpv->currentTime() - expected) < ListedPictures::sameTime &&
                   frameShown() == frame;
        },
        landingTimeout))
        << "the player stands at " << mpv->currentTime() << " showing the picture of frame " << frameShown()
        << ", not of frame " << frame;
    // The condition is never met, so this runs the queue for the whole holding time and catches a
    // player that lands and then drifts on.
    Platform::MainQueue::drainUntil([] { return false; }, holdingTime);
    EXPECT_NEAR(mpv->currentTime(), expected, ListedPictures::sameTime) << "the player, a while later";
    scheduler.advance(PlayerViewModel::stoppedObserverInterval);
    EXPECT_NEAR(vm->currentTime(), expected, ListedPictures::sameTime) << "the model";
    EXPECT_EQ(frameShown(), frame) << "the picture on screen";
}
