/*
 * Translates between a prompt or reply and the JSON and headers each route expects. Sending goes
 * through makePost, which settles the address, refuses to expose a key, then adds headers and
 * body. Reading goes through readReply, which sorts by status first and decodes only successful
 * replies. The JSON library's exceptions are caught here and become AIProviderError values, so the
 * parsing helpers may throw freely. Nothing is kept between calls.
 */
#include "Shotmark/ai/AIRouteProtocol.h"

#include "Shotmark/services/WebAddress.h"

#include "Platform/Localizer.h"
#include "Platform/Log.h"

#include <nlohmann/json.hpp>

namespace Shotmark {

namespace {

using Json = nlohmann::ordered_json;

// The system text is a field of its own beside the messages here, and is left out altogether when
// the prompt has none.
Json messagesBody(const AIRoute& route, const AIPrompt& prompt) {
    Json body{{"model", route.modelID},
              {"max_tokens", prompt.maxTokens},
              {"messages", Json::array({Json{{"role", "user"}, {"content", prompt.userMessage}}})}};
    if (prompt.system) body["system"] = *prompt.system;
    return body;
}

Json chatBody(const AIRoute& route, const AIPrompt& prompt) {
    Json messages = Json::array();
    // This format has no separate system field, so the system text travels as the first message,
    // ahead of the user's.
    if (prompt.system) messages.push_back(Json{{"role", "system"}, {"content", *prompt.system}});
    messages.push_back(Json{{"role", "user"}, {"content", prompt.userMessage}});
    return Json{
        {"model", route.modelID}, {"max_tokens", prompt.maxTokens}, {"messages", std::move(messages)}};
}

// No model is named in this body; the route's modelID is not used for the proxy.
Json proxyBody(const AIPrompt& prompt) {
    Json body{{"userMessage", prompt.userMessage}, {"maxTokens", prompt.maxTokens}};
    if (prompt.system) body["system"] = *prompt.system;
    return body;
}

bool isSuccess(long long status) {
    // Redirects count as failures. A 204 with an empty body passes here, but then fails to parse
    // and ends as the unexpected-reply error.
    return status >= 200 && status <= 299;
}

// An optional text field: absent or null is none; any other type makes the reply undecodable.
std::optional<std::string> optionalText(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    // get throws on a value that is not a string; decodedText catches it.
    return found->get<std::string>();
}

// Returns the first item of type "text" and skips other types before it. If that item has no text,
// the search ends and the reply fails with noText; an empty string still counts as text.
Platform::Result<std::string, AIProviderError> messagesText(const nlohmann::json& reply,
                                                            const std::string& noText) {
    for (const auto& item : reply.at("content")) {
        if (item.at("type").get<std::string>() != "text") continue;
        auto text = optionalText(item, "text");
        if (!text) break;
        return *text;
    }
    return Platform::fail(AIProviderError::decodingError(noText));
}

// Every item must have the reply's shape, as a strict decoder of the whole reply requires.
void checkMessagesShape(const nlohmann::json& reply) {
    for (const auto& item : reply.at("content")) {
        // The value is discarded; the call is made for the exception it throws on a missing or
        // wrongly typed field.
        item.at("type").get<std::string>();
        optionalText(item, "text");
    }
}

Platform::Result<std::string, AIProviderError> chatText(const nlohmann::json& reply,
                                                        const std::string& noText) {
    const auto& choices = reply.at("choices");
    // Checks each choice although only the first is returned, so one malformed later choice makes
    // the whole reply unreadable.
    for (const auto& choice : choices)
        choice.at("message").at("content").get<std::string>();
    if (choices.empty()) return Platform::fail(AIProviderError::decodingError(noText));
    return choices.front().at("message").at("content").get<std::string>();
}

Platform::Result<std::string, AIProviderError> decodedText(const AIRoute& route, const std::string& body,
                                                           const std::string& noText) {
    try {
        const auto reply = nlohmann::json::parse(body);
        switch (route.kind) {
        case AIRoute::Kind::proxy:
            return reply.at("content").get<std::string>();
        case AIRoute::Kind::messages:
            // Has to run before messagesText, which stops at the first text item. With a good text
            // item followed by one lacking "type", messagesText alone would return the text; the
            // check turns the reply into a failure.
            checkMessagesShape(reply);
            return messagesText(reply, noText);
        case AIRoute::Kind::chatCompletions:
            return chatText(reply, noText);
        }
    } catch (const nlohmann::json::exception& error) {
        // An HTML page or a stranger's format: the user learns that, the parser's words go to the log.
        Platform::Log::warning("AI", std::string("unreadable reply: ") + error.what());
        return Platform::fail(
            AIProviderError::decodingError(Platform::Localizer::text("ai.error.unexpectedReply")));
    }
    return Platform::fail(AIProviderError::decodingError(noText));
}

} // namespace

// The proxy never asks for a path, since its base address is already the full endpoint.
std::string AIRouteProtocol::routePath(AIRoute::Kind kind) {
    return kind == AIRoute::Kind::messages ? "v1/messages" : "v1/chat/completions";
}

std::string AIRouteProtocol::bodyOf(const AIRoute& route, const AIPrompt& prompt) {
    Json body;
    switch (route.kind) {
    case AIRoute::Kind::proxy:
        body = proxyBody(prompt);
        break;
    case AIRoute::Kind::messages:
        body = messagesBody(route, prompt);
        break;
    case AIRoute::Kind::chatCompletions:
        body = chatBody(route, prompt);
        break;
    }
    // Text that is not UTF-8 cannot travel in JSON; such bytes go as U+FFFD instead of failing.
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Only the chat route may go without a key, and it then sends no authorization header at all. The
// proxy's token is never empty when the route comes from AIRouteChooser.
void AIRouteProtocol::setRouteHeaders(const AIRoute& route, HttpPost& post) {
    switch (route.kind) {
    case AIRoute::Kind::proxy:
        post.setHeader("Authorization", "Bearer " + route.key);
        break;
    case AIRoute::Kind::messages:
        post.setHeader("anthropic-version", "2023-06-01");
        post.setHeader("x-api-key", route.key);
        break;
    case AIRoute::Kind::chatCompletions:
        if (!route.key.empty()) post.setHeader("authorization", "Bearer " + route.key);
        break;
    }
}

// The key check looks at the final address and comes before the headers, so a refused key is never
// written into a post. A route without a key skips that check, which lets a local server be
// reached over plain http.
Platform::Result<HttpPost, AIProviderError> AIRouteProtocol::makePost(const AIRoute& route,
                                                                      const AIPrompt& prompt) {
    HttpPost post;
    if (route.kind == AIRoute::Kind::proxy) {
        post.url = route.baseURL;
    } else {
        auto address = WebAddress::appendingPathComponent(route.baseURL, routePath(route.kind));
        if (!address)
            return Platform::fail(AIProviderError::decodingError(
                Platform::Localizer::format("ai.error.invalidURL %@", route.baseURL)));
        post.url = std::move(*address);
    }
    // A key sent in the clear to another machine could be read by anyone on the way.
    if (!route.key.empty() && !WebAddress::keepsSecretsPrivate(post.url))
        return Platform::fail(
            AIProviderError::decodingError(Platform::Localizer::text("ai.error.keyNeedsHttps")));
    post.timeoutSeconds = attemptTimeoutSeconds;
    post.setHeader("content-type", "application/json");
    setRouteHeaders(route, post);
    post.body = bodyOf(route, prompt);
    return post;
}

Platform::Result<std::string, AIProviderError>
AIRouteProtocol::readReply(const AIRoute& route, const HttpReply& reply,
                           const std::string& noTextContentMessage) {
    // The status is tested first because an error body has another shape than a reply and would
    // only fail to decode.
    if (!isSuccess(reply.statusCode)) return Platform::fail(httpErrorFromReply(reply.statusCode, reply.body));
    return decodedText(route, reply.body, noTextContentMessage);
}

AIProviderError AIRouteProtocol::httpErrorFromReply(long long statusCode, const std::string& body) {
    try {
        // A 429 with {"error":{"message":"slow down"}} gives the text "slow down". With
        // {"error":"slow down"} the second lookup throws, and the whole body becomes the text, as
        // it does for a body that is not JSON.
        auto message = nlohmann::json::parse(body).at("error").at("message").get<std::string>();
        return AIProviderError::httpError(statusCode, std::move(message));
    } catch (const nlohmann::json::exception&) {
        return AIProviderError::httpError(statusCode, body);
    }
}

} // namespace Shotmark
