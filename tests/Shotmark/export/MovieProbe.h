#pragma once

#include <nlohmann/json.hpp>

#include <QImage>

#include <filesystem>
#include <functional>

namespace ExportTest {

// What ffprobe says of a movie: its streams (frames counted) and its video packets.
struct ProbedMovie {
    nlohmann::json video;
    nlohmann::json audio; // null when the movie is silent
    std::vector<std::int64_t> videoPacketDurations;
};

ProbedMovie probe(const std::filesystem::path& movie);
// Every picture of the movie's video, decoded to premultiplied ARGB, in order.
void forEachPicture(const std::filesystem::path& movie,
                    const std::function<void(int index, const QImage&)>& visit);

} // namespace ExportTest
