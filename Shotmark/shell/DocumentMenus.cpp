/*
 * Turns the focused window's record into lists of MenuItem values, one list per menu. The record's
 * flags are read while a list is built and settle its enabled and checked states, but a trigger
 * goes back to FocusedAppActions when it runs and so acts on whichever record is current then.
 * Most entries start in item() and are wrapped to add a binding ID, a fixed shortcut or a standard
 * action name. Nothing here updates an item later: a changed record needs a new call, which
 * DocumentMenuFiller makes.
 */
#include "Shotmark/shell/DocumentMenus.h"

#include "Shotmark/list/SmeColorPalette.h"
#include "Shotmark/services/KeyBinding.h"
#include "Shotmark/shell/FocusedAppActions.h"

#include <array>
#include <utility>

namespace Shotmark {

namespace {

using Action = AppActions::Action AppActions::*;
using Flag = bool AppActions::*;
using Record = std::optional<AppActions>;
using Bits = KeyBinding::ModifierBits;

constexpr std::uint32_t cmd = Bits::command;

// Choosing the item runs the field of the record focused at that moment.
MenuItem item(const FocusedAppActions& focused, const char* titleKey, Action field, bool enabled = true) {
    MenuItem made;
    made.titleKey = titleKey;
    made.enabled = enabled;
    const Record& record = focused.current();
    // Without a record the item is still offered; with one, it is offered only if the window
    // filled in this field.
    made.offered = !record || static_cast<bool>((*record).*field);
    // Captures the FocusedAppActions object and not the record, because publish() and clear()
    // replace the record while the item still exists.
    made.trigger = [&focused, field] { AppActions::run(focused.current(), field); };
    return made;
}

// Stores only the ID and looks up no key here. DocumentMenuFiller has the items made again when
// KeyBindingManager reports a change.
MenuItem rebindable(MenuItem made, const char* bindingID) {
    made.bindingID = bindingID;
    return made;
}

// For items whose key is written in this code. The modifiers are KeyBinding's bits, such as cmd,
// and not Qt's.
MenuItem fixed(MenuItem made, std::uint16_t keyCode, std::uint32_t modifiers) {
    made.fixedShortcut = MenuItem::Shortcut{keyCode, modifiers};
    return made;
}

// Adds the name beside the trigger that item() set, so such an item carries both its record
// command and a standard action.
MenuItem standard(MenuItem made, const char* slot) {
    made.standardAction = slot;
    return made;
}

// The enabled flag is the submenu's own and leaves the children's flags as they are, which is why
// exportOverlays passes hasVideo to itself and to both children.
MenuItem submenu(const char* titleKey, std::vector<MenuItem> children, bool enabled = true) {
    MenuItem made = MenuItem::make(MenuItem::Kind::submenu, titleKey);
    made.enabled = enabled;
    made.children = std::move(children);
    return made;
}

bool on(const Record& record, Flag flag) {
    return AppActions::isEnabled(record, flag);
}

} // namespace

std::vector<MenuItem> DocumentMenus::fileItems() const {
    const Record& record = focused_.current();
    const bool hasVideo = on(record, &AppActions::hasVideo);
    // Apart from the exports that need a video, these entries have no condition of their own; the
    // export submenu that takes them in is enabled by hasEntries for all of them.
    std::vector<MenuItem> exportItems = {
        item(focused_, "menu.exportBurnedIn", &AppActions::exportBurnedIn, hasVideo),
        MenuItem::separator(),
        rebindable(item(focused_, "menu.exportSRT", &AppActions::exportSRT), "file.exportSRT"),
        item(focused_, "menu.exportWebVTT", &AppActions::exportWebVTT),
        item(focused_, "menu.exportTTML", &AppActions::exportTTML),
        item(focused_, "menu.exportEBUSTL", &AppActions::exportEBUSTL),
        item(focused_, "menu.exportDCP", &AppActions::exportDCPInterop),
        MenuItem::separator(),
        submenu("menu.exportOverlays",
                {item(focused_, "menu.exportTIFFOverlay", &AppActions::exportTIFFOverlay, hasVideo),
                 item(focused_, "menu.exportProResOverlay", &AppActions::exportProResOverlay, hasVideo)},
                hasVideo),
    };
    return {
        MenuItem::separator(),
        rebindable(item(focused_, "menu.openVideo", &AppActions::openVideo), "file.openVideo"),
        MenuItem::separator(),
        item(focused_, "menu.importSubtitles", &AppActions::importSubtitles),
        submenu("menu.export", std::move(exportItems), on(record, &AppActions::hasEntries)),
        MenuItem::separator(),
        item(focused_, "menu.importEDL", &AppActions::importEDL, on(record, &AppActions::hasMedia)),
        item(focused_, "menu.exportEDL", &AppActions::exportEDL, on(record, &AppActions::hasCutPoints)),
        MenuItem::separator(),
        item(focused_, "menu.importAudio", &AppActions::importAudio),
        item(focused_, "menu.projectFiles", &AppActions::fichiersProjet),
    };
}

std::vector<MenuItem> DocumentMenus::editItems() const {
    const Record& record = focused_.current();
    const bool hasSelection = on(record, &AppActions::hasSelection);
    // Copy and copyText share key code 8, as paste and pasteText share 9; the added shift bit is
    // what keeps each pair apart.
    constexpr std::uint32_t shiftCmd = cmd | Bits::shift;
    // The items with a standard action name pass no enabled condition, so a missing selection does
    // not disable cut or delete here, while it does disable copyText. pasteText needs both a
    // selection and canPasteText: with a selection but canPasteText false it stays disabled.
    return {
        fixed(standard(item(focused_, "menu.cut", &AppActions::cutSubtitles), "cut"), 7, cmd),
        fixed(standard(item(focused_, "menu.copy", &AppActions::copySubtitles), "copy"), 8, cmd),
        fixed(standard(item(focused_, "menu.paste", &AppActions::pasteSubtitles), "paste"), 9, cmd),
        fixed(item(focused_, "menu.copyText", &AppActions::copySubtitlesText, hasSelection), 8, shiftCmd),
        fixed(item(focused_, "menu.pasteText", &AppActions::pasteTextIntoSubtitle,
                   hasSelection && on(record, &AppActions::canPasteText)),
              9, shiftCmd),
        standard(item(focused_, "menu.delete", &AppActions::deleteSelection), "del"),
        MenuItem::separator(),
        fixed(standard(item(focused_, "menu.selectAll", &AppActions::selectAll), "selectAll"), 0, cmd),
        MenuItem::separator(),
        fixed(item(focused_, "menu.find", &AppActions::toggleFind), 3, cmd),
        fixed(item(focused_, "menu.findAndReplace", &AppActions::toggleFindReplace), 3, cmd | Bits::option),
        fixed(item(focused_, "menu.findNext", &AppActions::findNext), 5, cmd),
        fixed(item(focused_, "menu.findPrevious", &AppActions::findPrevious), 5, shiftCmd),
        MenuItem::separator(),
        rebindable(item(focused_, "menu.addSubtitle", &AppActions::addSubtitle), "edit.addSubtitle"),
        fixed(item(focused_, "menu.duplicateSubtitle", &AppActions::duplicateSelection, hasSelection), 2,
              cmd),
        rebindable(item(focused_, "menu.mergeSubtitles", &AppActions::mergeSubtitles,
                        on(record, &AppActions::canMerge)),
                   "edit.merge"),
        MenuItem::separator(),
        rebindable(item(focused_, "menu.fixTiming", &AppActions::fixTiming, hasSelection), "edit.fixCPS"),
        rebindable(
            item(focused_, "menu.timeShift", &AppActions::showOffset, on(record, &AppActions::hasEntries)),
            "edit.offset"),
    };
}

std::vector<MenuItem> DocumentMenus::viewItems() const {
    const Record& record = focused_.current();
    struct Switch {
        const char* titleKey;
        Flag flag;
        Action toggle;
        // The check mark shown while there is no record: true for the minimap, false for edit
        // mode.
        bool withoutWindow;
        const char* bindingID;
    };
    // Builds through item(), so the trigger and the offered state follow the same rules as
    // elsewhere, then turns the entry into a toggle. The lambda captures this and a local
    // reference and must not outlive the call; the entries it returns hold neither.
    const auto toggle = [this, &record](const Switch& made, bool enabled = true) {
        MenuItem entry = item(focused_, made.titleKey, made.toggle, enabled);
        entry.kind = MenuItem::Kind::toggle;
        // Reads the flag directly and not through on(), since the state without a record differs
        // from one toggle to the next.
        entry.checked = record ? (*record).*made.flag : made.withoutWindow;
        if (made.bindingID != nullptr) entry.bindingID = made.bindingID;
        return entry;
    };
    return {
        MenuItem::separator(),
        toggle({"menu.editMode", &AppActions::editMode, &AppActions::toggleEditMode, false, "view.editMode"}),
        toggle({"menu.prompter", &AppActions::autoFollow, &AppActions::toggleAutoFollow, true,
                "view.autoFollow"}),
        MenuItem::separator(),
        toggle(
            {"menu.showMinimap", &AppActions::showMinimap, &AppActions::toggleMinimap, true, "view.minimap"}),
        toggle({"menu.sectionBar", &AppActions::showSectionBar, &AppActions::toggleSectionBar, false,
                "view.sectionBar"}),
        MenuItem::separator(),
        toggle({"menu.hideVideo", &AppActions::videoHidden, &AppActions::toggleVideoHidden, false, nullptr}),
        toggle(
            {"menu.detachedVideo", &AppActions::isDetached, &AppActions::toggleDetachedVideo, false, nullptr},
            on(record, &AppActions::hasVideo)),
        toggle({"menu.showSubtitlesOnVideo", &AppActions::showSubtitlesOnVideo,
                &AppActions::toggleSubtitlesOnVideo, true, nullptr}),
        MenuItem::separator(),
        toggle({"menu.freeBurnMode", &AppActions::isFreeBurnMode, &AppActions::toggleFreeBurnMode, false,
                nullptr}),
    };
}

std::vector<MenuItem> DocumentMenus::toolsItems() const {
    const Record& record = focused_.current();
    const bool hasMedia = on(record, &AppActions::hasMedia);
    const bool hasCuts = on(record, &AppActions::hasCutPoints);
    const bool hasEntries = on(record, &AppActions::hasEntries);
    const bool hasSelection = on(record, &AppActions::hasSelection);
    // The closures below capture this reference and not this: MenuBarBuilder calls toolsItems() on
    // a temporary DocumentMenus, which is gone long before an item is chosen, while the
    // FocusedAppActions object lives on.
    const FocusedAppActions& focused = focused_;

    // With a video and a detection already running this is true && !true, so the levels are
    // disabled until the items are made from a record without a running detection.
    const bool canDetect = on(record, &AppActions::hasVideo) && !on(record, &AppActions::isDetectingCuts);
    std::vector<MenuItem> detection;
    for (const auto& [key, sensitivity] :
         {std::pair{"menu.sensitivityLow", 0.2f}, std::pair{"menu.sensitivityMedium", 0.5f},
          std::pair{"menu.sensitivityHigh", 0.8f}, std::pair{"menu.sensitivityMax", 1.0f}}) {
        MenuItem entry = MenuItem::make(MenuItem::Kind::action, key);
        entry.enabled = canDetect;
        // The init-capture copies the level, because a structured binding cannot be captured by
        // its plain name before C++20.
        entry.trigger = [&focused, value = sensitivity] {
            // The command takes the level as an argument, which AppActions::run(record, field) has
            // no place for. So the trigger itself checks that there is a record and that the
            // window filled in the command.
            if (const auto& now = focused.current(); now && now->detectShotmarks) now->detectShotmarks(value);
        };
        detection.push_back(std::move(entry));
    }

    // Made ahead of the list because a toggle needs a kind, a check mark and here a shortcut, none
    // of which item() sets.
    MenuItem norms = item(focused_, "menu.norms", &AppActions::toggleNorms);
    norms.kind = MenuItem::Kind::toggle;
    norms.checked = on(record, &AppActions::normsEnabled);
    norms.fixedShortcut = MenuItem::Shortcut{45, 0};

    // detection and norms are moved from here and must not be read further down. The detection
    // submenu itself stays enabled; only its entries follow canDetect.
    std::vector<MenuItem> items = {
        submenu("menu.detectCuts", std::move(detection)),
        rebindable(item(focused_, "menu.returnToPlayhead", &AppActions::returnToPlayhead, hasMedia),
                   "transport.returnToPlayhead"),
        MenuItem::separator(),
        rebindable(item(focused_, "menu.setLoopStart", &AppActions::setLoopIn, hasMedia),
                   "transport.setLoopIn"),
        rebindable(item(focused_, "menu.setLoopEnd", &AppActions::setLoopOut, hasMedia),
                   "transport.setLoopOut"),
        MenuItem::separator(),
        item(focused_, "menu.addCut", &AppActions::addCutAtPlayhead, hasMedia),
        item(focused_, "menu.removeCut", &AppActions::removeCutAtPlayhead, hasCuts),
        item(focused_, "menu.clearAllCuts", &AppActions::clearCutPoints, hasCuts),
        MenuItem::separator(),
        std::move(norms),
        MenuItem::separator(),
        rebindable(item(focused_, "menu.prevIssue", &AppActions::prevIssue, hasEntries), "nav.prevIssue"),
        rebindable(item(focused_, "menu.nextIssue", &AppActions::nextIssue, hasEntries), "nav.nextIssue"),
        MenuItem::separator(),
        rebindable(item(focused_, "menu.prevCutIssue", &AppActions::prevCutSafety, hasCuts),
                   "nav.prevCutSafety"),
        rebindable(item(focused_, "menu.nextCutIssue", &AppActions::nextCutSafety, hasCuts),
                   "nav.nextCutSafety"),
        MenuItem::separator(),
    };
    // Without this flag the two entries are left out and not merely disabled; once they are there,
    // hasEntries decides whether they are enabled.
    if (on(record, &AppActions::hasAIKey)) {
        items.push_back(fixed(item(focused_, "menu.aiReview", &AppActions::toggleAIReview, hasEntries), 15,
                              cmd | Bits::shift));
        items.push_back(fixed(item(focused_, "menu.aiTranslate", &AppActions::translateSubtitles, hasEntries),
                              17, cmd | Bits::shift));
    }
    // The submenu grows in two stages: smeEnabled alone gives only the colors, and
    // smeExtendedEnabled puts the kinds ahead of them.
    if (on(record, &AppActions::smeEnabled)) {
        std::vector<MenuItem> sme;
        if (on(record, &AppActions::smeExtendedEnabled)) {
            std::vector<MenuItem> kinds;
            for (const auto kind : {SubtitleEntryKind::dialogue, SubtitleEntryKind::soundEffect,
                                    SubtitleEntryKind::music, SubtitleEntryKind::narrator}) {
                MenuItem entry = MenuItem::make(MenuItem::Kind::action, displayNameKey(kind));
                // The kind is captured by value, as the loop variable is gone by the time the item
                // is chosen.
                entry.trigger = [&focused, kind] {
                    if (const auto& now = focused.current(); now && now->setKindOnSelection)
                        now->setKindOnSelection(kind);
                };
                kinds.push_back(std::move(entry));
            }
            sme.push_back(submenu("menu.sme.kind", std::move(kinds), hasSelection));
        }
        std::vector<MenuItem> colors;
        // The entry gets a trigger but no title, because the two callers name it differently: a
        // palette color has a plain name, the default entry a translation key.
        const auto colorItem = [&focused](std::optional<CodableColor> color) {
            MenuItem entry;
            entry.trigger = [&focused, color] {
                if (const auto& now = focused.current(); now && now->setColorOnSelection)
                    now->setColorOnSelection(color);
            };
            return entry;
        };
        for (const auto& preset : smeColorPalette) {
            MenuItem entry = colorItem(preset.color);
            entry.plainTitle = std::string(preset.name);
            colors.push_back(std::move(entry));
        }
        colors.push_back(MenuItem::separator());
        // An empty optional is passed on as the color, so the default entry runs the same command
        // as the palette entries.
        MenuItem reset = colorItem(std::nullopt);
        reset.titleKey = "menu.sme.colorDefault";
        colors.push_back(std::move(reset));
        sme.push_back(submenu("menu.sme.color", std::move(colors), hasSelection));
        items.push_back(MenuItem::separator());
        items.push_back(submenu("menu.sme", std::move(sme)));
    }
    // Appended after the optional blocks, so that the report and the timing fix end the menu
    // whichever of those blocks were added.
    items.push_back(MenuItem::separator());
    items.push_back(fixed(item(focused_, "menu.generateQC", &AppActions::generateQCReport, hasEntries), 12,
                          cmd | Bits::shift));
    items.push_back(item(focused_, "menu.fixAllTimings", &AppActions::fixAllTiming, hasEntries));
    return items;
}

} // namespace Shotmark
