/*
 * Decides where secrets and redirects may go, and builds request addresses, with libcurl's URL
 * parser doing the splitting. Each public method parses its address into a handle that UrlDeleter
 * frees, then reads the pieces through part or originOf. An address that does not parse is
 * refused, as false or as no value. Plain http is accepted for secrets and redirects only when
 * isLoopbackHost recognises the host from its text, without a name lookup.
 */
#include "Shotmark/services/WebAddress.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <cstring>
#include <memory>

namespace Shotmark {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::optional<std::string> part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    // libcurl allocates the text, so it is copied and then released with curl_free. A part the
    // address lacks comes back as no value.
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK || !text) return std::nullopt;
    std::string value(text);
    curl_free(text);
    return value;
}

bool isWebScheme(const std::optional<std::string>& scheme) {
    return scheme == "http" || scheme == "https";
}

bool isLoopbackIPv4(const in_addr& address) {
    return (ntohl(address.s_addr) >> 24) == 127;
}

// "[::1]", and 127.0.0.0/8 mapped into IPv6 ("[::ffff:127.0.0.1]"), whatever their spelling.
bool isLoopbackIPv6(const std::string& host) {
    if (host.size() < 2 || host.front() != '[' || host.back() != ']') return false;
    in6_addr ipv6{};
    if (inet_pton(AF_INET6, host.substr(1, host.size() - 2).c_str(), &ipv6) != 1) return false;
    if (IN6_IS_ADDR_LOOPBACK(&ipv6)) return true;
    if (!IN6_IS_ADDR_V4MAPPED(&ipv6)) return false;
    in_addr ipv4{};
    // A mapped address holds the IPv4 one in its last four of sixteen bytes, already in network
    // order.
    std::memcpy(&ipv4, ipv6.s6_addr + 12, sizeof ipv4);
    return isLoopbackIPv4(ipv4);
}

bool isLoopbackHost(const std::string& host) {
    in_addr ipv4{};
    if (inet_pton(AF_INET, host.c_str(), &ipv4) == 1) return isLoopbackIPv4(ipv4);
    return host == "localhost" || isLoopbackIPv6(host);
}

// Scheme, host and port of an address, the port filled in from the scheme when absent.
struct Origin {
    std::string scheme;
    std::string host;
    std::string port;
};

std::optional<Origin> originOf(std::string_view address) {
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    char* port = nullptr;
    if (curl_url_get(url.get(), CURLUPART_PORT, &port, CURLU_DEFAULT_PORT) != CURLUE_OK || !port)
        return std::nullopt;
    Origin origin{part(url.get(), CURLUPART_SCHEME).value_or(""), part(url.get(), CURLUPART_HOST).value_or(""),
                  port};
    curl_free(port);
    return origin;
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
    // Trailing slashes go first: "/v1/" and "models" give "/v1/models", and a bare "/" becomes
    // empty and gives "/models". Only the path is replaced, so a query in the base stays.
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    path += "/";
    path += component;
    if (curl_url_set(url.get(), CURLUPART_PATH, path.c_str(), 0) != CURLUE_OK) return std::nullopt;
    return part(url.get(), CURLUPART_URL);
}

bool WebAddress::keepsSecretsPrivate(std::string_view address) {
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK)
        return false;
    const auto scheme = part(url.get(), CURLUPART_SCHEME);
    if (scheme == "https") return true;
    return scheme == "http" && isLoopbackHost(part(url.get(), CURLUPART_HOST).value_or(""));
}

bool WebAddress::isSafeRedirect(std::string_view from, std::string_view to) {
    const auto target = originOf(to);
    if (!target) return false;
    if (target->scheme == "https") return true;
    const auto source = originOf(from);
    return source && target->scheme == "http" && source->scheme == "http" && isLoopbackHost(target->host) &&
           target->host == source->host && target->port == source->port;
}

} // namespace Shotmark
