#pragma once

#include "Shotmark/norms/ATAAValidation.h"

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/CodableColor.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

class FindReplaceState;

// Everything a subtitle card shows, as plain values.
struct EntryRowData {
    SubtitleEntry entry;
    // Start of the next subtitle in the same vertical zone (its live start during a timeline drag).
    std::optional<double> nextEntryStart;
    bool isSelected = false;
    bool editMode = false;
    bool isFreeBurnMode = false;
    ATAAProfile profile;
    std::optional<ATAAValidation> validation;
    bool hasAIReview = false;
    std::vector<std::string> knownSpeakers;
    std::map<std::string, CodableColor> speakerColorMap;
    // The end during a timeline drag.
    std::optional<double> liveTimeEnd;
    // Source of the find highlights; none highlights nothing.
    const FindReplaceState* findReplace = nullptr;

    bool operator==(const EntryRowData&) const = default;
};

} // namespace Shotmark
