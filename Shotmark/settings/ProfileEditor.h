#pragma once

#include "Shotmark/document/ATAAProfile.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

class ProfileStore;

// What the norms profile editor does with whole profiles: which one the edited values match, whether
// they differ from their saved twin, update, save as, reset and delete. The edited profile belongs to
// the host (the open project); the editor reads it afresh and writes it whole. Main thread only.
class ProfileEditor {
public:
    // The actions row under the profile bar.
    enum class Actions {
        none,          // the values are those of a built-in or saved profile
        modifiedSaved, // a saved profile of this name exists with other values: update, save as, reset
        unsaved,       // values no profile has: save as, reset
    };

    static constexpr const char* customTag = "__custom__";

    ProfileEditor(std::function<ATAAProfile()> read, std::function<void(const ATAAProfile&)> write,
                  ProfileStore& store);

    ATAAProfile profile() const { return read_(); }
    void setProfile(const ATAAProfile& profile) { write_(profile); }
    ProfileStore& store() { return store_; }

    // The picker's entries after the built-in ones; the custom entry always follows.
    std::vector<std::string> savedProfileNames() const;
    // The first profile with the same settings, else the saved profile of the same name, else custom.
    std::string selectedProfileTag() const;
    // The first profile of that name replaces the edited one whole; an unknown tag changes nothing.
    void chooseProfile(const std::string& tag);

    Actions actions() const;
    // Only a saved profile of exactly this name can be deleted; built-in ones never.
    bool canDelete() const;
    void update();
    void reset();
    // Deletes the saved profile of the edited name and edits the fallback profile instead.
    void deleteProfile();

    // The save-as sheet. A typed name is trimmed of spaces and tabs; an overwrite choice wins.
    bool nameExists(const std::string& typedName) const;
    bool canSave(const std::string& typedName, const std::optional<std::string>& overwriteTarget) const;
    void saveAs(const std::string& typedName, const std::optional<std::string>& overwriteTarget);

private:
    std::optional<ATAAProfile> firstNamed(const std::string& name) const;
    std::optional<ATAAProfile> savedTwin(const ATAAProfile& profile) const;
    std::vector<ATAAProfile> combinedProfiles() const;

    std::function<ATAAProfile()> read_;
    std::function<void(const ATAAProfile&)> write_;
    ProfileStore& store_;
};

} // namespace Shotmark
