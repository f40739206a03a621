#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Platform {
class Defaults;
}

namespace Shotmark {

// Carries the settings of an earlier, sandboxed installation (its container under
// ~/.var/app/<application id>/) into the present user defaults, once per user account. The old
// file is only read; a backup copy beside it is made once and read in preference afterwards.
class PreferenceMigration {
public:
    static constexpr const char* applicationID = "com.orvane.shotmark";
    static constexpr const char* migratedFlag = "com.orvane.shotmark.sandboxMigrated";

    PreferenceMigration(Platform::Defaults& defaults, std::filesystem::path homeFolder);

    // The keys carried over, in order.
    static const std::vector<std::string>& migratedKeys();
    std::filesystem::path containerPreferences() const;
    std::filesystem::path backup() const;

    void run();

private:
    void copyMissingValues(const std::filesystem::path& source);

    Platform::Defaults& defaults_;
    std::filesystem::path homeFolder_;
};

} // namespace Shotmark
