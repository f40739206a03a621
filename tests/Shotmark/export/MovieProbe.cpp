/*
 * Asks the ffmpeg command line tools what a movie holds, so that a test can compare an exported
 * file with a reading other than the exporter's own. ffprobe's JSON gives streams, times and
 * packets, and ffmpeg then writes every picture as raw RGB to a temporary file, which is cut into
 * images and matched to the listed times by position. Picture times are moved to the player's
 * clock, while stream starts count from the movie's start. forEachPicture() goes another way,
 * through the project's own VideoFrameReader, and hands out pictures one by one. Failures are
 * reported as gtest failures of the running test.
 */
#include "MovieProbe.h"

#include "Shotmark/analysis/VideoFrameReader.h"

#include "tests/FramewrightPlayer/PlayerView.h"
#include "tests/support/TempDir.h"

#include <QFile>
#include <QProcess>

#include <algorithm>

#include <gtest/gtest.h>

namespace ExportTest {

namespace {

QString pathOf(const std::filesystem::path& file) {
    return QString::fromStdString(file.string());
}

nlohmann::json ffprobe(const QStringList& arguments) {
    QProcess process;
    process.start("ffprobe", QStringList{"-v", "error", "-of", "json"} + arguments);
    // Waits at most two minutes. QProcess gathers both output pipes while it waits, so a long
    // listing can't block ffprobe on a full pipe.
    process.waitForFinished(120000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // With exceptions turned off, text that is not JSON gives nlohmann's discarded value instead
    // of a throw from the parser.
    return nlohmann::json::parse(process.readAllStandardOutput().toStdString(), nullptr, false);
}

// A section that ffprobe left out reads as an empty array, so the callers' loops simply don't run.
nlohmann::json entries(const nlohmann::json& listed, const char* section) {
    return listed.value(section, nlohmann::json::array());
}

// ffprobe writes times as strings, hence the stod. A movie without a start time counts as starting
// at 0.
double startOf(const nlohmann::json& listed) {
    return std::stod(listed.value("format", nlohmann::json::object()).value("start_time", "0"));
}

// The index of the first stream of `type`; none where there is none.
std::optional<int> firstStream(const nlohmann::json& listed, const char* type) {
    // The index is the one in the whole file, not among streams of its type, because frames and
    // packets name their stream that way: with sound first and video second, the video is 1.
    for (const auto& stream : entries(listed, "streams"))
        if (stream.value("codec_type", "") == type) return stream.value("index", -1);
    return std::nullopt;
}

// The pictures' images, from the raw RGB of `pixels`, as many as both hold.
void fillImages(ShownMovie& shown, const QSize& size, const QByteArray& pixels,
                const std::filesystem::path& movie) {
    // rgb24 has three bytes a pixel and no padding between rows, so a 16 x 16 picture takes 768
    // bytes.
    const qsizetype bytes = static_cast<qsizetype>(size.width()) * size.height() * 3;
    EXPECT_EQ(static_cast<qsizetype>(shown.pictures.size()) * bytes, pixels.size()) << movie;
    // An unknown size gives 0 bytes a picture and must not be divided by. A difference in count
    // has already been reported above; the shorter side then keeps the reads inside the data.
    const auto count =
        std::min(static_cast<qsizetype>(shown.pictures.size()), bytes > 0 ? pixels.size() / bytes : 0);
    shown.pictures.resize(static_cast<std::size_t>(count));
    for (qsizetype index = 0; index < count; ++index) {
        const auto* data = reinterpret_cast<const uchar*>(pixels.constData() + index * bytes);
        // The row length is given because QImage otherwise expects rows padded to four bytes: a
        // picture 5 wide has rows of 15 bytes, not 16. The copy is needed since a QImage made over
        // foreign memory doesn't own it, and `pixels` goes when the caller is done.
        shown.pictures[static_cast<std::size_t>(index)].image =
            QImage(data, size.width(), size.height(), size.width() * 3, QImage::Format_RGB888).copy();
    }
}

} // namespace

ShownMovie listWithFfprobe(const std::filesystem::path& movie) {
    const auto listed = ffprobe({"-show_entries",
                                 "stream=index,codec_type,width,height,start_time:format=start_time:"
                                 "frame=stream_index,best_effort_timestamp_time",
                                 pathOf(movie)});
    ShownMovie shown;
    for (const auto& stream : entries(listed, "streams")) {
        // A stream that starts at 1.5 in a movie that starts at 1.4 starts 0.1 in.
        const double start = std::stod(stream.value("start_time", "0")) - startOf(listed);
        const std::string type = stream.value("codec_type", "");
        // Tests whether a start was stored, not its value, so a first stream that starts at 0 is
        // not replaced by a later one.
        if (type == "video" && !shown.starts.video) {
            shown.starts.video = start;
            shown.size = QSize(stream.value("width", 0), stream.value("height", 0));
        }
        if (type == "audio" && !shown.starts.audio) shown.starts.audio = start;
    }
    const auto video = firstStream(listed, "video");
    if (!video) return shown;
    // On the player's clock: ffprobe's times less where libmpv itself counts from.
    const double origin = PlayerView::of(movie).origin;
    for (const auto& frame : entries(listed, "frames")) {
        // The listing mixes the frames of all streams, sound included.
        if (frame.value("stream_index", -1) != *video) continue;
        // A picture without a time is still listed, at 0 and marked as such: images are matched to
        // pictures by position, and leaving one out would shift all that follow.
        const bool timed = frame.contains("best_effort_timestamp_time");
        shown.pictures.push_back(
            {timed ? std::stod(frame.value("best_effort_timestamp_time", "0")) - origin : 0, QImage(),
             timed});
    }
    return shown;
}

std::vector<ShownMovie> decodeEachWithFfmpeg(const std::vector<Decoding>& movies) {
    // Holds the raw files until they are read back below.
    const TestSupport::TempDir folder;
    QStringList inputs;
    std::vector<FfmpegOutput> outputs;
    std::vector<ShownMovie> shown;
    std::vector<QSize> sizes;
    for (const Decoding& decoding : movies) {
        // A listing passed in saves a run of ffprobe; it must stay alive until this call returns.
        shown.push_back(decoding.listed ? *decoding.listed : listWithFfprobe(decoding.movie));
        const QSize size = decoding.size.value_or(shown.back().size);
        sizes.push_back(size);
        inputs << "-i" << pathOf(decoding.movie);
        // Each movie adds one input and one output, so the number of outputs so far is also this
        // movie's input number: the third gets "2:v:0" and "2.rgb". Passthrough keeps ffmpeg from
        // repeating or dropping pictures to reach a steady rate, which would break the match with
        // the listing.
        QStringList options{"-map", QString("%1:v:0").arg(outputs.size()), "-fps_mode", "passthrough"};
        // The picture shrinks or grows to fit, then is centred by the -1 offsets: 640 x 360 into
        // 320 x 320 becomes 320 x 180 with 70 black rows above and below.
        if (decoding.size)
            options << "-vf"
                    << QString("scale=%1:%2:force_original_aspect_ratio=decrease,pad=%1:%2:-1:-1")
                           .arg(size.width())
                           .arg(size.height());
        // Raw video has no header, so the reader has to know the size, which is why `sizes` is
        // kept beside the outputs.
        options += QStringList{"-f", "rawvideo", "-pix_fmt", "rgb24"};
        outputs.push_back({options, folder / (std::to_string(outputs.size()) + ".rgb")});
    }
    makeWithFfmpeg(inputs, outputs);
    for (std::size_t index = 0; index < movies.size(); ++index) {
        QFile pixels(pathOf(outputs[index].file));
        EXPECT_TRUE(pixels.open(QIODevice::ReadOnly)) << movies[index].movie;
        fillImages(shown[index], sizes[index], pixels.readAll(), movies[index].movie);
    }
    return shown;
}

std::vector<DecodedPicture> decodeWithFfmpeg(const std::filesystem::path& movie, std::optional<QSize> size) {
    return decodeEachWithFfmpeg({{movie, size}}).front().pictures;
}

void makeWithFfmpeg(const QStringList& inputs, const std::vector<FfmpegOutput>& outputs) {
    // Each decoder, filter and encoder on one thread: these short movies cost more in threads started than
    // they would gain.
    QStringList arguments{"-v", "error", "-y", "-filter_threads", "1"};
    for (const QString& argument : inputs) {
        // ffmpeg applies an option to the next file named after it, so the thread count must come
        // before each "-i" to reach that input's decoder.
        if (argument == "-i") arguments += QStringList{"-threads", "1"};
        arguments << argument;
    }
    for (const FfmpegOutput& output : outputs)
        arguments += QStringList{"-threads", "1"} + output.options + QStringList{pathOf(output.file)};
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", arguments);
    ffmpeg.waitForFinished(120000);
    // A failed run leaves this function only; the caller goes on.
    ASSERT_EQ(ffmpeg.exitCode(), 0) << ffmpeg.readAllStandardError().toStdString();
}

ProbedMovie probe(const std::filesystem::path& movie) {
    ProbedMovie probed;
    // Counting frames makes ffprobe decode the movie, and only then does a stream carry
    // "nb_read_frames".
    const auto listed = ffprobe(
        {"-count_frames", "-show_streams", "-show_entries", "packet=stream_index,duration", pathOf(movie)});
    for (const auto& stream : entries(listed, "streams")) {
        if (stream.value("codec_type", "") == "video") probed.video = stream;
        if (stream.value("codec_type", "") == "audio") probed.audio = stream;
    }
    const auto video = firstStream(listed, "video");
    // Durations are in ticks of the stream's time base, not seconds; -1 stands for a packet that
    // has none.
    for (const auto& packet : entries(listed, "packets"))
        if (video && packet.value("stream_index", -1) == *video)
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
        // The image lies over the reader's memory without a copy, so a visitor that wants it after
        // its call must copy it. BGRA in memory is QImage's ARGB32 on a little-endian machine.
        visit(index, QImage(image.data, image.width, image.height, image.stride, QImage::Format_ARGB32));
    }
}

} // namespace ExportTest
