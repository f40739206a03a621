/*
 * Serves queued HTTP responses on a loopback port and records the requests it receives, so network
 * code can be tested without a real host. The constructor opens the listener and starts one
 * thread; that thread accepts a connection, reads one request, stores it, sends the next queued
 * response and closes. A mutex guards the queue and the recorded requests, which the test thread
 * and the server thread share. A pipe wakes the thread when the server is destroyed. Queue a
 * response before the client asks, or it gets a 500.
 */
#include "tests/Shotmark/ai/support/FakeHttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace AITestSupport {

namespace {

std::string lowerCase(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Returns a bound socket that does not listen yet. Port 0 lets the system choose a free port, so
// tests running side by side do not collide; boundPort() reads back which one it was.
int loopbackSocket() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("bind failed");
    return fd;
}

std::uint16_t boundPort(int fd) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

void sendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes, hence the loop. MSG_NOSIGNAL keeps a client
        // that hung up from killing the test process with SIGPIPE.
        const auto sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

// Reads until the head is complete and then the body that Content-Length announces.
bool readRequest(int fd, std::string& head, std::string& body) {
    std::string received;
    char buffer[4096];
    std::size_t headEnd = std::string::npos;
    std::size_t bodyLength = 0;
    for (;;) {
        if (headEnd == std::string::npos) {
            headEnd = received.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                head = received.substr(0, headEnd);
                // Header names are case-insensitive. Lowering the case keeps the length, so a
                // position found here also holds in head.
                const auto lower = lowerCase(head);
                if (auto at = lower.find("\r\ncontent-length:"); at != std::string::npos) {
                    // 17 is the length of the searched text, line break and colon included; stoul
                    // skips the space before the number.
                    bodyLength = std::stoul(head.substr(at + 17));
                }
            }
        }
        // The 4 stands for the blank line's "\r\n\r\n". Without a Content-Length the body length
        // stays 0 and the request is complete once the head is.
        if (headEnd != std::string::npos && received.size() >= headEnd + 4 + bodyLength) {
            body = received.substr(headEnd + 4, bodyLength);
            return true;
        }
        const auto count = ::recv(fd, buffer, sizeof buffer, 0);
        if (count <= 0) return false;
        received.append(buffer, static_cast<std::size_t>(count));
    }
}

FakeHttpServer::Request parseRequest(const std::string& head, std::string body) {
    FakeHttpServer::Request request;
    request.body = std::move(body);
    std::size_t lineStart = 0;
    bool first = true;
    // The last line has no line break, so its end is the end of head, and adding 2 then moves
    // lineStart past the size and ends the loop. For "GET / HTTP/1.1\r\nHost: x" the lines start
    // at 0 and 16, and the next start, 25, exceeds 23.
    while (lineStart <= head.size()) {
        auto lineEnd = head.find("\r\n", lineStart);
        if (lineEnd == std::string::npos) lineEnd = head.size();
        const std::string line = head.substr(lineStart, lineEnd - lineStart);
        if (first) {
            const auto space1 = line.find(' ');
            const auto space2 = line.rfind(' ');
            request.method = line.substr(0, space1);
            request.target = line.substr(space1 + 1, space2 - space1 - 1);
            request.version = line.substr(space2 + 1);
            first = false;
        } else if (auto colon = line.find(':'); colon != std::string::npos) {
            request.headers.emplace_back(lowerCase(line.substr(0, colon)),
                                         std::string(trimmed(line.substr(colon + 1))));
        }
        lineStart = lineEnd + 2;
    }
    return request;
}

std::string reasonPhrase(int status) {
    return status >= 200 && status < 300 ? "OK" : "Status";
}

std::string encode(const FakeHttpServer::Response& response) {
    // Raw bytes replace the whole reply, so a test can send one that is not well-formed HTTP;
    // status, headers and body are then ignored.
    if (!response.raw.empty()) return response.raw;
    std::string bytes =
        "HTTP/1.1 " + std::to_string(response.status) + " " + reasonPhrase(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers)
        bytes += name + ": " + value + "\r\n";
    bytes += "Content-Length: " + std::to_string(response.body.size()) + "\r\nConnection: close\r\n\r\n";
    return bytes + response.body;
}

} // namespace

// Returns the first match or null. The pointer refers into this Request and is valid only as long
// as it is.
const std::string* FakeHttpServer::Request::header(std::string_view lowerCaseName) const {
    for (const auto& [name, value] : headers) {
        if (name == lowerCaseName) return &value;
    }
    return nullptr;
}

FakeHttpServer::FakeHttpServer() {
    listener_ = loopbackSocket();
    port_ = boundPort(listener_);
    if (::listen(listener_, 16) != 0) throw std::runtime_error("listen failed");
    int wake[2];
    if (::pipe2(wake, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
    // Started last, because serve() uses the listener and the pipe at once.
    thread_ = std::thread([this] { serve(); });
}

// The byte makes poll() return in serve(). The join must come before the descriptors are closed,
// since the thread still uses them until then.
FakeHttpServer::~FakeHttpServer() {
    (void)::write(wakeWrite_, "x", 1);
    thread_.join();
    ::close(listener_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
}

std::string FakeHttpServer::baseURL() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

void FakeHttpServer::enqueue(Response response) {
    std::lock_guard lock(mutex_);
    responses_.push_back(std::move(response));
}

void FakeHttpServer::enqueue(int status, std::string body) {
    enqueue(Response{status, std::move(body), {}, {}});
}

std::vector<FakeHttpServer::Request> FakeHttpServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Gives a port with no listener, for testing refused connections. It holds only until another
// program takes the port.
std::uint16_t FakeHttpServer::closedPort() {
    const int fd = loopbackSocket();
    const auto port = boundPort(fd);
    ::close(fd);
    return port;
}

FakeHttpServer::Response FakeHttpServer::nextResponse() {
    std::lock_guard lock(mutex_);
    if (responses_.empty()) return Response{500, "no response queued", {}, {}};
    auto response = std::move(responses_.front());
    responses_.pop_front();
    return response;
}

void FakeHttpServer::serve() {
    for (;;) {
        pollfd watched[2] = {{listener_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        if (::poll(watched, 2, -1) < 0) continue;
        // Checked before the listener, so shutdown wins over a client that is still waiting.
        if (watched[1].revents != 0) return;
        const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        // Connections are answered one at a time, so queued responses go out in the order the
        // connections are accepted.
        answer(connection);
        ::close(connection);
    }
}

void FakeHttpServer::answer(int connection) {
    std::string head;
    std::string body;
    // A client that leaves before its request is complete is not recorded and uses up no response.
    if (!readRequest(connection, head, body)) return;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the reply goes out, so a test that has its reply will find the request
        // in requests().
        requests_.push_back(parseRequest(head, std::move(body)));
    }
    sendAll(connection, encode(nextResponse()));
    ::shutdown(connection, SHUT_WR);
}

} // namespace AITestSupport
