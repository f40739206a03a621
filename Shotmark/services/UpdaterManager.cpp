/*
 * Reads a release feed and reports through a callback whether it names a newer version. A check
 * the user asks for and one at launch both pass canCheckForUpdates before check fetches the feed;
 * readFeed then turns the body into a Result. checking_ is held from the start of the fetch to its
 * response, so two checks cannot overlap. The settings and the time of the last check live in
 * defaults_ and are read anew when needed, so a changed address counts from the next check.
 */
#include "Shotmark/services/UpdaterManager.h"

#include "Shotmark/services/ReleaseFeedClient.h"
#include "Shotmark/services/WebAddress.h"

#include "Platform/Defaults.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <utility>

namespace Shotmark {

namespace {

bool startsWith(const std::string& text, std::string_view prefix) {
    return text.rfind(prefix, 0) == 0;
}

// The host of an http(s) address, without port or path.
std::string hostOf(const std::string& address) {
    const auto start = address.find("://");
    if (start == std::string::npos) return {};
    std::string rest = address.substr(start + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string::npos) return {}; // no credentials in the address
    // An IPv6 host keeps its brackets, as its own colons would be taken for a port. With no
    // closing bracket, npos + 1 wraps to 0 and the host comes out empty, which makes the address
    // unusable.
    if (startsWith(rest, "[")) return rest.substr(0, rest.find(']') + 1);
    return rest.substr(0, rest.find(':'));
}

} // namespace

UpdaterManager::UpdaterManager(Platform::Defaults& defaults, ReleaseFeedClient& client,
                               std::string currentVersion, std::function<Platform::Date()> now)
    : defaults_(defaults), client_(client), currentVersion_(std::move(currentVersion)), now_(std::move(now)) {
}

bool UpdaterManager::automaticallyChecks() const {
    return defaults_.boolValue(automaticChecksKey, true);
}

void UpdaterManager::setAutomaticallyChecks(bool on) {
    defaults_.set(automaticChecksKey, on);
}

std::optional<Platform::Date> UpdaterManager::lastCheck() const {
    const auto stored = defaults_.value(lastCheckKey);
    if (!stored || !stored->is_number()) return std::nullopt;
    return Platform::Date::fromUnixSeconds(stored->get<double>());
}

std::string UpdaterManager::feedAddress() const {
    return defaults_.stringValue(feedAddressKey);
}

bool UpdaterManager::setFeedAddress(const std::string& address) {
    if (!address.empty() && !isUsableFeedAddress(address)) return false;
    defaults_.set(feedAddressKey, address);
    return true;
}

bool UpdaterManager::canCheckForUpdates() const {
    return !checking_ && isUsableFeedAddress(feedAddress());
}

void UpdaterManager::checkForUpdates(Done done) {
    // When no check can start, done is dropped without being called.
    if (canCheckForUpdates()) check(std::move(done));
}

void UpdaterManager::checkInBackground(Done done) {
    if (!automaticallyChecks() || !canCheckForUpdates()) return;
    const auto last = lastCheck();
    const double now = now_().unixSeconds();
    // A last check in the future, after the clock was set back, does not hold off the next one.
    // With a last check at 100000, a launch at 186399 is skipped and one at 186400 checks.
    if (last && now - last->unixSeconds() < backgroundInterval && now >= last->unixSeconds()) return;
    check(std::move(done));
}

void UpdaterManager::check(Done done) {
    checking_ = true;
    client_.fetch(feedAddress(), [this, done = std::move(done)](ReleaseFeedClient::Response response) {
        // Cleared before done runs, so that done may start another check.
        checking_ = false;
        Result result;
        if (!response.reached) {
            result.failure = std::move(response.failure);
        } else {
            result = readFeed(response.body, currentVersion_);
            // Stored for a malformed feed too; an unreachable one leaves the old time, so the next
            // launch tries again.
            defaults_.set(lastCheckKey, now_().unixSeconds());
        }
        if (done) done(result);
    });
}

// The rule of the AI keys' addresses: https, or http to this machine only.
bool UpdaterManager::isUsableFeedAddress(const std::string& address) {
    return !hostOf(address).empty() && WebAddress::keepsSecretsPrivate(address);
}

std::optional<std::vector<long>> UpdaterManager::parseVersion(const std::string& text) {
    std::vector<long> parts;
    const char* at = text.data();
    const char* end = text.data() + text.size();
    while (at < end) {
        long part = 0;
        const auto [next, error] = std::from_chars(at, end, part);
        // from_chars reads a minus sign and reports overflow as an error; both end in no version.
        if (error != std::errc() || part < 0) return std::nullopt;
        parts.push_back(part);
        at = next;
        if (at == end) break;
        if (*at != '.' || ++at == end) return std::nullopt;
    }
    if (parts.empty()) return std::nullopt;
    while (parts.size() > 1 && parts.back() == 0)
        parts.pop_back(); // 1.2 and 1.2.0 are one version
    return parts;
}

UpdaterManager::Result UpdaterManager::readFeed(const std::string& body, const std::string& currentVersion) {
    Result result;
    result.outcome = Outcome::malformed;
    const auto feed = nlohmann::json::parse(body, nullptr, false);
    if (!feed.is_object()) return result;
    const auto version = feed.find("version");
    if (version == feed.end() || !version->is_string()) return result;
    const auto latest = parseVersion(version->get<std::string>());
    const auto current = parseVersion(currentVersion);
    if (!latest || !current) return result;
    if (const auto notes = feed.find("notes"); notes != feed.end() && notes->is_string()) {
        const auto address = notes->get<std::string>();
        if (startsWith(address, "https://")) result.notesAddress = address;
    }
    result.latestVersion = version->get<std::string>();
    // Vectors compare part by part as numbers, so 1.10 is newer than 1.9, and 1.2.1 is newer than
    // 1.2.
    result.outcome = *latest > *current ? Outcome::newer : Outcome::upToDate;
    return result;
}

} // namespace Shotmark
