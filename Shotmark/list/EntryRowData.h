#pragma once

#include "Shotmark/list/HighlightRange.h"
#include "Shotmark/norms/ATAAValidation.h"

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/CodableColor.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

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
    // The find matches in the subtitle's lines, held as values so that new matches redraw the card.
    struct FindHighlights {
        std::vector<HighlightRange> line1;
        std::vector<HighlightRange> line2;
        // Every line by its index, as the free-burn lines show them.
        std::vector<std::vector<HighlightRange>> lines;
        bool operator==(const FindHighlights&) const = default;
    };
    FindHighlights findHighlights;

    bool operator==(const EntryRowData&) const = default;
};

} // namespace Shotmark
