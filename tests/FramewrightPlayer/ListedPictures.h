#pragma once

#include <filesystem>
#include <optional>
#include <vector>

// A file's pictures as ffprobe lists them, on libmpv's clock, and where the player must stand after a seek
// or a step among them, worked out from that list and the rate the file is timed on (none: stills, on the
// grid of 25 a second from zero). A picture shown a second or longer is a pause, in which the player's user
// can stand on any frame of the rate.
class ListedPictures {
public:
    // A picture of the file: its time on libmpv's clock and the frame it was made as (its colour).
    struct Picture {
        double time;
        int frame;
    };

    // How the file's pictures were coloured (FrameColours).
    enum class Colours {
        eachItsOwn,     // picture n in the colour of frame n
        oneForAll,      // every picture in the colour of frame 0
        frameOfTheRate, // each in the colour of the frame of the rate it lies on, counted from the first
    };

    // A file without a rate is timed on 25 frames a second.
    static constexpr double ratelessRate = 25;
    // Times this close are one.
    static constexpr double sameTime = 1e-3;

    // Fails the test when ffprobe lists a picture without a time.
    static ListedPictures of(const std::filesystem::path& file, std::optional<double> timingRate,
                             Colours colours);

    // Rising in time.
    const std::vector<Picture>& pictures() const { return pictures_; }
    // The picture shown at `seconds`: the last one that starts at or before it.
    const Picture& shownAt(double seconds) const;
    // Where a seek to `seconds` lands: inside a pause on the nearest frame of the rate (halves later), or on
    // the next picture where that is nearer; elsewhere on the nearest picture.
    double landingOf(double seconds) const;
    // Where a step from `seconds` lands: inside a pause a frame of the rate on, up to the next picture, or a
    // frame back, down to the paused picture; elsewhere the next or the previous picture.
    double steppedFrom(double seconds, int direction) const;

private:
    ListedPictures(std::vector<Picture> pictures, std::optional<double> timingRate);

    const Picture* pictureAfter(double seconds) const;
    bool pausesAt(double seconds) const;
    double rate() const;
    double gridStart() const;
    double framesAt(double seconds) const;
    double timeOfFrame(double frames) const;

    std::vector<Picture> pictures_;
    std::optional<double> timingRate_;
};
