#include "FramewrightCore/MediaFile.h"

#include "tests/support/TempDir.h"
#include "tests/support/TestMedia.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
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
