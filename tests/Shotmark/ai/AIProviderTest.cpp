/*
 * Drives the provider end to end against a local fake HTTP server: a test picks a kind and key,
 * queues replies, sends a prompt, then inspects both the result and the requests the server
 * recorded. A recording sleeper shows which waits the retries asked for. Replies are queued before
 * the send that consumes them and are served in order. Later tests cover the proxy route, a key
 * store that blocks on a prompt, and destruction while a request is pending. A few call the route
 * protocol or proxy settings directly, with no server.
 */
#include "tests/Shotmark/ai/support/AIProviderRig.h"
#include "tests/Shotmark/ai/support/PromptingSecretStore.h"

#include "Shotmark/ai/AIRouteProtocol.h"

#include "Platform/MainQueue.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Shotmark;
using AITestSupport::FakeHttpServer;

namespace {

// The two reply shapes differ: the messages route carries text in content blocks, the chat route
// in the message of a choice. Queuing the wrong one for a kind gives a decoding error, not text.
const std::string messagesReply = R"({"content":[{"type":"text","text":"Bonjour"}]})";
const std::string chatReply = R"({"choices":[{"message":{"role":"assistant","content":"Salut"}}]})";

class AIProviderTest : public ::testing::Test {
protected:
    // The returned reference points into the fixture's own copy of the requests, so it stays valid
    // until the next call replaces that copy.
    const FakeHttpServer::Request& onlyRequest() {
        requests = rig.server.requests();
        // ASSERT macros need a function returning void, so the count is only an EXPECT here; with
        // no request at all, at(0) then throws.
        EXPECT_EQ(requests.size(), 1u);
        return requests.at(0);
    }

    AITestSupport::AIProviderRig rig;
    std::vector<FakeHttpServer::Request> requests;
};

TEST_F(AIProviderTest, MessagesRouteSendsPathHeadersAndBody) {
    rig.useProvider(AIProviderKind::anthropic, "sk-ant");
    rig.server.enqueue(200, messagesReply);
    auto text = rig.send({"Tu es relecteur.", "Corrige ceci", 4096});
    ASSERT_TRUE(text.ok()) << text.error().text();
    EXPECT_EQ(*text, "Bonjour");

    const auto& request = onlyRequest();
    EXPECT_EQ(request.target, "/v1/messages");
    EXPECT_EQ(*request.header("content-type"), "application/json");
    EXPECT_EQ(*request.header("anthropic-version"), "2023-06-01");
    EXPECT_EQ(*request.header("x-api-key"), "sk-ant");
    // header() gives a pointer that is null when the header was not sent. The key must travel in
    // x-api-key alone on this route.
    EXPECT_EQ(request.header("authorization"), nullptr);
    // Bodies are parsed before comparing, so key order and spacing are free. On this route the
    // system prompt is a top-level field, not a message.
    EXPECT_EQ(nlohmann::json::parse(request.body),
              nlohmann::json::parse(R"({"model":"model-1","max_tokens":4096,
        "messages":[{"role":"user","content":"Corrige ceci"}],"system":"Tu es relecteur."})"));
}

TEST_F(AIProviderTest, ChatRouteOfEveryOtherKind) {
    for (auto kind : {AIProviderKind::openai, AIProviderKind::mistral, AIProviderKind::groq,
                      AIProviderKind::openrouter, AIProviderKind::custom}) {
        SCOPED_TRACE(std::string(rawValue(kind)));
        // Each kind gets its own rig, so the server's record holds exactly one request and no key
        // or setting carries over from the previous kind.
        AITestSupport::AIProviderRig kindRig;
        kindRig.useProvider(kind, "key-" + std::string(rawValue(kind)));
        kindRig.server.enqueue(200, chatReply);
        auto text = kindRig.send({"System", "User", 8192});
        ASSERT_TRUE(text.ok()) << text.error().text();
        EXPECT_EQ(*text, "Salut");

        const auto sent = kindRig.server.requests();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].target, "/v1/chat/completions");
        EXPECT_EQ(*sent[0].header("authorization"), "Bearer key-" + std::string(rawValue(kind)));
        EXPECT_EQ(sent[0].header("x-api-key"), nullptr);
        // Here the system prompt becomes the first message, with the role "system", ahead of the
        // user's message.
        EXPECT_EQ(nlohmann::json::parse(sent[0].body),
                  nlohmann::json::parse(R"({"model":"model-1","max_tokens":8192,
            "messages":[{"role":"system","content":"System"},{"role":"user","content":"User"}]})"));
    }
}

TEST_F(AIProviderTest, LocalServerNeedsNoKeyAndSendsTheTypedModel) {
    rig.useProvider(AIProviderKind::ollama, "");
    rig.server.enqueue(200, chatReply);
    // A configuration passed to send is used in place of the saved one, so it has to name the fake
    // server itself. Both models are filled in to show that the typed one is sent for this kind.
    const AIProviderConfig config{AIProviderKind::ollama, rig.server.baseURL(), "llama3.1", "qwen2.5:14b"};
    auto text = rig.send({std::nullopt, "User", 512}, config);
    ASSERT_TRUE(text.ok()) << text.error().text();
    const auto& request = onlyRequest();
    EXPECT_EQ(request.target, "/v1/chat/completions");
    // With an empty key the header is left out altogether, rather than sent as "Bearer" with
    // nothing after it.
    EXPECT_EQ(request.header("authorization"), nullptr);
    EXPECT_EQ(nlohmann::json::parse(request.body),
              nlohmann::json::parse(R"({"model":"qwen2.5:14b","max_tokens":512,
        "messages":[{"role":"user","content":"User"}]})"));
}

TEST_F(AIProviderTest, BaseAddressPathAndTrailingSlashKeepOneSlash) {
    rig.useProvider(AIProviderKind::anthropic, "k");
    // The route path starts with its own slash, so one trailing slash of the base must go:
    // "/proxy/" and "/proxy" both give /proxy/v1/messages. A path in the base is kept, not
    // replaced.
    for (const std::string suffix : {"/", "/proxy/", "/proxy"}) {
        rig.server.enqueue(200, messagesReply);
        ASSERT_TRUE(rig.send({std::nullopt, "u", 1}, AIProviderConfig{AIProviderKind::anthropic,
                                                                      rig.server.baseURL() + suffix, "m", ""})
                        .ok());
    }
    const auto sent = rig.server.requests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].target, "/v1/messages");
    EXPECT_EQ(sent[1].target, "/proxy/v1/messages");
    EXPECT_EQ(sent[2].target, "/proxy/v1/messages");
}

TEST_F(AIProviderTest, SystemPromptAbsentOrEmpty) {
    rig.useProvider(AIProviderKind::anthropic, "k");
    rig.server.enqueue(200, messagesReply);
    rig.server.enqueue(200, messagesReply);
    ASSERT_TRUE(rig.send({std::nullopt, "u", 16}).ok());
    ASSERT_TRUE(rig.send({"", "u", 16}).ok());
    const auto sent = rig.server.requests();
    // No prompt and an empty prompt are different requests: nullopt omits the field, while "" is
    // sent as an empty string.
    EXPECT_FALSE(nlohmann::json::parse(sent.at(0).body).contains("system"));
    EXPECT_EQ(nlohmann::json::parse(sent.at(1).body).at("system"), "");
}

TEST_F(AIProviderTest, InvalidBaseAddressSendsNothing) {
    rig.useProvider(AIProviderKind::custom, "k");
    // An empty base, a plain phrase, a host and port without an http scheme, and a scheme other
    // than http or https are all refused before any connection.
    for (const std::string base : {"", "not a url", "localhost:11434", "ftp://127.0.0.1/"}) {
        auto text =
            rig.send({std::nullopt, "u", 16}, AIProviderConfig{AIProviderKind::custom, base, "m", ""});
        ASSERT_FALSE(text.ok());
        // The message key is followed by a space and the base as typed, so for an empty base the
        // text ends with that space.
        EXPECT_EQ(text.error(), AIProviderError::decodingError("ai.error.invalidURL " + base));
    }
    EXPECT_TRUE(rig.server.requests().empty());
    // An address that cannot be used will not improve by waiting, so the retry loop must not pause
    // for it.
    EXPECT_TRUE(rig.sleeper.waits().empty());
}

TEST_F(AIProviderTest, MissingKeyFailsBeforeAnyRequest) {
    rig.useProvider(AIProviderKind::openai, "");
    auto text = rig.send({std::nullopt, "u", 16});
    ASSERT_FALSE(text.ok());
    // The key is checked before the request is built, so the user is told about the key instead of
    // getting a 401 from the service.
    EXPECT_EQ(text.error(), AIProviderError::noAPIKey());
    EXPECT_TRUE(rig.server.requests().empty());
}

TEST_F(AIProviderTest, TransientStatusesAreRetriedWithTheirWaits) {
    rig.useProvider(AIProviderKind::openai, "k");
    rig.server.enqueue(429, "{}");
    rig.server.enqueue(429, "{}");
    rig.server.enqueue(200, chatReply);
    auto text = rig.send({std::nullopt, "u", 16});
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(*text, "Salut");
    // A 429 asks for a wait of 5.0 before the next attempt. Two failures followed by a success
    // give two waits and three requests.
    EXPECT_EQ(rig.sleeper.waits(), (std::vector<double>{5.0, 5.0}));
    EXPECT_EQ(rig.server.requests().size(), 3u);
}

TEST_F(AIProviderTest, ThreeServerErrorsFailWithTheLast) {
    rig.useProvider(AIProviderKind::anthropic, "k");
    rig.server.enqueue(500, "first");
    rig.server.enqueue(502, "second");
    rig.server.enqueue(503, R"({"error":{"message":"third"}})");
    auto text = rig.send({std::nullopt, "u", 16});
    ASSERT_FALSE(text.ok());
    // Only the final failure is reported. Its text is taken out of error.message when the body is
    // JSON of that shape, giving "third" rather than the whole body.
    EXPECT_EQ(text.error(), AIProviderError::httpError(503, "third"));
    // Server errors wait 1.5 each. There is no wait after the third attempt, because nothing
    // follows it.
    EXPECT_EQ(rig.sleeper.waits(), (std::vector<double>{1.5, 1.5}));
}

TEST_F(AIProviderTest, OtherStatusesAreNotRetried) {
    rig.useProvider(AIProviderKind::anthropic, "k");
    for (int status : {401, 501, 404}) {
        rig.server.enqueue(status, R"({"error":{"message":"no"}})");
        auto text = rig.send({std::nullopt, "u", 16});
        ASSERT_FALSE(text.ok());
        EXPECT_EQ(text.error(), AIProviderError::httpError(status, "no"));
    }
    // Three sends and three requests in all: each status ended its send at the first attempt.
    EXPECT_EQ(rig.server.requests().size(), 3u);
    EXPECT_TRUE(rig.sleeper.waits().empty());
}

TEST_F(AIProviderTest, PlainTextErrorBodyIsTheMessage) {
    rig.useProvider(AIProviderKind::openai, "k");
    rig.server.enqueue(404, "Not Found\n");
    auto text = rig.send({std::nullopt, "u", 16});
    ASSERT_FALSE(text.ok());
    // A body that is not JSON is passed on unchanged, including its final newline.
    EXPECT_EQ(text.error(), AIProviderError::httpError(404, "Not Found\n"));
}

TEST_F(AIProviderTest, ClosedPortFailsAfterThreeAttempts) {
    rig.useProvider(AIProviderKind::openai, "k");
    const AIProviderConfig config{
        AIProviderKind::openai, "http://127.0.0.1:" + std::to_string(FakeHttpServer::closedPort()), "m", ""};
    auto text = rig.send({std::nullopt, "u", 16}, config);
    ASSERT_FALSE(text.ok());
    // Code 7 is curl's failure to connect. It becomes a network error, which is retried, hence two
    // waits for three attempts.
    EXPECT_EQ(text.error(), AIProviderError::networkError("curl error (7): "));
    EXPECT_EQ(rig.sleeper.waits(), (std::vector<double>{1.5, 1.5}));
}

TEST_F(AIProviderTest, RepliesAreReadByRoute) {
    struct Case {
        AIProviderKind kind;
        std::string reply;
        std::optional<std::string> text; // none: the no-text failure
    };
    // The messages route takes the first block of type text, skipping tool_use; if that block has
    // no text, a later one is not tried. The chat route reads the first choice only, and an empty
    // string there is a valid answer rather than a failure.
    const std::vector<Case> cases{
        {AIProviderKind::anthropic, R"({"content":[{"type":"tool_use"},{"type":"text","text":"second"}]})",
         "second"},
        {AIProviderKind::anthropic, R"({"content":[{"type":"text"},{"type":"text","text":"later"}]})",
         std::nullopt},
        {AIProviderKind::anthropic, R"({"content":[]})", std::nullopt},
        {AIProviderKind::openai, R"({"choices":[]})", std::nullopt},
        {AIProviderKind::openai, R"({"choices":[{"message":{"content":""}},{"message":{"content":"b"}}]})",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        rig.useProvider(c.kind, "k");
        rig.server.enqueue(200, c.reply);
        auto text = rig.send({std::nullopt, "u", 16});
        if (c.text) {
            ASSERT_TRUE(text.ok()) << text.error().text();
            EXPECT_EQ(*text, *c.text);
        } else {
            ASSERT_FALSE(text.ok());
            EXPECT_EQ(text.error(), AIProviderError::decodingError("no text"));
        }
    }
}

TEST_F(AIProviderTest, SuccessfulReplyThatDoesNotDecodeIsADecodingError) {
    rig.useProvider(AIProviderKind::openai, "k");
    // A message without content, or a reply without choices, has the wrong shape and counts as
    // undecodable. An empty choices list, by contrast, decodes and gives the "no text" failure.
    const std::vector<std::string> replies{"not json", "<!DOCTYPE html><html></html>",
                                           R"({"choices":[{"message":{}}]})", R"({"content":"x"})"};
    for (const std::string& reply : replies) {
        rig.server.enqueue(200, reply);
        auto text = rig.send({std::nullopt, "u", 16});
        ASSERT_FALSE(text.ok()) << reply;
        // The parser's own words are for the log, not for the user.
        EXPECT_EQ(text.error(), AIProviderError::decodingError("ai.error.unexpectedReply")) << reply;
    }
    // One request for each reply shows that a 200 which cannot be decoded is not asked for again.
    EXPECT_EQ(rig.server.requests().size(), replies.size());
}

TEST(AIRouteProtocolTest, StatusZeroIsAnHttpErrorThatIsNotRetried) {
    const AIRoute route{AIRoute::Kind::chatCompletions, "http://127.0.0.1", "k", "m", 3};
    // Status 0 must be handled before the body is decoded, or the empty body would be reported as
    // a decoding error.
    auto text = AIRouteProtocol::readReply(route, HttpReply{"", 0}, "no text");
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error(), AIProviderError::httpError(0, ""));
    EXPECT_FALSE(text.error().isRetryable());
}

TEST(AIRouteProtocolTest, KeyTravelsOnlyOverHttpsOrToThisMachine) {
    const AIPrompt prompt{std::nullopt, "u", 16};
    struct Case {
        std::string base;
        std::string key;
        bool sent;
    };
    const std::vector<Case> cases{{"https://api.example.com", "sk-secret", true},
                                  {"http://127.0.0.1:11434", "sk-secret", true},
                                  {"http://localhost:8080/v1", "sk-secret", true},
                                  {"http://[::1]:8080", "sk-secret", true},
                                  {"http://10.0.0.5:11434", "", true},
                                  {"http://api.example.com", "sk-secret", false},
                                  {"http://10.0.0.5:11434", "sk-secret", false},
                                  {"http://127.0.0.1.example.com", "sk-secret", false}};
    for (const auto& c : cases) {
        for (auto kind : {AIRoute::Kind::messages, AIRoute::Kind::chatCompletions}) {
            const AIRoute route{kind, c.base, c.key, "m", 1};
            auto post = AIRouteProtocol::makePost(route, prompt);
            EXPECT_EQ(post.ok(), c.sent) << c.base;
            if (!post.ok()) {
                // The refusal text may reach the user or a log, so it must not contain the key.
                // The refused cases all have a key; searching for an empty one would match at
                // position 0.
                EXPECT_EQ(post.error().text().find(c.key), std::string::npos);
            }
        }
    }
}

// A request whose key store waits for a person at its unlock prompt returns at once; a dismissed
// prompt is told as a key store that could not be read, never as "no key", and nothing is sent.
TEST_F(AIProviderTest, RequestWaitsForTheKeyStoreOffTheMainThread) {
    rig.useProvider(AIProviderKind::mistral, "");
    // Put straight into the underlying store, so the key can only be found by going through the
    // prompting wrapper below.
    rig.secrets.add(AIKeyStore::keychainService(AIProviderKind::mistral), AIKeyStore::account, "m-key");
    AITestSupport::PromptingSecretStore prompting{rig.secrets};
    // The rig's provider reads the plain store, so a second chain is built on the wrapper. It
    // shares the rig's defaults, proxy settings and sender, which keeps its requests on the fake
    // server.
    AIKeyStore keys{prompting, rig.defaults};
    AIRouteChooser routes{rig.defaults, keys, rig.proxy};
    AIProvider provider{routes, rig.sender};
    std::optional<Platform::Result<std::string, AIProviderError>> result;
    const auto send = [&] {
        // Cleared before each send, since the waits below take any value here as the answer to the
        // current request.
        result.reset();
        provider.send({std::nullopt, "User", 16}, std::nullopt,
                      [&](auto reply) { result = std::move(reply); });
    };

    send();
    // Once the store has been called, the request is known to be held at the prompt. Draining the
    // main queue without a result then shows that nothing was delivered early and the main thread
    // was free.
    ASSERT_TRUE(prompting.waitForCall());
    Platform::MainQueue::drain();
    EXPECT_FALSE(result.has_value());
    prompting.reply(AITestSupport::PromptingSecretStore::Reply::cancel);
    ASSERT_TRUE(Platform::MainQueue::drainUntil([&] { return result.has_value(); }, 30));
    ASSERT_FALSE(result->ok());
    EXPECT_EQ(result->error(), AIProviderError::keyStoreUnavailable());
    EXPECT_TRUE(rig.server.requests().empty());

    // The reply is queued only for the second send; the first ended at the prompt and never
    // reached the server.
    rig.server.enqueue(200, R"({"choices":[{"message":{"content":"OK"}}]})");
    send();
    prompting.reply(AITestSupport::PromptingSecretStore::Reply::answer);
    ASSERT_TRUE(Platform::MainQueue::drainUntil([&] { return result.has_value(); }, 30));
    ASSERT_TRUE(result->ok());
    // onlyRequest also checks that the server has seen a single request across both sends.
    EXPECT_EQ(*onlyRequest().header("authorization"), "Bearer m-key");
}

class AIProxyRouteTest : public AIProviderTest {
protected:
    // The route needs both a host and a token. A failed ASSERT here leaves only this helper, not
    // the calling test, though the test is still marked as failed.
    void configureProxy() {
        rig.proxy.setHost(rig.server.baseURL());
        ASSERT_TRUE(rig.proxy.storeToken("proxy-token")); // the memory store answers at once
    }
};

TEST_F(AIProxyRouteTest, ToolsOffSendToTheProxyWhateverTheProvider) {
    configureProxy();
    // The .invalid domain is reserved and does not resolve, so the send could not succeed if this
    // saved provider were used instead of the proxy.
    AIProviderConfig{AIProviderKind::openai, "https://unused.invalid", "m", ""}.save(rig.defaults);
    rig.server.enqueue(200, R"({"content":"Réponse"})");
    auto text = rig.send({"Sys", "User", 256});
    ASSERT_TRUE(text.ok()) << text.error().text();
    EXPECT_EQ(*text, "Réponse");
    const auto& request = onlyRequest();
    EXPECT_EQ(request.target, "/functions/v1/ai-proxy");
    EXPECT_EQ(*request.header("authorization"), "Bearer proxy-token");
    EXPECT_EQ(*request.header("content-type"), "application/json");
    // The proxy has its own body format: a single userMessage, camel-case maxTokens, and no model
    // name.
    EXPECT_EQ(nlohmann::json::parse(request.body),
              nlohmann::json::parse(R"({"userMessage":"User","maxTokens":256,"system":"Sys"})"));
    // The token belongs in the secret store; the defaults file is plain JSON on disk and must not
    // hold a copy.
    EXPECT_EQ(TestSupport::readFile(rig.defaults.file()).find("proxy-token"), std::string::npos);
}

TEST_F(AIProxyRouteTest, ProxyFailuresAreNotRetried) {
    configureProxy();
    rig.server.enqueue(503, "busy");
    auto text = rig.send({std::nullopt, "User", 256});
    ASSERT_FALSE(text.ok());
    // A 503 from a provider is tried three times, but on the proxy route the first failure is
    // final.
    EXPECT_EQ(text.error(), AIProviderError::httpError(503, "busy"));
    EXPECT_FALSE(nlohmann::json::parse(onlyRequest().body).contains("system"));
    EXPECT_TRUE(rig.sleeper.waits().empty());
}

TEST_F(AIProxyRouteTest, ProxyWithoutHostOrTokenAsksForSettings) {
    auto text = rig.send({std::nullopt, "User", 256});
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error(), AIProviderError::noAPIKey());

    // Setting the host alone is not enough: the token is still absent, so the same error comes
    // back and the server stays untouched.
    rig.proxy.setHost(rig.server.baseURL());
    text = rig.send({std::nullopt, "User", 256});
    ASSERT_FALSE(text.ok());
    EXPECT_EQ(text.error(), AIProviderError::noAPIKey());
    EXPECT_TRUE(rig.server.requests().empty());
}

TEST(AIProxySettingsTest, HostWithoutSchemeMeansHttpsAndPlainHttpStaysOnThisMachine) {
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    MemorySecretStore secrets;
    AIProxySettings proxy{secrets, defaults};
    EXPECT_FALSE(proxy.endpoint().has_value());
    // Surrounding spaces are trimmed, a bare host gets https, and one trailing slash is dropped
    // before the path is added. Plain http works for loopback hosts only; 127.example.org is a
    // domain name despite its first label, so it gives no endpoint.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {" proxy.example.org ", "https://proxy.example.org/functions/v1/ai-proxy"},
        {"https://proxy.example.org/base/", "https://proxy.example.org/base/functions/v1/ai-proxy"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/functions/v1/ai-proxy"},
        {"http://localhost", "http://localhost/functions/v1/ai-proxy"},
        {"http://[::1]:9000", "http://[::1]:9000/functions/v1/ai-proxy"},
        {"http://proxy.example.org", std::nullopt},
        {"http://127.example.org", std::nullopt},
        {"ftp://127.0.0.1", std::nullopt},
    };
    for (const auto& [host, endpoint] : cases) {
        proxy.setHost(host);
        EXPECT_EQ(proxy.endpoint(), endpoint) << host;
    }
}

TEST_F(AIProviderTest, DestroyingTheProviderDropsPendingCompletions) {
    // Shared with the callback by value, so the flag outlives the inner scope even if the callback
    // is kept or run late.
    auto called = std::make_shared<bool>(false);
    {
        AITestSupport::AIProviderRig shortLived;
        shortLived.useProvider(AIProviderKind::openai, "k");
        shortLived.server.enqueue(200, chatReply);
        shortLived.provider.send({std::nullopt, "u", 16}, std::nullopt, [called](auto) { *called = true; });
    }
    // The rig is gone by now. A completion already posted to the main queue must notice that and
    // do nothing, because its provider no longer exists.
    Platform::MainQueue::drain();
    EXPECT_FALSE(*called);
}

} // namespace
