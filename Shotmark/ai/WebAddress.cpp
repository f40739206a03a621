#include "Shotmark/ai/WebAddress.h"

#include <curl/curl.h>

#include <memory>

namespace Shotmark {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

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
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    path += "/";
    path += component;
    if (curl_url_set(url.get(), CURLUPART_PATH, path.c_str(), 0) != CURLUE_OK) return std::nullopt;
    return part(url.get(), CURLUPART_URL);
}

} // namespace Shotmark
