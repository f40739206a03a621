#pragma once

#include <optional>
#include <vector>

// One source of coloured pictures made into several containers, as a recorder, a phone or an editor hands
// them over, with the one rate it is timed on (the pictures' own, as the table states it exactly) and where
// the tests look at it. Picture n of the rate is in FrameColours' colour of frame n.
struct OneRateSource {
    const char* name;
    // The first is made from the pictures; the others are copied from it without decoding (as `ffmpeg -c
    // copy` or mkvmerge does), but for WebM, which holds none of the first one's codecs and is made from the
    // pictures too.
    std::vector<const char*> containers;
    int rateNumerator;
    int rateDenominator = 1;
    int pictureCount;      // pictures of the rate, before the file keeps only some
    const char* kept = ""; // which ones the file keeps (an ffmpeg select expression); all where empty
    // Where the file stamps picture N off the rate's frames (a capture clock's spread, stamps moved a tick,
    // two rates), as an ffmpeg setpts expression on a clock of `clock` ticks a second; each picture is then
    // in the colour of the frame of the rate it lies nearest. On the rate's frames where empty.
    const char* stamps = "";
    int clock = 0;
    bool bFrames = false;           // encoded with B-frames, whose times come out of order
    bool remuxedByMkvmerge = false; // the other containers are mkvmerge's copy of the first, not ffmpeg's
    double soundSeconds = 0;        // none where 0
    // Typed seeks, inside pauses and holds and far into the file, on the player's clock.
    std::vector<double> seeks{};
    // Where frame steps start.
    std::vector<double> stepsFrom{};
    // Where five short subtitles 0.1 s apart start, inside a pause or a hold; none where no picture stands
    // long enough for a subtitle a little over a frame long.
    std::optional<double> subtitlesFrom{};
    // Whether the burned-in copy of the whole file is checked, besides a range around the subtitles.
    bool copiedWhole = true;
    // Whether every picture lies within its clock's rounding of a frame of the rate, so that the copy holds
    // every frame of it; pictures off them (a spread of a few ms, collisions, two rates) keep their own
    // times in the copy, which is then checked for its length.
    bool onTheRatesFrames = true;

    double rate() const { return static_cast<double>(rateNumerator) / rateDenominator; }
};
