/*
 * Publishes records of flags and commands to a local FocusedAppActions, builds the menu model from
 * it and checks which items are enabled, checked, present or offered. Menus flattens the four item
 * trees into one map by title key, so a test can name an item without knowing its menu or depth.
 * States are fixed when a Menus is built, so a test builds a new one after publishing. Triggers
 * work the other way: they look up the current record when called, so an older Menus still reaches
 * the newest window.
 */
#include "Shotmark/shell/DocumentMenus.h"

#include "Shotmark/shell/FocusedAppActions.h"

#include <gtest/gtest.h>

#include <map>

using Shotmark::AppActions;
using Shotmark::DocumentMenus;
using Shotmark::FocusedAppActions;
using Shotmark::MenuItem;

namespace {

// The map holds pointers into the given vectors, so these must outlive it and not be resized. An
// item without a title key gets no entry, but its children are still visited. If a key occurs
// twice, the later item wins.
void collect(const std::vector<MenuItem>& items, std::map<std::string, const MenuItem*>& found) {
    for (const auto& item : items) {
        if (!item.titleKey.empty()) found[item.titleKey] = &item;
        collect(item.children, found);
    }
}

struct Menus {
    std::vector<MenuItem> file, edit, view, tools;
    std::map<std::string, const MenuItem*> byKey;

    explicit Menus(const FocusedAppActions& focused) {
        // This object is gone when the constructor ends, while the items are triggered later, so
        // their triggers must not depend on it.
        const DocumentMenus menus(focused);
        file = menus.fileItems();
        edit = menus.editItems();
        view = menus.viewItems();
        tools = menus.toolsItems();
        // Collected only once all four members are filled, because byKey points into them. A
        // copied Menus would still point into the vectors of the one it was copied from.
        for (const auto* list : {&file, &edit, &view, &tools})
            collect(*list, byKey);
    }
    bool shown(const std::string& key) const { return byKey.count(key) > 0; }
    // A missing key throws here, so a misspelled or removed item fails the test instead of passing
    // as disabled.
    const MenuItem& at(const std::string& key) const { return *byKey.at(key); }
};

// Takes pointers to bool members, so a case lists only the flags it turns on and the rest keep the
// defaults of AppActions.
AppActions windowWith(std::initializer_list<bool AppActions::*> flags) {
    AppActions record;
    for (auto flag : flags)
        record.*flag = true;
    return record;
}

struct StateCase {
    const char* name;
    std::optional<AppActions> record;
    std::vector<std::string> enabled;
    std::vector<std::string> disabled;
};

class MenuStateTest : public ::testing::TestWithParam<StateCase> {};

TEST_P(MenuStateTest, ItemsAreEnabledByTheFocusedWindowsFlags) {
    FocusedAppActions focused;
    // With no record nothing is published, so the menus are built as they stand when no document
    // window has the focus.
    if (GetParam().record) focused.publish(this, *GetParam().record);
    const Menus menus(focused);
    for (const auto& key : GetParam().enabled)
        EXPECT_TRUE(menus.at(key).enabled) << key;
    for (const auto& key : GetParam().disabled)
        EXPECT_FALSE(menus.at(key).enabled) << key;
}

// The cases differ in few flags, to show what each item depends on. Audio alone allows addCut but
// not exportBurnedIn, which is enabled once there is video as well as entries. With nothing
// focused, the detectCuts submenu stays enabled while sensitivityLow inside it is not. A selection
// enables copyText but leaves pasteText disabled.
INSTANTIATE_TEST_SUITE_P(
    WindowStates, MenuStateTest,
    ::testing::Values(
        StateCase{"WelcomeOnly",
                  std::nullopt,
                  {"menu.openVideo", "menu.importSubtitles", "menu.importAudio", "menu.projectFiles",
                   "menu.cut", "menu.selectAll", "menu.find", "menu.addSubtitle", "menu.hideVideo",
                   "menu.detectCuts"},
                  {"menu.export", "menu.importEDL", "menu.exportEDL", "menu.copyText", "menu.pasteText",
                   "menu.duplicateSubtitle", "menu.mergeSubtitles", "menu.fixTiming", "menu.timeShift",
                   "menu.detachedVideo", "menu.sensitivityLow", "menu.returnToPlayhead", "menu.addCut",
                   "menu.prevIssue", "menu.generateQC", "menu.fixAllTimings"}},
        StateCase{"AudioOnlyProject",
                  windowWith({&AppActions::hasEntries, &AppActions::hasMedia}),
                  {"menu.export", "menu.importEDL", "menu.returnToPlayhead", "menu.setLoopStart",
                   "menu.addCut", "menu.timeShift"},
                  {"menu.exportBurnedIn", "menu.exportOverlays", "menu.exportTIFFOverlay",
                   "menu.sensitivityMax", "menu.detachedVideo", "menu.removeCut"}},
        StateCase{"NoSubtitles",
                  windowWith({&AppActions::hasVideo, &AppActions::hasMedia, &AppActions::hasCutPoints}),
                  {"menu.exportEDL", "menu.sensitivityHigh", "menu.detachedVideo", "menu.prevCutIssue"},
                  {"menu.export", "menu.timeShift", "menu.prevIssue", "menu.generateQC"}},
        StateCase{
            "NoCuts",
            windowWith({&AppActions::hasVideo, &AppActions::hasMedia, &AppActions::hasEntries,
                        &AppActions::hasSelection}),
            {"menu.addCut", "menu.exportBurnedIn", "menu.duplicateSubtitle", "menu.fixTiming",
             "menu.copyText"},
            {"menu.exportEDL", "menu.removeCut", "menu.clearAllCuts", "menu.nextCutIssue", "menu.pasteText"}},
        StateCase{"DetectingCuts",
                  windowWith({&AppActions::hasVideo, &AppActions::isDetectingCuts}),
                  {},
                  {"menu.sensitivityLow", "menu.sensitivityMedium", "menu.sensitivityHigh",
                   "menu.sensitivityMax"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentMenus, ChecksAndConditionalItemsFollowTheRecord) {
    FocusedAppActions focused;
    {
        // Without a record the check marks fall back to defaults: prompter is checked and editMode
        // is not. Publishing editMode below swaps the two.
        const Menus menus(focused);
        EXPECT_TRUE(menus.at("menu.prompter").checked);
        EXPECT_TRUE(menus.at("menu.showMinimap").checked);
        EXPECT_TRUE(menus.at("menu.showSubtitlesOnVideo").checked);
        EXPECT_FALSE(menus.at("menu.editMode").checked);
        EXPECT_FALSE(menus.at("menu.norms").checked);
        EXPECT_FALSE(menus.shown("menu.aiReview"));
        EXPECT_FALSE(menus.shown("menu.sme"));
    }
    // hasEntries is left out on purpose: the AI key makes aiReview appear, but without subtitles
    // it stays disabled.
    focused.publish(&focused, windowWith({&AppActions::editMode, &AppActions::normsEnabled,
                                          &AppActions::hasAIKey, &AppActions::smeEnabled}));
    const Menus menus(focused);
    EXPECT_TRUE(menus.at("menu.editMode").checked);
    EXPECT_FALSE(menus.at("menu.prompter").checked);
    EXPECT_TRUE(menus.at("menu.norms").checked);
    EXPECT_TRUE(menus.shown("menu.aiReview"));
    EXPECT_FALSE(menus.at("menu.aiReview").enabled) << "no subtitles";
    EXPECT_TRUE(menus.shown("menu.sme.color"));
    EXPECT_FALSE(menus.shown("menu.sme.kind")) << "only with the extended captions";
}

TEST(DocumentMenus, ChoosingAnItemCallsTheRecordFocusedAtThatMoment) {
    FocusedAppActions focused;
    // Built before anything is published and used throughout, so each trigger below shows that the
    // record is looked up at the call and not when the menu was made.
    const Menus menus(focused);
    menus.at("menu.openVideo").trigger(); // nothing focused: nothing happens

    int first = 0, second = 0;
    std::optional<float> sensitivity;
    // The outer optional tells whether the command was called, the inner one is the value it got.
    // Choosing the default color must leave the outer filled and the inner empty.
    std::optional<std::optional<Shotmark::CodableColor>> color;
    AppActions record;
    record.openVideo = [&] { ++first; };
    focused.publish(&first, record);
    menus.at("menu.openVideo").trigger();
    record.openVideo = [&] { ++second; };
    record.detectShotmarks = [&](float value) { sensitivity = value; };
    record.smeEnabled = true;
    record.setColorOnSelection = [&](const std::optional<Shotmark::CodableColor>& value) { color = value; };
    // Another owner publishes and becomes the current one, so the next openVideo raises second to
    // 1 and first stays at 1.
    focused.publish(&second, record);
    menus.at("menu.openVideo").trigger();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    menus.at("menu.sensitivityMedium").trigger();
    EXPECT_EQ(sensitivity, 0.5f);
    // The sme items exist only in menus built while smeEnabled is set, so the earlier Menus has no
    // such key.
    const Menus withSme(focused);
    withSme.at("menu.sme.colorDefault").trigger();
    ASSERT_TRUE(color.has_value());
    EXPECT_FALSE(color->has_value());
}

} // namespace

// An item whose command is empty in the published record stays in the list with offered false, so
// looking it up still works. Here openVideo is the only command set, and so the only one of the
// three that is offered.
TEST(DocumentMenus, ItemsTheWindowHasNoCommandForAreNotOffered) {
    FocusedAppActions focused;
    EXPECT_TRUE(Menus(focused).at("menu.exportBurnedIn").offered) << "no window: every item stands";
    AppActions record;
    record.openVideo = [] {};
    focused.publish(&focused, record);
    const Menus menus(focused);
    EXPECT_TRUE(menus.at("menu.openVideo").offered);
    EXPECT_FALSE(menus.at("menu.exportBurnedIn").offered);
    EXPECT_FALSE(menus.at("menu.projectFiles").offered);
}
