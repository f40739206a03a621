#pragma once

#include <filesystem>
#include <vector>

// The waveform of a file as the waveform lane gets it, made afresh at 100 levels a second.
namespace WaveformReading {

// The file's waveform is `length` seconds long, to `slack`, and rises at each of `beeps` (as ffmpeg hears
// them, from the second one, to the last 0.05 s), none missing and none past them.
void expectRisesAtBeeps(const std::filesystem::path& file, double length, double slack,
                        const std::vector<double>& beeps);

} // namespace WaveformReading
