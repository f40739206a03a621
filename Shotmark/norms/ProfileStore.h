#pragma once

#include "Shotmark/document/ATAAProfile.h"

#include "Platform/Defaults.h"
#include "Platform/Signal.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// The norms profiles the user saved beside the built-in ones, kept in the user defaults under
// "customATAAProfiles", and the name of the profile that new projects receive ("defaultProfileName"),
// which follows its profile's renames and deletion. Observers hear only of real changes; every
// change saves. Main thread only.
class ProfileStore {
public:
    static constexpr const char* customProfilesKey = "customATAAProfiles";
    static constexpr const char* defaultProfileNameKey = "defaultProfileName";
    static constexpr const char* fallbackDefaultProfileName = "Netflix";

    // A missing or unreadable stored list gives no custom profiles and is left alone until the next save.
    explicit ProfileStore(Platform::Defaults& defaults = Platform::Defaults::standard());
    ProfileStore(const ProfileStore&) = delete;
    ProfileStore& operator=(const ProfileStore&) = delete;

    // The app's store, created on first use on the standard defaults.
    static ProfileStore& shared();

    const std::vector<ATAAProfile>& customProfiles() const { return customProfiles_; }
    void setCustomProfiles(std::vector<ATAAProfile> profiles);
    // Profiles with a number that has no JSON form are not written.
    void saveCustomProfiles() const;

    // Appends the profile unless its name, trimmed of spaces and tabs, is empty or already a
    // built-in or custom profile's name.
    void addProfile(const ATAAProfile& profile);
    // Replaces the first custom profile named `oldName` in place; built-in profiles never change.
    void updateProfile(const std::string& oldName, const ATAAProfile& profile);
    // Removes every custom profile of that name.
    void deleteProfile(const std::string& name);

    // The built-in profile of that exact name, else the first custom one.
    std::optional<ATAAProfile> profileNamed(std::string_view name) const;
    // Some built-in or custom profile has the same settings.
    bool matchesSavedProfile(const ATAAProfile& profile) const;
    // The stored "defaultProfileName", "Netflix" when none is stored.
    std::string defaultProfileName() const;

    Platform::Signal<>& changed() { return changed_; }

private:
    void moveDefaultProfileName(const std::string& from, const std::string& to);

    Platform::Defaults& defaults_;
    std::vector<ATAAProfile> customProfiles_;
    Platform::Signal<> changed_;
};

} // namespace Shotmark
