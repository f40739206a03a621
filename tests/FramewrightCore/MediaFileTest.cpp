#include "FramewrightCore/MediaFile.h"
#include "FramewrightCore/FfmpegOwners.h"

#include "tests/support/FfmpegCheck.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestMedia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <map>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using FramewrightCore::MediaFile;

namespace {

// Accepts connections on 127.0.0.1 and closes them at once, counting them.
class LoopbackListener {
public:
    LoopbackListener() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(socket_, 4) != 0 ||
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen on the loopback interface");
        port_ = ntohs(address.sin_port);
        thread_ = std::jthread([this](std::stop_token stop) { serve(stop); });
    }
    ~LoopbackListener() {
        thread_.request_stop();
        thread_.join();
        ::close(socket_);
    }
    int port() const { return port_; }
    int visits() const { return visits_; }

private:
    void serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd waiting{socket_, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) continue;
            const int connection = ::accept(socket_, nullptr, nullptr);
            if (connection >= 0) {
                ++visits_;
                ::close(connection);
            }
        }
    }

    int socket_;
    int port_ = 0;
    std::atomic<int> visits_{0};
    std::jthread thread_;
};

// Closes the output file and frees the container however writing ends.
struct MuxerClose {
    void operator()(AVFormatContext* context) const {
        avio_closep(&context->pb);
        avformat_free_context(context);
    }
};

// `from` copied packet for packet into `to` with its index in front, as a file made to play while it
// downloads has it.
void remuxWithTheIndexInFront(const std::filesystem::path& from, const std::filesystem::path& to) {
    const auto source = MediaFile::open(from);
    if (!source) throw std::runtime_error("cannot open " + from.string());
    AVFormatContext* raw = nullptr;
    TestMedia::checkFfmpeg(avformat_alloc_output_context2(&raw, nullptr, nullptr, to.c_str()), "a muxer");
    const std::unique_ptr<AVFormatContext, MuxerClose> muxer(raw);
    for (unsigned index = 0; index < source->context()->nb_streams; ++index) {
        AVStream* stream = TestMedia::checkNotNull(avformat_new_stream(muxer.get(), nullptr), "a stream");
        TestMedia::checkFfmpeg(
            avcodec_parameters_copy(stream->codecpar, source->context()->streams[index]->codecpar),
            "the stream's parameters");
        stream->time_base = source->context()->streams[index]->time_base;
    }
    TestMedia::checkFfmpeg(avio_open(&muxer->pb, to.c_str(), AVIO_FLAG_WRITE), "creating " + to.string());
    AVDictionary* options = nullptr;
    av_dict_set(&options, "movflags", "+faststart", 0);
    const int written = avformat_write_header(muxer.get(), &options);
    av_dict_free(&options);
    TestMedia::checkFfmpeg(written, "the header");
    FramewrightCore::PacketPointer packet(av_packet_alloc());
    while (av_read_frame(source->context(), packet.get()) >= 0) {
        av_packet_rescale_ts(packet.get(), source->context()->streams[packet->stream_index]->time_base,
                             muxer->streams[packet->stream_index]->time_base);
        TestMedia::checkFfmpeg(av_interleaved_write_frame(muxer.get(), packet.get()), "a packet");
    }
    TestMedia::checkFfmpeg(av_write_trailer(muxer.get()), "the trailer");
}

// Where each stream of a whole file ends for a reader of its first `kept` bytes: reading from the start, the
// packets before the first one whose bytes lie past them.
std::map<AVMediaType, double> endsWithin(const std::filesystem::path& whole, std::uintmax_t kept) {
    const auto media = MediaFile::open(whole, MediaFile::Use::describing);
    if (!media) throw std::runtime_error("cannot open " + whole.string());
    std::map<AVMediaType, double> ends;
    FramewrightCore::PacketPointer packet(av_packet_alloc());
    while (av_read_frame(media->context(), packet.get()) >= 0 &&
           static_cast<std::uintmax_t>(packet->pos + packet->size) <= kept) {
        const AVStream& stream = *media->context()->streams[packet->stream_index];
        double& end = ends[stream.codecpar->codec_type];
        end = std::max(end, static_cast<double>(packet->pts + packet->duration) * av_q2d(stream.time_base));
        av_packet_unref(packet.get());
    }
    return ends;
}

} // namespace

TEST(MediaFileTest, OpensLocalFilesByTheirCanonicalPath) {
    TestSupport::TempDir dir;
    const auto media = dir / "a.wav";
    TestMedia::writeMedia(media, {.audioTracks = {{.sampleRate = 8000,
                                                   .channels = 1,
                                                   .durationSeconds = 1,
                                                   .codec = TestMedia::AudioCodec::PCM16}}});
    std::filesystem::create_directory(dir / "sub");
    const auto input = MediaFile::open(dir / "sub" / ".." / "a.wav");
    ASSERT_TRUE(input.ok());
    EXPECT_EQ(input->path(), std::filesystem::canonical(media));
    EXPECT_NEAR(input->duration(), 1.0, 0.01);
}

TEST(MediaFileTest, TakesAUrlAsALocalPathAndNothingElse) {
    // A listener on the loopback interface notes any visit.
    LoopbackListener listener;
    const std::string url = "http://127.0.0.1:" + std::to_string(listener.port()) + "/movie.mp4";
    EXPECT_FALSE(MediaFile::open(url).ok());
    EXPECT_EQ(listener.visits(), 0);
    // Only regular files: a folder is refused before FFmpeg sees it.
    TestSupport::TempDir dir;
    EXPECT_FALSE(MediaFile::open(dir.path()).ok());
}

// A playlist or script that names another file used to be opened through it, as if it were media.
TEST(MediaFileTest, PlaylistsThatNameOtherFilesAreRefused) {
    TestSupport::TempDir dir;
    TestMedia::writeMedia(dir / "real.mp4", {.video = TestMedia::VideoSpec{.frameCount = 5}});
    ASSERT_TRUE(MediaFile::open(dir / "real.mp4").ok());
    const std::pair<const char*, const char*> playlists[] = {
        {"concat.mp4", "ffconcat version 1.0\nfile 'real.mp4'\n"},
        {"list.m3u8", "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n#EXTINF:0.2,\nreal.mp4\n#EXT-X-ENDLIST\n"},
        {"hidden.mov", "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:0.2,\nreal.mp4\n#EXT-X-ENDLIST\n"},
    };
    for (const auto& [name, text] : playlists) {
        const auto opened = MediaFile::open(dir.write(name, text));
        ASSERT_FALSE(opened.ok()) << name;
        EXPECT_EQ(opened.error().key, "error.mediaUnreadable") << name;
    }
}

// A download cut off at 60 % of its bytes, its index in front, still lists every packet: it ends where a
// reader of its bytes from the start stops, whether its pictures run to the end or stop before the sound.
TEST(MediaFileTest, ADownloadCutOffEndsWhereItsBytesDo) {
    const std::pair<const char*, int> shapes[] = {{"to-the-end.mp4", 100}, {"before-the-sound.mov", 40}};
    TestSupport::TempDir dir;
    for (const auto& [name, frames] : shapes) {
        SCOPED_TRACE(name);
        const auto made = dir / (std::string("made-") + name);
        TestMedia::writeMedia(made, {.video = TestMedia::VideoSpec{.frameCount = frames},
                                     .audioTracks = {{.durationSeconds = 4, .tones = {{0, 4}}}}});
        const auto whole = dir / (std::string("whole-") + name);
        remuxWithTheIndexInFront(made, whole);
        const auto cut = dir / name;
        std::filesystem::copy_file(whole, cut);
        std::filesystem::resize_file(cut, std::filesystem::file_size(whole) * 6 / 10);

        auto ends = endsWithin(whole, std::filesystem::file_size(cut));
        ASSERT_LT(std::max(ends[AVMEDIA_TYPE_VIDEO], ends[AVMEDIA_TYPE_AUDIO]), 3.0) << "the cut lies inside";
        const auto media = MediaFile::open(cut);
        ASSERT_TRUE(media.ok());
        ASSERT_TRUE(media->packetEnds());
        EXPECT_NEAR(media->packetEnds()->pictures.value_or(0), ends[AVMEDIA_TYPE_VIDEO], 1e-3);
        EXPECT_NEAR(media->packetEnds()->sound.value_or(0), ends[AVMEDIA_TYPE_AUDIO], 1e-3);
        EXPECT_NEAR(media->duration(), std::max(ends[AVMEDIA_TYPE_VIDEO], ends[AVMEDIA_TYPE_AUDIO]), 1e-3);
    }
}
