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

// What ffprobe says of a movie: its streams (frames counted) and its video packets.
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
// Every picture of the movie's first video stream, in order, decoded by ffmpeg itself: at the stream's
// size, or each one scaled whole into `size` at its shape, between black bars.
std::vector<DecodedPicture> decodeWithFfmpeg(const std::filesystem::path& movie,
                                             std::optional<QSize> size = std::nullopt);
// Runs the ffmpeg command line with `arguments` (its inputs and options) to write `output`.
void makeWithFfmpeg(const QStringList& arguments, const std::filesystem::path& output);
// When the first sound and the first picture start, from the movie's start; none where there is none.
struct StreamStarts {
    std::optional<double> video;
    std::optional<double> audio;
};
StreamStarts streamStarts(const std::filesystem::path& movie);
// Every picture of the movie's video, decoded to premultiplied ARGB, in order.
void forEachPicture(const std::filesystem::path& movie,
                    const std::function<void(int index, const QImage&)>& visit);

} // namespace ExportTest
