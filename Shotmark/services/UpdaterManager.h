#pragma once

#include "Platform/Date.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform {
class Defaults;
}

namespace Shotmark {

class ReleaseFeedClient;

// The update check. The program is installed by the system's package manager, so it never
// downloads or runs anything: it reads a release feed (a JSON object with "version" and an
// optional "notes" address) and tells whether a newer version exists. The feed's address is a
// setting, empty by default, which disables checking. Main thread only.
class UpdaterManager {
public:
    static constexpr const char* automaticChecksKey = "automaticallyChecksForUpdates";
    static constexpr const char* lastCheckKey = "lastUpdateCheck";
    static constexpr const char* feedAddressKey = "updateFeedAddress";
    // Between two background checks at launch.
    static constexpr double backgroundInterval = 24 * 3600.0;

    enum class Outcome { newer, upToDate, unreachable, malformed };
    struct Result {
        Outcome outcome = Outcome::unreachable;
        std::string latestVersion;
        std::string notesAddress;
        std::string failure;
    };
    using Done = std::function<void(const Result&)>;

    UpdaterManager(Platform::Defaults& defaults, ReleaseFeedClient& client, std::string currentVersion,
                   std::function<Platform::Date()> now = &Platform::Date::now);

    bool automaticallyChecks() const;
    void setAutomaticallyChecks(bool on);
    std::optional<Platform::Date> lastCheck() const;
    std::string feedAddress() const;
    // Refuses (false) an address that is not usable; an empty one turns checking off.
    bool setFeedAddress(const std::string& address);

    // A check can start: a usable feed address and no check under way.
    bool canCheckForUpdates() const;
    // A check the user asked for.
    void checkForUpdates(Done done);
    // At launch: only with automatic checks on, and not again within a day of the last check.
    void checkInBackground(Done done);

    // HTTPS, or plain HTTP to this machine only.
    static bool isUsableFeedAddress(const std::string& address);
    // Dotted whole numbers ("1.10.2"); none for anything else.
    static std::optional<std::vector<long>> parseVersion(const std::string& text);
    static Result readFeed(const std::string& body, const std::string& currentVersion);

private:
    void check(Done done);

    Platform::Defaults& defaults_;
    ReleaseFeedClient& client_;
    std::string currentVersion_;
    std::function<Platform::Date()> now_;
    bool checking_ = false;
};

} // namespace Shotmark
