#pragma once

#include "Shotmark/document/CodableColor.h"
#include "Shotmark/document/SubtitleEntryKind.h"

#include <functional>
#include <optional>
#include <string>

namespace Shotmark {

// The command table a document window offers its menu bar: every menu item that acts on a document
// calls one of these closures and reads one of these flags. A record is a snapshot: its flags keep
// the values they had when it was made, while its closures act on the window's live state. Only the
// document window makes records; outside document windows there is none.
struct AppActions {
    using Action = std::function<void()>;

    Action openVideo;
    Action importSubtitles;
    Action exportSRT;
    Action exportWebVTT;
    Action exportTTML;
    Action exportEBUSTL;
    Action exportDCPInterop;
    Action addSubtitle;
    Action fixTiming;
    Action mergeSubtitles;
    bool canMerge = false;
    Action duplicateSelection;
    Action deleteSelection;
    Action copySubtitles;
    Action cutSubtitles;
    Action pasteSubtitles;
    Action copySubtitlesText;
    Action pasteTextIntoSubtitle;
    Action selectAll;
    bool canPaste = false;
    bool canPasteText = false;
    Action importAudio;
    Action exportBurnedIn;
    Action exportTIFFOverlay;
    Action exportProResOverlay;
    bool isFreeBurnMode = false;
    Action toggleFreeBurnMode;
    Action prevIssue;
    Action nextIssue;
    Action prevCutSafety;
    Action nextCutSafety;
    std::function<void(float sensitivity)> detectShotmarks;
    Action importEDL;
    Action exportEDL;
    Action clearCutPoints;
    Action addCutAtPlayhead;
    Action removeCutAtPlayhead;
    bool isDetectingCuts = false;
    bool hasCutPoints = false;
    Action toggleFind;
    Action toggleFindReplace;
    Action findNext;
    Action findPrevious;
    Action toggleAIReview;
    Action translateSubtitles;
    Action returnToPlayhead;
    Action setLoopIn;
    Action setLoopOut;
    Action generateQCReport;
    Action fixAllTiming;
    Action fichiersProjet;
    Action toggleNorms;
    bool normsEnabled = false;
    Action toggleEditMode;
    Action toggleAutoFollow;
    Action toggleMinimap;
    Action toggleSectionBar;
    Action toggleVideoHidden;
    Action toggleDetachedVideo;
    Action toggleSubtitlesOnVideo;
    bool showSubtitlesOnVideo = false;
    Action showOffset;
    bool hasEntries = false;
    bool hasSelection = false;
    bool hasVideo = false;
    bool hasMedia = false;
    bool hasAIKey = false;
    bool smeEnabled = false;
    bool smeExtendedEnabled = false;
    std::function<void(const std::string& speaker)> setSpeakerOnSelection;
    std::function<void(const std::optional<CodableColor>& color)> setColorOnSelection;
    std::function<void(SubtitleEntryKind kind)> setKindOnSelection;
    bool editMode = false;
    bool autoFollow = false;
    bool showMinimap = false;
    bool showSectionBar = false;
    bool videoHidden = false;
    bool isDetached = false;

    // A menu item's rules: choosing it calls `action` on the record of that moment, or does nothing
    // without one; an item with a condition is enabled only with a record whose flag is on.
    template <class Member> static void run(const std::optional<AppActions>& record, Member action) {
        if (record && (*record).*action) ((*record).*action)();
    }
    static bool isEnabled(const std::optional<AppActions>& record, bool AppActions::*flag) {
        return record && (*record).*flag;
    }
};

} // namespace Shotmark
