#include "MovieProbe.h"

#include "Shotmark/analysis/VideoFrameReader.h"

#include <QProcess>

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

} // namespace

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
