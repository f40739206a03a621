#pragma once

#include <nlohmann/json.hpp>

#include <QImage>
#include <QSize>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace ExportTest {

// What ffprobe says of a movie, from one run of it: its streams (frames counted) and its video packets.
struct ProbedMovie {
    nlohmann::json video;
    nlohmann::json audio; // null when the movie is silent
    std::vector<std::int64_t> videoPacketDurations;
};

ProbedMovie probe(const std::filesystem::path& movie);

// A picture as the ffmpeg tools decode it: when the player shows it (ffprobe's time less libmpv's own
// demuxer-start-time; `timed` false where ffprobe gives it none), and what.
struct DecodedPicture {
    double time = 0;
    QImage image;
    bool timed = true;
};
// When the first sound and the first picture start, from the movie's start; none where there is none.
struct StreamStarts {
    std::optional<double> video;
    std::optional<double> audio;
};
// A movie as the ffmpeg tools show it: its first video stream's size and pictures, and when its streams
// start.
struct ShownMovie {
    QSize size;
    std::vector<DecodedPicture> pictures;
    StreamStarts starts;
};
// The movie as one run of ffprobe lists it: its pictures' times, without their images.
ShownMovie listWithFfprobe(const std::filesystem::path& movie);
// A movie to decode: at its stream's size, or each picture scaled whole into `size` at its shape, between
// black bars; listed by ffprobe unless `listed` holds what it listed.
struct Decoding {
    std::filesystem::path movie;
    std::optional<QSize> size{};
    const ShownMovie* listed = nullptr;
};
// Every picture of each movie's first video stream, in order, listed by ffprobe and decoded by ffmpeg
// itself, all movies in one run of it (each run costs more to start than these short movies to decode).
std::vector<ShownMovie> decodeEachWithFfmpeg(const std::vector<Decoding>& movies);
// The pictures of one movie so.
std::vector<DecodedPicture> decodeWithFfmpeg(const std::filesystem::path& movie,
                                             std::optional<QSize> size = std::nullopt);
// One output of an ffmpeg run: its options, then its file.
struct FfmpegOutput {
    QStringList options;
    std::filesystem::path file;
};
// Runs the ffmpeg command line once, from `inputs` (with their options) to every output, on one thread.
void makeWithFfmpeg(const QStringList& inputs, const std::vector<FfmpegOutput>& outputs);
// Every picture of the movie's video, decoded to premultiplied ARGB, in order.
void forEachPicture(const std::filesystem::path& movie,
                    const std::function<void(int index, const QImage&)>& visit);

} // namespace ExportTest
