#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace AITestSupport {

// A tiny HTTP/1.1 server on 127.0.0.1 for tests: records every request and answers each with the
// next queued response (one request per connection).
class FakeHttpServer {
public:
    struct Request {
        std::string method;
        std::string target;
        std::string version;
        std::vector<std::pair<std::string, std::string>> headers; // names in lower case
        std::string body;

        // The value of a header field, or nullptr.
        const std::string* header(std::string_view lowerCaseName) const;
    };

    struct Response {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        // When set, these exact bytes are sent instead (broken or cut replies).
        std::string raw;
    };

    FakeHttpServer();
    ~FakeHttpServer();
    FakeHttpServer(const FakeHttpServer&) = delete;
    FakeHttpServer& operator=(const FakeHttpServer&) = delete;

    std::uint16_t port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string baseURL() const;

    // Answers for the coming requests, in order; with none queued the server answers 500.
    void enqueue(Response response);
    void enqueue(int status, std::string body);
    std::vector<Request> requests() const;

    // A port on 127.0.0.1 that nothing listens on.
    static std::uint16_t closedPort();

private:
    void serve();
    void answer(int connection);
    Response nextResponse();

    int listener_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::uint16_t port_ = 0;
    mutable std::mutex mutex_;
    std::deque<Response> responses_;
    std::vector<Request> requests_;
    std::thread thread_;
};

} // namespace AITestSupport
