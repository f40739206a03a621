#pragma once

#include <filesystem>
#include <vector>

// Files whose header tells another length than their packets hold, beside files whose pictures end long
// before their sound, and downloads cut off: 20 s of 25/s H.264 or VP8 (a key frame a second), or 50 s where
// the pictures run to the end, picture n in FrameColours::colourOfFrame(n), under 50 s of sound beeping each
// second. Made with the ffmpeg command line, once a test program.
namespace LengthFiles {

constexpr double pictureSeconds = 20;
constexpr double soundSeconds = 50;
constexpr int rate = 25;
// A beep of 0.1 s starts 0.02 s after each whole second.
constexpr const char* beepEachSecond =
    "aevalsrc='if(between(mod(t,1),0.02,0.12),0.5*sin(2*PI*1000*t),0)':s=48000:d=50";

// What the header says of the length, against what the packets hold.
enum class Claim { truth, eightTimes, aFifth };

struct LengthFile {
    const char* name; // its extension names the container
    Claim claim;
    // Pictures under the whole sound (50 s) rather than 20 s of it.
    bool picturesToTheEnd = false;
    // A download cut off: the share of its bytes kept, its index in front; 1 keeps the file whole.
    double keptShare = 1;
};

// The table: MP4 claiming eight times and a fifth of its length (mvhd, tkhd and mdhd edited), Matroska
// claiming a fifth (its Duration edited), MP4, Matroska, AVI and WebM as made, and MP4 and MOV cut at 60 %
// of their bytes, their pictures to the end or not.
const std::vector<LengthFile>& files();
// The file of the table, made with all the others on first asking, into a folder that lasts as long as the
// program; throws std::runtime_error when ffmpeg fails or a header is not where it should be.
std::filesystem::path made(const LengthFile& file);

} // namespace LengthFiles
