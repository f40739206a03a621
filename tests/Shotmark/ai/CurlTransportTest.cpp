/*
 * Sends real HTTP requests through the curl transport to a local fake server and checks both
 * sides: what the server received and what the caller gets back. A test queues the server's
 * response before posting, then reads the result and, where it matters, the recorded requests. An
 * HTTP error status still counts as a successful reply; failures are kept for transfers that
 * break, are refused or cannot be decoded.
 */
#include "Shotmark/ai/CurlTransport.h"

#include "tests/Shotmark/ai/support/FakeHttpServer.h"

#include <gtest/gtest.h>

using namespace Shotmark;
using AITestSupport::FakeHttpServer;

namespace {

class CurlTransportTest : public ::testing::Test {
protected:
    HttpPost postTo(const std::string& path, std::string body = "{\"a\":1}") const {
        HttpPost post;
        post.url = server.baseURL() + path;
        post.setHeader("content-type", "application/json");
        post.setHeader("x-api-key", "secret-key");
        post.body = std::move(body);
        post.timeoutSeconds = 60;
        return post;
    }

    // The empty token can never request a stop, so only the test that passes its own token covers
    // aborting.
    Platform::Result<HttpReply, AIProviderError> perform(const HttpPost& post) const {
        return transport.post(post, {});
    }

    FakeHttpServer server;
    CurlTransport transport;
};

TEST_F(CurlTransportTest, PostsTheExactBodyAndHeadersOverHttp11) {
    server.enqueue(200, "{\"ok\":true}");
    // Escaped quotes, non-ASCII bytes and a final newline would each show up if the body were
    // trimmed or encoded again on the way.
    const std::string body = "{\"text\":\"line one\\nline two\",\"é\":\"\xE2\x9A\xA0\"}\n";
    auto reply = perform(postTo("/v1/messages", body));
    ASSERT_TRUE(reply.ok()) << reply.error().text();
    EXPECT_EQ(reply->statusCode, 200);
    EXPECT_EQ(reply->body, "{\"ok\":true}");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    const auto& request = requests.front();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/v1/messages");
    EXPECT_EQ(request.version, "HTTP/1.1");
    EXPECT_EQ(request.body, body);
    // A header that was not received is a null pointer, so presence is asserted before the value
    // is read.
    ASSERT_NE(request.header("content-type"), nullptr);
    EXPECT_EQ(*request.header("content-type"), "application/json");
    ASSERT_NE(request.header("x-api-key"), nullptr);
    EXPECT_EQ(*request.header("x-api-key"), "secret-key");
    EXPECT_EQ(request.header("expect"), nullptr);
    ASSERT_NE(request.header("user-agent"), nullptr);
    EXPECT_TRUE(request.header("user-agent")->starts_with("Shotmark/"));
}

TEST_F(CurlTransportTest, LargeBodiesArriveWhole) {
    server.enqueue(200, "{}");
    // Three million bytes cannot be expected to leave in a single write, so this covers a body
    // sent in pieces.
    const std::string body(3'000'000, 'b');
    ASSERT_TRUE(perform(postTo("/", body)).ok());
    EXPECT_EQ(server.requests().at(0).body.size(), body.size());
}

TEST_F(CurlTransportTest, RepliesKeepTheirBodyAndStatus) {
    struct Case {
        int status;
        std::string body;
    };
    // 404 and 503 must come back as replies with their status and body intact, leaving the caller
    // to judge them; 204 covers an empty body.
    const std::vector<Case> cases{
        {200, "{\"x\":1}\n"}, {204, ""}, {404, "not here"}, {503, "{\"error\":{}}"}};
    for (const auto& c : cases) {
        server.enqueue(c.status, c.body);
        auto reply = perform(postTo("/"));
        ASSERT_TRUE(reply.ok()) << c.status;
        EXPECT_EQ(reply->statusCode, c.status);
        EXPECT_EQ(reply->body, c.body);
    }
}

TEST_F(CurlTransportTest, RedirectsAreNotFollowed) {
    // The redirect points back to the same server, so following it would show up as a second
    // recorded request.
    server.enqueue(FakeHttpServer::Response{302, "", {{"Location", server.baseURL() + "/elsewhere"}}, {}});
    auto reply = perform(postTo("/start"));
    ASSERT_TRUE(reply.ok());
    EXPECT_EQ(reply->statusCode, 302);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(CurlTransportTest, ClosedPortIsANetworkErrorWithTheClientCode) {
    auto post = postTo("/");
    // The other fields stay valid, so the refused connection is the only reason to fail. libcurl
    // reports that as code 7.
    post.url = "http://127.0.0.1:" + std::to_string(FakeHttpServer::closedPort()) + "/";
    auto reply = perform(post);
    ASSERT_FALSE(reply.ok());
    EXPECT_EQ(reply.error(), AIProviderError::networkError("curl error (7): "));
}

TEST_F(CurlTransportTest, TransferCutAfterTheStatusIsANetworkError) {
    // The raw response announces 100 bytes but delivers 9, so the status arrives and the body does
    // not complete. libcurl reports code 18, and the 200 must not turn this into a success.
    server.enqueue(
        FakeHttpServer::Response{0, "", {}, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n{\"partial"});
    auto reply = perform(postTo("/"));
    ASSERT_FALSE(reply.ok());
    EXPECT_EQ(reply.error(), AIProviderError::networkError("curl error (18): "));
}

TEST_F(CurlTransportTest, ReplyThatIsNotUtf8IsADecodingError) {
    // The last byte opens a multi-byte UTF-8 sequence that nothing completes, so the reply is an
    // error despite status 200.
    server.enqueue(200, "caf\xE9");
    auto reply = perform(postTo("/"));
    ASSERT_FALSE(reply.ok());
    EXPECT_EQ(reply.error(), AIProviderError::decodingError("ai.error.unreadableBytes"));
}

TEST_F(CurlTransportTest, ReplyOverTheCapIsRefusedWithAClearError) {
    // The cap is inclusive: a body of exactly maxReplyBytes passes and one byte more is refused.
    server.enqueue(200, std::string(CurlTransport::maxReplyBytes, 'a'));
    ASSERT_TRUE(perform(postTo("/")).ok());

    server.enqueue(200, std::string(CurlTransport::maxReplyBytes + 1, 'a'));
    auto reply = perform(postTo("/"));
    ASSERT_FALSE(reply.ok());
    EXPECT_EQ(reply.error().kind(), AIProviderError::Kind::decodingError);
    // Not retryable, since asking again could well bring the same oversized reply.
    EXPECT_FALSE(reply.error().isRetryable());
}

TEST_F(CurlTransportTest, OnlyHttpAndHttpsAreSpoken) {
    // libcurl itself can speak more schemes than HTTP. Each of these must end with code 1, its
    // code for an unsupported protocol.
    for (const std::string url : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
        auto post = postTo("/");
        post.url = url;
        auto reply = perform(post);
        ASSERT_FALSE(reply.ok()) << url;
        EXPECT_EQ(reply.error(), AIProviderError::networkError("curl error (1): ")) << url;
    }
}

TEST_F(CurlTransportTest, HeaderWithALineBreakIsRefusedBeforeSending) {
    auto post = postTo("/");
    // Sent as it stands, the line break would end the header and start a second one.
    post.setHeader("x-api-key", "key\r\nx-injected: 1");
    auto reply = perform(post);
    ASSERT_FALSE(reply.ok());
    EXPECT_EQ(reply.error().kind(), AIProviderError::Kind::decodingError);
    // The error text must contain neither the header's value nor its name, both of which include
    // this word.
    EXPECT_EQ(reply.error().text().find("key"), std::string::npos);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(CurlTransportTest, StopRequestAbortsTheTransfer) {
    std::stop_source stop;
    // Requested before the post starts, so the result does not depend on timing. Code 42 is
    // libcurl's report of a transfer aborted by a callback.
    stop.request_stop();
    server.enqueue(200, "{}");
    auto reply = transport.post(postTo("/"), stop.get_token());
    ASSERT_FALSE(reply.ok());
    EXPECT_EQ(reply.error(), AIProviderError::networkError("curl error (42): "));
}

TEST(CurlTransportLimitTest, TimeLimitIsWholeSecondsWithADefault) {
    EXPECT_EQ(CurlTransport::timeLimitSeconds(60), 60);
    // Fractions are cut off, not rounded, so 60.9 gives 60. Zero and negative values give 90,
    // which matters because libcurl takes a timeout of 0 as no limit at all.
    EXPECT_EQ(CurlTransport::timeLimitSeconds(60.9), 60);
    EXPECT_EQ(CurlTransport::timeLimitSeconds(0), 90);
    EXPECT_EQ(CurlTransport::timeLimitSeconds(-3), 90);
}

} // namespace
