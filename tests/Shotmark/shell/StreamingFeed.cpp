#include "tests/Shotmark/shell/StreamingFeed.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string_view>

namespace ShellTesting {

namespace {

// How long the reader must take nothing before the stream counts as stalled.
constexpr int stallMilliseconds = 1000;
// How often the thread looks whether the feed is going away.
constexpr int watchMilliseconds = 100;

bool readRequestHead(int connection) {
    std::string received;
    char buffer[4096];
    while (received.find("\r\n\r\n") == std::string::npos) {
        const auto count = ::recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) return false;
        received.append(buffer, static_cast<std::size_t>(count));
    }
    return true;
}

} // namespace

StreamingFeed::StreamingFeed(std::size_t total) : total_(total) {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener_, 1) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("no loopback listener");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
}

StreamingFeed::~StreamingFeed() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    thread_.join();
    ::close(listener_);
}

std::string StreamingFeed::address() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/feed.json";
}

bool StreamingFeed::requested() const {
    std::lock_guard lock(mutex_);
    return stage_ != Stage::waiting;
}

void StreamingFeed::waitUntilStalledOrSent() {
    std::unique_lock lock(mutex_);
    progressed_.wait(lock, [this] { return stage_ == Stage::stalled || stage_ == Stage::closed; });
}

std::size_t StreamingFeed::sentWhenClosed() {
    std::unique_lock lock(mutex_);
    progressed_.wait(lock, [this] { return stage_ == Stage::closed; });
    return sent_;
}

bool StreamingFeed::stopping() const {
    std::lock_guard lock(mutex_);
    return stopping_;
}

void StreamingFeed::reach(Stage stage) {
    {
        std::lock_guard lock(mutex_);
        stage_ = stage;
    }
    progressed_.notify_all();
}

void StreamingFeed::serve() {
    pollfd listening{listener_, POLLIN, 0};
    while (!stopping() && ::poll(&listening, 1, watchMilliseconds) <= 0) {
    }
    const int connection = stopping() ? -1 : ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection >= 0 && readRequestHead(connection)) stream(connection);
    if (connection >= 0) ::close(connection);
    reach(Stage::closed);
}

// A small send buffer keeps the kernel's share of what is in flight small; what the reader's side
// holds beyond it is what its own buffers took.
void StreamingFeed::stream(int connection) {
    reach(Stage::requested);
    const int sendBuffer = 64 * 1024;
    ::setsockopt(connection, SOL_SOCKET, SO_SNDBUF, &sendBuffer, sizeof sendBuffer);
    const std::string head =
        "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n";
    const std::string chunk = "10000\r\n" + std::string(0x10000, ' ') + "\r\n";
    std::string_view pending = head;
    std::size_t sent = 0;
    while (sent < total_ && !stopping()) {
        pollfd writable{connection, POLLOUT, 0};
        if (::poll(&writable, 1, stallMilliseconds) == 0) {
            reach(Stage::stalled);
            continue;
        }
        if (pending.empty()) pending = chunk;
        const auto count = ::send(connection, pending.data(), pending.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (count <= 0) break; // the reader hung up
        pending.remove_prefix(static_cast<std::size_t>(count));
        sent += static_cast<std::size_t>(count);
    }
    std::lock_guard lock(mutex_);
    sent_ = sent;
}

} // namespace ShellTesting
