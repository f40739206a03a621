/*
 * Copies a fixed list of keys from an older JSON defaults file into the current Defaults, once.
 * `run` checks its flag, backs the old file up, chooses which of the two files to read and hands
 * it to `copyMissingValues`. Values already set are kept, so the copy only fills gaps.
 */
#include "Shotmark/shell/PreferenceMigration.h"

#include "Shotmark/services/UpdaterManager.h"

#include "Platform/AtomicFile.h"
#include "Platform/Defaults.h"

#include <nlohmann/json.hpp>

#include <system_error>

namespace Shotmark {

namespace {

// 4 × 1,048,576 = 4,194,304 bytes, the limit passed to the read of the old file.
constexpr std::size_t maximumPreferencesSize = 4 << 20;

} // namespace

PreferenceMigration::PreferenceMigration(Platform::Defaults& defaults, std::filesystem::path homeFolder)
    : defaults_(defaults), homeFolder_(std::move(homeFolder)) {}

const std::vector<std::string>& PreferenceMigration::migratedKeys() {
    static const std::vector<std::string> keys = {
        "com.orvane.shotmark.aiKeyMigratedPerProvider",
        "com.orvane.shotmark.aiProviderConfig",
        "hasAIKey",
        "hasAIKey-anthropic",
        "hasAIKey-openai",
        "hasAIKey-mistral",
        "hasAIKey-groq",
        "hasAIKey-openrouter",
        "hasAIKey-ollama",
        "hasAIKey-custom",
        "hasClaudeAPIKey",
        UpdaterManager::automaticChecksKey,
        UpdaterManager::lastCheckKey,
        UpdaterManager::feedAddressKey,
        "com.orvane.shotmark.subtitleStyle",
        "com.orvane.shotmark.videoBookmarks",
        "defaultAutoFollow",
        "defaultSeekOnSelect",
        "playerVolume",
        "showMinimap",
        "showSectionBar",
        "uiSizeOffset",
    };
    return keys;
}

std::filesystem::path PreferenceMigration::containerPreferences() const {
    return homeFolder_ / ".var" / "app" / applicationID / "config" / "shotmark" / "defaults.json";
}

std::filesystem::path PreferenceMigration::backup() const {
    return containerPreferences().parent_path() / "defaults.sandbox-backup.json";
}

void PreferenceMigration::run() {
    if (defaults_.boolValue(migratedFlag, false)) return;
    // With an error code the filesystem calls do not throw; a path that cannot be examined simply
    // counts as absent.
    std::error_code error;
    const auto container = containerPreferences();
    const auto copy = backup();
    if (std::filesystem::is_regular_file(container, error) && !std::filesystem::exists(copy, error)) {
        std::filesystem::copy_file(container, copy, error); // a failed copy leaves the original to read
    }
    const auto source = std::filesystem::exists(copy, error) ? copy : container;
    if (std::filesystem::is_regular_file(source, error)) copyMissingValues(source);
    // Set even when there was no old file or it could not be read, so later starts do not look
    // again.
    defaults_.set(migratedFlag, true);
}

void PreferenceMigration::copyMissingValues(const std::filesystem::path& source) {
    const auto bytes = Platform::AtomicFile::read(source, maximumPreferencesSize);
    if (!bytes) return;
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object, and the next line returns.
    const auto stored = nlohmann::json::parse(*bytes, nullptr, false);
    if (!stored.is_object()) return;
    for (const auto& key : migratedKeys()) {
        const auto found = stored.find(key);
        // With `playerVolume` 0.4 in the old file and 0.8 already set, 0.8 stays.
        if (found == stored.end() || defaults_.value(key).has_value()) continue;
        defaults_.set(key, *found);
    }
}

} // namespace Shotmark
