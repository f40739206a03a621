#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

struct mpv_handle;

// What libmpv itself makes of a file, asked of a plain libmpv with nothing of the program's: where its
// clock starts on the file's own clock (its demuxer-start-time) and the size it shows the picture at.
// Tests take the player's truth from here, never from the code under test.
struct PlayerView {
    bool opened = false;
    double origin = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;

    static PlayerView of(const std::filesystem::path& file);
    // Opens `file` in that plain libmpv, paused, and hands the player to `look` once it shows where it
    // starts; false when it never does.
    static bool whenStarted(const std::filesystem::path& file, const std::function<void(mpv_handle*)>& look);

    // A picture that plain libmpv shows: its time on libmpv's clock and the colour at its centre (RGB).
    struct Shown {
        double time;
        std::array<unsigned char, 3> centre;
    };
    // Every picture that plain libmpv shows as it steps frame by frame from the picture it shows at `from`
    // to the end, that one left out (a picture just sought may not be drawn yet). Its sound is left out, so
    // that each time read is the picture's own, the last one's too (with sound, libmpv reads the sound's time
    // once its pictures have run out).
    static std::vector<Shown> picturesSteppedFrom(const std::filesystem::path& file, double from);
};
