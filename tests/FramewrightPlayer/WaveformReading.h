#pragma once

#include <filesystem>
#include <vector>

// The waveform of a file as the waveform lane gets it, and where its beeps rise in it.
namespace WaveformReading {

struct Waveform {
    double duration = -1;
    std::vector<float> levels;
};

// Made afresh, without a cache, at 100 levels a second.
Waveform of(const std::filesystem::path& file);

// Where the levels rise past half the loudest, in seconds, one rise a beep (fine buckets follow the tone's
// own waves, so a rise within half a second of the one before is the same beep).
std::vector<double> risesOf(const Waveform& waveform);

} // namespace WaveformReading
