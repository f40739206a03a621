#pragma once

#include "Platform/Signal.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace Platform {

// User defaults: JSON values by key in one file, written atomically on every change, with
// registered fallback values and a change notification per key. Main thread only.
class Defaults {
public:
    // The app's store: $XDG_CONFIG_HOME/shotmark/defaults.json (default ~/.config), opened on first use.
    static Defaults& standard();

    // A store on its own file (tests, tools). A missing or unreadable file starts empty; an
    // unreadable one (not JSON, nested too deeply, not a regular file) is kept aside as
    // "<name>.corrupt" (then "-2", "-3"...) instead of being overwritten silently.
    explicit Defaults(std::filesystem::path file);
    Defaults(const Defaults&) = delete;
    Defaults& operator=(const Defaults&) = delete;

    // The stored value, else the registered default, else nothing.
    std::optional<nlohmann::json> value(const std::string& key) const;
    bool hasStoredValue(const std::string& key) const;
    // Stores and notifies when the value differs from the stored one. A value nested too deeply to
    // be read back is refused.
    void set(const std::string& key, nlohmann::json value);
    void remove(const std::string& key);
    // Fallbacks for absent keys (not written to the file); an object of key -> value.
    void registerDefaults(const nlohmann::json& values);

    // Typed reads: the fallback when absent or of another type.
    double doubleValue(const std::string& key, double fallback = 0.0) const;
    long long integerValue(const std::string& key, long long fallback = 0) const;
    bool boolValue(const std::string& key, bool fallback = false) const;
    std::string stringValue(const std::string& key, const std::string& fallback = {}) const;

    // Called with the key after every real change (set, remove, registered default that shows through).
    Signal<std::string>& changed() { return changed_; }
    // Called after each real change of one key.
    [[nodiscard]] Connection observe(const std::string& key, std::function<void()> callback);

    const std::filesystem::path& file() const { return file_; }

private:
    void load();
    void save() const;

    std::filesystem::path file_;
    nlohmann::json stored_ = nlohmann::json::object();
    nlohmann::json registered_ = nlohmann::json::object();
    Signal<std::string> changed_;
};

} // namespace Platform
