#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace FramewrightCore {

// The technical facts known about one media file; an absent field is one the probe did not learn.
// Only the first video track and the first audio track are described.
struct MediaMetadata {
    // Seconds on the player's clock, until the sound or the last picture ends, whichever is later.
    std::optional<double> duration;
    // First video track's frame rate; absent where its pictures stand still (stillPictureTimes).
    std::optional<double> fps;
    std::optional<std::int32_t> videoTimescale; // video time base denominator (30000 for 1001/30000)
    std::optional<int> width;                   // pixels as displayed (after rotation)
    std::optional<int> height;
    std::optional<std::string> videoCodec; // display name, see videoCodecName
    std::optional<double> sampleRate;      // first audio track
    std::optional<int> channels;
    std::optional<int> bitDepth;           // uncompressed audio only
    std::optional<std::string> audioCodec; // display name, see audioCodecName
    std::optional<std::string> fileName;
    std::optional<std::int64_t> fileSize; // bytes
    // Where frames are not evenly spaced (variable frame rate), each frame's time in seconds, rising,
    // as the container's index lists every frame; empty otherwise. Not written to JSON: it is the
    // file's to tell, each time it is probed.
    std::vector<double> frameTimes;
    // The first video frame's presentation time in seconds, on the file's own clock: captured and
    // broadcast files often start their picture later than zero. Not written to JSON, as frameTimes.
    std::optional<double> firstFrameTime;
    // Where the first video track ends (its last picture's time and length), on the file's own clock, as
    // the container states it, or where it only estimates it (transport and program streams), as the
    // file's own last pictures give it: the sound may run on past it, or end before it. Not written to
    // JSON, as frameTimes.
    std::optional<double> videoEnd;
    // Where the first video track's pictures stand still while the sound goes on (one a second or slower:
    // no rate to time on), each picture's time in seconds on the file's own clock, rising; empty otherwise.
    // Not written to JSON, as frameTimes.
    std::vector<double> stillPictureTimes;

    bool operator==(const MediaMetadata&) const = default;

    // Probes a local file with FFmpeg. Never fails: a file FFmpeg cannot read, or a missing one,
    // gives a record with only fileName (and fileSize when the file exists). Blocks while it reads;
    // safe to call on any thread, several at once.
    static MediaMetadata load(const std::filesystem::path& path);

    // Display names of codec four-character codes (first character in the most significant byte):
    // "H.264", "ProRes 422 HQ", "AAC", "PCM", ...; any other code shows as its ASCII text trimmed of
    // spaces and tabs, or "?" when a byte is not ASCII.
    static std::string videoCodecName(std::uint32_t code);
    static std::string audioCodecName(std::uint32_t code);
};

// Every present field under its own name, in declaration order; absent fields are left out.
void to_json(nlohmann::ordered_json& json, const MediaMetadata& metadata);
// Any subset of the keys; null reads as absent; a wrong type throws Platform::Json::DecodeError.
void from_json(const nlohmann::json& json, MediaMetadata& metadata);

} // namespace FramewrightCore
