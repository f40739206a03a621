/*
 * Keeps the custom profiles in memory and writes the whole list to the user defaults on each
 * change. The constructor reads the stored list once; later lookups use the copy in memory, while
 * the default profile's name is read from the defaults each time. Adding, updating and deleting
 * build a new list and hand it to setCustomProfiles, which replaces, saves and then signals. A
 * rename or deletion afterwards adjusts the stored default name.
 */
#include "Shotmark/norms/ProfileStore.h"

#include "Shotmark/norms/NormsText.h"

#include "Platform/Json.h"

#include <algorithm>

namespace Shotmark {

namespace {

std::vector<ATAAProfile> storedProfiles(const Platform::Defaults& defaults) {
    const auto stored = defaults.value(ProfileStore::customProfilesKey);
    if (!stored) return {};
    // A stored value of the wrong shape makes the conversion throw; only JSON exceptions become an
    // empty list, others reach the caller.
    try {
        return Platform::Json::as<std::vector<ATAAProfile>>(*stored, ProfileStore::customProfilesKey);
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

bool hasName(const std::vector<ATAAProfile>& profiles, std::string_view name) {
    return std::any_of(profiles.begin(), profiles.end(),
                       [&](const ATAAProfile& profile) { return profile.name == name; });
}

} // namespace

ProfileStore::ProfileStore(Platform::Defaults& defaults)
    : defaults_(defaults), customProfiles_(storedProfiles(defaults)) {}

ProfileStore& ProfileStore::shared() {
    static ProfileStore store;
    return store;
}

void ProfileStore::setCustomProfiles(std::vector<ATAAProfile> profiles) {
    // Compared before the move, which overwrites the old list. An equal list is still saved but
    // emits nothing.
    const bool differs = profiles != customProfiles_;
    customProfiles_ = std::move(profiles);
    saveCustomProfiles();
    if (differs) changed_.emit();
}

void ProfileStore::saveCustomProfiles() const {
    nlohmann::ordered_json encoded = nlohmann::ordered_json::array();
    for (const auto& profile : customProfiles_)
        encoded.push_back(profile);
    // Returning before the write keeps the previously stored list, while the new one stays in
    // memory.
    if (Platform::Json::findNonFinite(encoded)) return;
    defaults_.set(customProfilesKey, nlohmann::json(encoded));
}

void ProfileStore::addProfile(const ATAAProfile& profile) {
    const auto name = NormsText::trimSpacesAndTabs(profile.name);
    if (name.empty() || hasName(ATAAProfile::builtInProfiles(), name) || hasName(customProfiles_, name))
        return;
    // Edits a copy, so that setCustomProfiles can still compare with the old list; a change made
    // directly in customProfiles_ would look like no change and emit no signal.
    auto profiles = customProfiles_;
    profiles.push_back(profile);
    setCustomProfiles(std::move(profiles));
}

void ProfileStore::updateProfile(const std::string& oldName, const ATAAProfile& profile) {
    const auto found = std::find_if(customProfiles_.begin(), customProfiles_.end(),
                                    [&](const ATAAProfile& custom) { return custom.name == oldName; });
    if (found == customProfiles_.end()) return;
    auto profiles = customProfiles_;
    // The iterator belongs to customProfiles_, so its offset is what finds the same profile in the
    // copy.
    profiles[static_cast<std::size_t>(found - customProfiles_.begin())] = profile;
    setCustomProfiles(std::move(profiles));
    if (profile.name != oldName) moveDefaultProfileName(oldName, profile.name);
}

void ProfileStore::deleteProfile(const std::string& name) {
    auto profiles = customProfiles_;
    std::erase_if(profiles, [&](const ATAAProfile& profile) { return profile.name == name; });
    setCustomProfiles(std::move(profiles));
    moveDefaultProfileName(name, fallbackDefaultProfileName);
}

void ProfileStore::moveDefaultProfileName(const std::string& from, const std::string& to) {
    // Writes only when a stored name equals the old one: with "A" stored, renaming A to B stores
    // "B", while a stored "C" stays. With nothing stored, the fallback remains in force unwritten.
    if (defaults_.hasStoredValue(defaultProfileNameKey) &&
        defaults_.stringValue(defaultProfileNameKey) == from)
        defaults_.set(defaultProfileNameKey, to);
}

std::optional<ATAAProfile> ProfileStore::profileNamed(std::string_view name) const {
    for (const auto* profiles : {&ATAAProfile::builtInProfiles(), &customProfiles_}) {
        const auto found = std::find_if(profiles->begin(), profiles->end(),
                                        [&](const ATAAProfile& profile) { return profile.name == name; });
        if (found != profiles->end()) return *found;
    }
    return std::nullopt;
}

bool ProfileStore::matchesSavedProfile(const ATAAProfile& profile) const {
    for (const auto* profiles : {&ATAAProfile::builtInProfiles(), &customProfiles_})
        for (const auto& saved : *profiles)
            if (saved.hasSameSettings(profile)) return true;
    return false;
}

std::string ProfileStore::defaultProfileName() const {
    return defaults_.stringValue(defaultProfileNameKey, fallbackDefaultProfileName);
}

} // namespace Shotmark
