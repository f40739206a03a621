/*
 * Works out the expected answers for seek and step tests from the picture times a file lists. The
 * factory shifts those times by the player's origin, sorts them and assigns colours; the list is
 * fixed from then on, so queries may come in any order. Landing and stepping first ask whether the
 * moment lies in a pause: outside one they choose among listed pictures, inside one they also
 * count frames from gridStart(). The queries need at least one picture.
 */
#include "ListedPictures.h"

#include "tests/FramewrightPlayer/CommandLineMedia.h"
#include "tests/FramewrightPlayer/FrameColours.h"
#include "tests/FramewrightPlayer/PlayerView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

ListedPictures ListedPictures::of(const std::filesystem::path& file, std::optional<double> timingRate,
                                  Colours colours) {
    const double origin = PlayerView::of(file).origin;
    const auto listed = CommandLineMedia::probedPictureTimes(file);
    std::vector<Picture> pictures;
    for (std::size_t index = 0; index < listed.size(); ++index) {
        EXPECT_TRUE(listed[index]) << "ffprobe lists a picture without a time";
        // The number is the place in ffprobe's list, taken before the sort; a picture without a
        // time still uses one up.
        if (listed[index]) pictures.push_back({*listed[index] - origin, static_cast<int>(index)});
    }
    std::ranges::sort(pictures, {}, &Picture::time);
    EXPECT_FALSE(pictures.empty()) << "ffprobe lists no picture";
    for (Picture& picture : pictures) {
        if (colours == Colours::oneForAll) picture.frame = 0;
        if (colours == Colours::frameOfTheRate)
            picture.frame = static_cast<int>(
                std::lround((picture.time - pictures.front().time) * timingRate.value_or(ratelessRate)) %
                FrameColours::distinctColours);
    }
    return ListedPictures(std::move(pictures), timingRate);
}

ListedPictures::ListedPictures(std::vector<Picture> pictures, std::optional<double> timingRate)
    : pictures_(std::move(pictures)), timingRate_(timingRate) {}

const ListedPictures::Picture& ListedPictures::shownAt(double seconds) const {
    // The tolerance makes 9.9995 show a picture that starts at 10. A time ahead of the first
    // picture gets the first.
    const auto after = std::ranges::upper_bound(pictures_, seconds + sameTime, {}, &Picture::time);
    return after == pictures_.begin() ? pictures_.front() : *std::prev(after);
}

const ListedPictures::Picture* ListedPictures::pictureAfter(double seconds) const {
    const auto after = std::ranges::upper_bound(pictures_, seconds + sameTime, {}, &Picture::time);
    return after == pictures_.end() ? nullptr : &*after;
}

// Whether the picture shown at `seconds` stands a second or longer: to the next picture, or as the last.
bool ListedPictures::pausesAt(double seconds) const {
    const Picture* next = pictureAfter(seconds);
    return !next || next->time - shownAt(seconds).time >= 1;
}

double ListedPictures::rate() const {
    return timingRate_.value_or(ratelessRate);
}

// Where the frames of the rate are counted from: the first picture, so that the moving pictures lie on
// them; for a file without a rate, zero.
double ListedPictures::gridStart() const {
    return timingRate_ ? pictures_.front().time : 0;
}

double ListedPictures::framesAt(double seconds) const {
    return (seconds - gridStart()) * rate();
}

double ListedPictures::timeOfFrame(double frames) const {
    return gridStart() + frames / rate();
}

double ListedPictures::landingOf(double seconds) const {
    if (pausesAt(seconds)) {
        const double frame = timeOfFrame(std::round(framesAt(seconds)));
        const Picture* next = pictureAfter(seconds);
        // At 25 a second from zero, with the next picture at 9.99, a seek to 9.985 rounds to frame
        // 250 (10.0) but lands on 9.99, which is nearer.
        return next && next->time - seconds < std::abs(frame - seconds) ? next->time : frame;
    }
    return std::ranges::min(pictures_, {}, [seconds](const Picture& p) { return std::abs(p.time - seconds); })
        .time;
}

double ListedPictures::steppedFrom(double seconds, int direction) const {
    const Picture& shown = shownAt(seconds);
    if (direction > 0) {
        const Picture* next = pictureAfter(seconds);
        // Outside a pause there is a next picture, as pausesAt() is true when none follows.
        if (!pausesAt(seconds)) return next->time;
        // The 0.01 absorbs rounding: 330.995 counts as frame 331 and steps to 332, not to 331
        // again.
        const double frame = timeOfFrame(std::floor(framesAt(seconds) + 0.01) + 1);
        return next ? std::min(next->time, frame) : frame;
    }
    const double frameBack = timeOfFrame(std::ceil(framesAt(seconds) - 0.01) - 1);
    if (seconds > shown.time + sameTime) return std::max(shown.time, frameBack);
    // Found by address, which works because shownAt() returns a reference into pictures_.
    const auto at = std::ranges::find_if(pictures_, [&](const Picture& p) { return &p == &shown; });
    if (at == pictures_.begin()) return seconds;
    const double before = std::prev(at)->time;
    // From a picture that ends a pause, one step back stays inside that pause, a frame before its
    // end.
    return shown.time - before >= 1 ? std::max(before, frameBack) : before;
}
