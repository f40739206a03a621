/*
 * Extends and judges web addresses with libcurl's URL parser, so that both questions rest on the
 * same reading of scheme and host.
 */
#include "Shotmark/ai/WebAddress.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace Shotmark {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// Copies the part into a string because curl hands out memory that must go back through curl_free.
std::optional<std::string> part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK || !text) return std::nullopt;
    std::string value(text);
    curl_free(text);
    return value;
}

bool isWebScheme(const std::optional<std::string>& scheme) {
    return scheme == "http" || scheme == "https";
}

bool isLoopbackHost(const std::string& host) {
    in_addr ipv4{};
    if (inet_pton(AF_INET, host.c_str(), &ipv4) == 1) return (ntohl(ipv4.s_addr) >> 24) == 127;
    return host == "localhost" || host == "[::1]";
}

} // namespace

std::optional<std::string> WebAddress::appendingPathComponent(std::string_view base,
                                                              std::string_view component) {
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url || base.empty()) return std::nullopt;
    if (curl_url_set(url.get(), CURLUPART_URL, std::string(base).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    if (!isWebScheme(part(url.get(), CURLUPART_SCHEME))) return std::nullopt;
    auto host = part(url.get(), CURLUPART_HOST);
    if (!host || host->empty()) return std::nullopt;

    std::string path = part(url.get(), CURLUPART_PATH).value_or("/");
    // Trailing slashes go first so that exactly one joins the parts: "/v1//" with "models" gives
    // "/v1/models", and a bare "/" gives "/models".
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    path += "/";
    path += component;
    if (curl_url_set(url.get(), CURLUPART_PATH, path.c_str(), 0) != CURLUE_OK) return std::nullopt;
    return part(url.get(), CURLUPART_URL);
}

// True for https to any host and for http to this machine only; an address that doesn't parse, or
// lacks a scheme, gives false.
bool WebAddress::keepsSecretsPrivate(std::string_view address) {
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK)
        return false;
    const auto scheme = part(url.get(), CURLUPART_SCHEME);
    if (scheme == "https") return true;
    return scheme == "http" && isLoopbackHost(part(url.get(), CURLUPART_HOST).value_or(""));
}

} // namespace Shotmark
