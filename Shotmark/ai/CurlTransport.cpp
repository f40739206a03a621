#include "Shotmark/ai/CurlTransport.h"

#include "Platform/Localizer.h"
#include "Platform/Text.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace Shotmark {

namespace {

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using HeaderList = std::unique_ptr<curl_slist, HeaderListDeleter>;

struct ReplyBody {
    std::string bytes;
    bool tooLarge = false;
};

// Returning less than was given makes the client abort the transfer.
std::size_t appendToBody(char* data, std::size_t size, std::size_t count, void* context) {
    auto& body = *static_cast<ReplyBody*>(context);
    const std::size_t length = size * count;
    if (body.bytes.size() + length > CurlTransport::maxReplyBytes) {
        body.tooLarge = true;
        return 0;
    }
    body.bytes.append(data, length);
    return length;
}

int abortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

bool isSafeHeaderText(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// A field name or value with a line break would smuggle further header lines into the request.
bool headersAreSafe(const HttpPost& request) {
    for (const auto& [name, value] : request.headers) {
        if (name.empty() || !isSafeHeaderText(name) || !isSafeHeaderText(value)) return false;
    }
    return true;
}

HeaderList makeHeaderList(const HttpPost& request) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers)
        list = curl_slist_append(list, (name + ": " + value).c_str());
    // The client would otherwise wait for "100 Continue" before large bodies and add its own field.
    list = curl_slist_append(list, "Expect:");
    return HeaderList(list);
}

void configure(CURL* handle, const HttpPost& request, curl_slist* headers, ReplyBody& body,
               const std::stop_token& stop) {
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT, CurlTransport::timeLimitSeconds(request.timeoutSeconds));
    curl_easy_setopt(handle, CURLOPT_POST, 1L);
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, CurlTransport::userAgent());
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, abortWhenStopped);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &stop);
}

} // namespace

CurlTransport::CurlTransport() {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

const char* CurlTransport::userAgent() {
    return "Shotmark/" SHOTMARK_VERSION;
}

long CurlTransport::timeLimitSeconds(double requested) {
    constexpr double longestLimit = 24 * 3600;
    if (!(requested > 0)) return defaultTimeoutSeconds;
    return static_cast<long>(std::min(requested, longestLimit));
}

Platform::Result<HttpReply, AIProviderError> CurlTransport::post(const HttpPost& request,
                                                                 std::stop_token stop) const {
    if (!headersAreSafe(request))
        return Platform::fail(
            AIProviderError::decodingError(Platform::Localizer::text("ai.error.invalidHeader")));
    EasyHandle handle(curl_easy_init());
    if (!handle) return Platform::fail(AIProviderError::networkError("curl error (2): "));

    ReplyBody body;
    auto headers = makeHeaderList(request);
    configure(handle.get(), request, headers.get(), body, stop);
    const CURLcode code = curl_easy_perform(handle.get());
    if (body.tooLarge)
        return Platform::fail(
            AIProviderError::decodingError(Platform::Localizer::text("ai.error.replyTooLarge")));
    // A transfer cut after the status line is no answer: it fails like any other network error.
    if (code != CURLE_OK) {
        return Platform::fail(AIProviderError::networkError("curl error (" + std::to_string(code) + "): "));
    }
    if (!Platform::Text::isValidUtf8(body.bytes)) {
        return Platform::fail(
            AIProviderError::decodingError(Platform::Localizer::text("ai.error.unreadableBytes")));
    }
    long status = 0;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &status);
    return HttpReply{std::move(body.bytes), status};
}

} // namespace Shotmark
