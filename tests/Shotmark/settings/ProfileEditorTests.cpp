#include "Shotmark/settings/ProfileEditor.h"

#include "Shotmark/norms/ProfileStore.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using Shotmark::ATAAProfile;
using Shotmark::ProfileEditor;
using Shotmark::ProfileStore;
using Actions = ProfileEditor::Actions;

namespace {

class ProfileEditorTest : public ::testing::Test {
protected:
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    ProfileStore store{defaults};
    ATAAProfile edited = ATAAProfile::netflix();
    ProfileEditor editor{[this] { return edited; }, [this](const ATAAProfile& p) { edited = p; }, store};

    static ATAAProfile saved(const std::string& name, long long maxChars) {
        ATAAProfile profile = ATAAProfile::cinemaFR();
        profile.name = name;
        profile.maxCharsPerLine = maxChars;
        return profile;
    }
};

TEST_F(ProfileEditorTest, ChangingAThresholdOfABuiltInProfileOffersSaveAsAndResetBringsItBack) {
    EXPECT_EQ(editor.selectedProfileTag(), "Netflix");
    EXPECT_EQ(editor.actions(), Actions::none);
    edited.maxCPS = 16.5;
    EXPECT_EQ(editor.selectedProfileTag(), ProfileEditor::customTag);
    EXPECT_EQ(editor.actions(), Actions::unsaved);
    EXPECT_FALSE(editor.canDelete());
    editor.reset();
    EXPECT_EQ(edited, ATAAProfile::netflix());
}

TEST_F(ProfileEditorTest, LanguageAndSmeChangesKeepTheSelectionAndShowNoActions) {
    edited.language = "de-DE";
    edited.smeEnabled = true;
    EXPECT_EQ(editor.selectedProfileTag(), "Netflix");
    EXPECT_EQ(editor.actions(), Actions::none);
}

TEST_F(ProfileEditorTest, ValuesOfAnotherProfileSelectItWhateverTheName) {
    edited = ATAAProfile::cinemaFR();
    edited.name = "Mine";
    EXPECT_EQ(editor.selectedProfileTag(), "Cin\u00e9ma FR");
    EXPECT_EQ(editor.actions(), Actions::none);
}

TEST_F(ProfileEditorTest, AModifiedSavedProfileStaysSelectedAndUpdatesOrResets) {
    store.addProfile(saved("Festival", 38));
    editor.chooseProfile("Festival");
    ASSERT_EQ(edited.name, "Festival");
    EXPECT_TRUE(editor.canDelete());
    edited.maxCharsPerLine = 36;
    EXPECT_EQ(editor.selectedProfileTag(), "Festival");
    EXPECT_EQ(editor.actions(), Actions::modifiedSaved);

    editor.reset();
    EXPECT_EQ(edited.maxCharsPerLine, 38);

    edited.maxCharsPerLine = 36;
    edited.language = "es-ES";
    editor.update();
    EXPECT_EQ(store.customProfiles().front().maxCharsPerLine, 36);
    EXPECT_EQ(store.customProfiles().front().language, "es-ES");
    EXPECT_EQ(editor.actions(), Actions::none);
}

TEST_F(ProfileEditorTest, UnknownProfileResetsToTheFallbackAndUnknownTagsChangeNothing) {
    edited = saved("From elsewhere", 33);
    EXPECT_EQ(editor.selectedProfileTag(), ProfileEditor::customTag);
    editor.chooseProfile(ProfileEditor::customTag);
    EXPECT_EQ(edited.name, "From elsewhere");
    editor.reset();
    EXPECT_EQ(edited, ATAAProfile::cinemaFR());
}

TEST_F(ProfileEditorTest, DeletingTheDefaultProfileMovesTheDefaultToNetflixAndEditsTheFallback) {
    store.addProfile(saved("Festival", 38));
    defaults.set(ProfileStore::defaultProfileNameKey, "Festival");
    editor.chooseProfile("Festival");
    editor.deleteProfile();
    EXPECT_TRUE(store.customProfiles().empty());
    EXPECT_EQ(store.defaultProfileName(), "Netflix");
    EXPECT_EQ(edited, ATAAProfile::cinemaFR());
}

TEST_F(ProfileEditorTest, SaveAsChecksTrimmedNamesAndPrefersTheOverwriteChoice) {
    store.addProfile(saved("Festival", 38));
    const struct {
        const char* typed;
        bool exists;
        bool canSave;
    } names[] = {{"  Netflix\t", true, false},
                 {"netflix", false, true},
                 {"   ", false, false},
                 {"Festival", true, false},
                 {" New ", false, true}};
    for (const auto& name : names) {
        EXPECT_EQ(editor.nameExists(name.typed), name.exists) << name.typed;
        EXPECT_EQ(editor.canSave(name.typed, std::nullopt), name.canSave) << name.typed;
    }
    EXPECT_TRUE(editor.canSave("", std::string("Festival")));

    edited.maxCPS = 19;
    editor.saveAs(" New ", std::nullopt);
    EXPECT_EQ(edited.name, "New");
    EXPECT_EQ(store.customProfiles().back().name, "New");
    EXPECT_EQ(editor.selectedProfileTag(), "New");

    edited.maxCPS = 21;
    editor.saveAs("", std::string("Festival"));
    EXPECT_EQ(edited.name, "Festival");
    EXPECT_EQ(store.customProfiles().front().maxCPS, 21);
}

} // namespace
