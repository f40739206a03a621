/*
 * Compares the edited profile with the built-in and saved ones, and adds, replaces or drops saved
 * profiles. No result is cached: the edited profile is read through read_ and the store is asked
 * again at need. Profiles are matched by settings in some places and by name in others, and the
 * actions row rests on the difference. Changes to the edited profile go back whole through write_.
 */
#include "Shotmark/settings/ProfileEditor.h"

#include "Shotmark/norms/NormsText.h"
#include "Shotmark/norms/ProfileStore.h"

#include <algorithm>

namespace Shotmark {

ProfileEditor::ProfileEditor(std::function<ATAAProfile()> read, std::function<void(const ATAAProfile&)> write,
                             ProfileStore& store)
    : read_(std::move(read)), write_(std::move(write)), store_(store) {}

// Built-in profiles come first, so in searches over this list they win against a saved profile
// with the same name or settings.
std::vector<ATAAProfile> ProfileEditor::combinedProfiles() const {
    std::vector<ATAAProfile> all = ATAAProfile::builtInProfiles();
    const auto& saved = store_.customProfiles();
    all.insert(all.end(), saved.begin(), saved.end());
    return all;
}

std::optional<ATAAProfile> ProfileEditor::firstNamed(const std::string& name) const {
    for (const auto& candidate : combinedProfiles())
        if (candidate.name == name) return candidate;
    return std::nullopt;
}

// Looks only among saved profiles, so a built-in of the same name never counts as the twin.
std::optional<ATAAProfile> ProfileEditor::savedTwin(const ATAAProfile& profile) const {
    for (const auto& saved : store_.customProfiles())
        if (saved.name == profile.name) return saved;
    return std::nullopt;
}

std::vector<std::string> ProfileEditor::savedProfileNames() const {
    std::vector<std::string> names;
    for (const auto& saved : store_.customProfiles())
        names.push_back(saved.name);
    return names;
}

std::string ProfileEditor::selectedProfileTag() const {
    const ATAAProfile edited = profile();
    // Equal settings count before the name: a profile named A that holds the values of B is shown
    // as B.
    for (const auto& candidate : combinedProfiles())
        if (candidate.hasSameSettings(edited)) return candidate.name;
    if (savedTwin(edited)) return edited.name;
    return customTag;
}

void ProfileEditor::chooseProfile(const std::string& tag) {
    if (auto chosen = firstNamed(tag)) setProfile(*chosen);
}

ProfileEditor::Actions ProfileEditor::actions() const {
    const ATAAProfile edited = profile();
    // The twin is tested first: values that differ from it may still equal another profile's, and
    // update must be offered even then.
    if (auto twin = savedTwin(edited); twin && !twin->hasSameSettings(edited)) return Actions::modifiedSaved;
    if (store_.matchesSavedProfile(edited)) return Actions::none;
    return Actions::unsaved;
}

bool ProfileEditor::canDelete() const {
    const ATAAProfile edited = profile();
    return !edited.isBuiltInName() && savedTwin(edited).has_value();
}

void ProfileEditor::update() {
    const ATAAProfile edited = profile();
    store_.updateProfile(edited.name, edited);
}

void ProfileEditor::reset() {
    const ATAAProfile edited = profile();
    if (actions() == Actions::modifiedSaved) {
        // modifiedSaved implies that the twin exists. firstNamed would not do here, since it
        // prefers a built-in of that name.
        setProfile(*savedTwin(edited));
        return;
    }
    setProfile(firstNamed(edited.name).value_or(ATAAProfile::cinemaFR()));
}

void ProfileEditor::deleteProfile() {
    // Deletion goes by the edited name, so it must come before the fallback profile replaces it.
    store_.deleteProfile(profile().name);
    setProfile(ATAAProfile::cinemaFR());
}

bool ProfileEditor::nameExists(const std::string& typedName) const {
    const std::string name(NormsText::trimSpacesAndTabs(typedName));
    return !name.empty() && firstNamed(name).has_value();
}

bool ProfileEditor::canSave(const std::string& typedName,
                            const std::optional<std::string>& overwriteTarget) const {
    if (overwriteTarget) return true;
    return !NormsText::trimSpacesAndTabs(typedName).empty() && !nameExists(typedName);
}

void ProfileEditor::saveAs(const std::string& typedName, const std::optional<std::string>& overwriteTarget) {
    if (!canSave(typedName, overwriteTarget)) return;
    ATAAProfile copy = profile();
    if (overwriteTarget) {
        copy.name = *overwriteTarget;
        store_.updateProfile(*overwriteTarget, copy);
    } else {
        copy.name = std::string(NormsText::trimSpacesAndTabs(typedName));
        store_.addProfile(copy);
    }
    // The edited profile takes the new name too, so a later update goes to the entry just saved.
    setProfile(copy);
}

} // namespace Shotmark
