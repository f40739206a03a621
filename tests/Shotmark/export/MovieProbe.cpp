#include "MovieProbe.h"

#include "Shotmark/analysis/VideoFrameReader.h"

#include "tests/FramewrightPlayer/PlayerView.h"

#include <QProcess>

#include <algorithm>

#include <gtest/gtest.h>

namespace ExportTest {

namespace {

nlohmann::json ffprobe(const QStringList& arguments) {
    QProcess process;
    process.start("ffprobe", QStringList{"-v", "error", "-of", "json"} + arguments);
    process.waitForFinished(120000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return nlohmann::json::parse(process.readAllStandardOutput().toStdString(), nullptr, false);
}

double startOf(const nlohmann::json& entries) {
    return std::stod(entries.value("format", nlohmann::json::object()).value("start_time", "0"));
}

} // namespace

std::vector<DecodedPicture> decodeWithFfmpeg(const std::filesystem::path& movie, std::optional<QSize> size) {
    const QString path = QString::fromStdString(movie.string());
    const auto listed = ffprobe({"-select_streams", "v:0", "-show_entries",
                                 "stream=width,height:frame=best_effort_timestamp_time", path});
    // On the player's clock: ffprobe's times less where libmpv itself counts from.
    const double origin = PlayerView::of(movie).origin;
    const auto& stream = listed.at("streams").at(0);
    const int width = size ? size->width() : stream.value("width", 0);
    const int height = size ? size->height() : stream.value("height", 0);
    QStringList arguments{"-v", "error", "-i", path, "-map", "0:v:0", "-fps_mode", "passthrough"};
    if (size)
        arguments << "-vf"
                  << QString("scale=%1:%2:force_original_aspect_ratio=decrease,pad=%1:%2:-1:-1")
                         .arg(width)
                         .arg(height);
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", arguments + QStringList{"-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
    ffmpeg.waitForFinished(120000);
    EXPECT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();
    const QByteArray pixels = ffmpeg.readAllStandardOutput();
    const qsizetype bytes = static_cast<qsizetype>(width) * height * 3;
    const auto& frames = listed.value("frames", nlohmann::json::array());
    EXPECT_EQ(static_cast<qsizetype>(frames.size()) * bytes, pixels.size()) << movie;
    std::vector<DecodedPicture> pictures;
    const auto count = std::min(static_cast<qsizetype>(frames.size()), bytes > 0 ? pixels.size() / bytes : 0);
    for (qsizetype index = 0; index < count; ++index) {
        const auto* data = reinterpret_cast<const uchar*>(pixels.constData() + index * bytes);
        const auto& frame = frames[static_cast<std::size_t>(index)];
        const bool timed = frame.contains("best_effort_timestamp_time");
        pictures.push_back({timed ? std::stod(frame.value("best_effort_timestamp_time", "0")) - origin : 0,
                            QImage(data, width, height, width * 3, QImage::Format_RGB888).copy(), timed});
    }
    return pictures;
}

void makeWithFfmpeg(const QStringList& arguments, const std::filesystem::path& output) {
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", QStringList{"-v", "error", "-y"} + arguments +
                               QStringList{QString::fromStdString(output.string())});
    ffmpeg.waitForFinished(120000);
    ASSERT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();
}

StreamStarts streamStarts(const std::filesystem::path& movie) {
    const auto listed = ffprobe({"-show_entries", "stream=codec_type,start_time:format=start_time",
                                 QString::fromStdString(movie.string())});
    StreamStarts starts;
    for (const auto& stream : listed.value("streams", nlohmann::json::array())) {
        const double start = std::stod(stream.value("start_time", "0")) - startOf(listed);
        if (stream.value("codec_type", "") == "video" && !starts.video) starts.video = start;
        if (stream.value("codec_type", "") == "audio" && !starts.audio) starts.audio = start;
    }
    return starts;
}

ProbedMovie probe(const std::filesystem::path& movie) {
    const QString path = QString::fromStdString(movie.string());
    ProbedMovie probed;
    const auto streams = ffprobe({"-count_frames", "-show_streams", path});
    for (const auto& stream : streams.value("streams", nlohmann::json::array())) {
        if (stream.value("codec_type", "") == "video") probed.video = stream;
        if (stream.value("codec_type", "") == "audio") probed.audio = stream;
    }
    const auto packets = ffprobe({"-select_streams", "v:0", "-show_entries", "packet=duration", path});
    for (const auto& packet : packets.value("packets", nlohmann::json::array()))
        probed.videoPacketDurations.push_back(packet.value("duration", std::int64_t{-1}));
    return probed;
}

void forEachPicture(const std::filesystem::path& movie,
                    const std::function<void(int, const QImage&)>& visit) {
    auto input = FramewrightCore::MediaFile::open(movie);
    ASSERT_TRUE(input);
    auto reader = Shotmark::VideoFrameReader::open(*input, {.format = AV_PIX_FMT_BGRA});
    ASSERT_TRUE(reader);
    for (int index = 0; (*reader)->advance(); ++index) {
        const auto image = (*reader)->convert();
        visit(index, QImage(image.data, image.width, image.height, image.stride, QImage::Format_ARGB32));
    }
}

} // namespace ExportTest
