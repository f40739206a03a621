#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace ShellTesting {

// A release feed on 127.0.0.1 served from a thread of its own, so that it streams on while the main
// thread is busy: its one request gets a chunked answer of `total` bytes, sent as fast as the reader
// takes them.
class StreamingFeed {
public:
    explicit StreamingFeed(std::size_t total);
    ~StreamingFeed();
    StreamingFeed(const StreamingFeed&) = delete;
    StreamingFeed& operator=(const StreamingFeed&) = delete;

    std::string address() const;
    bool requested() const;
    // Blocks the calling thread until the reader has taken nothing for a while, or all was sent.
    void waitUntilStalledOrSent();
    // Blocks until the connection is over; then the bytes that reached the reader's side.
    std::size_t sentWhenClosed();

private:
    enum class Stage { waiting, requested, stalled, closed };

    void serve();
    void stream(int connection);
    void reach(Stage stage);
    bool stopping() const;

    std::size_t total_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable progressed_;
    Stage stage_ = Stage::waiting;
    std::size_t sent_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace ShellTesting
