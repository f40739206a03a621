#pragma once

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/norms/ATAAValidation.h"
#include "Shotmark/norms/ValidationContext.h"
#include "Shotmark/windowmodel/CountedLevels.h"

#include "Platform/Uuid.h"

#include <atomic>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Shotmark {

// One validation of every subtitle with everything it reads taken beforehand, so that it can run on
// any thread over a list that no one changes meanwhile.
struct FullValidationPass {
    // What a pass makes: every subtitle's record without its suppressed findings, and the levels of
    // those records counted.
    struct Results {
        std::unordered_map<Platform::Uuid, ATAAValidation> records;
        CountedLevels levels;
        CountedLevels timing;
        CountedLevels text;
    };

    ATAAProfile profile;
    bool freeBurn = false;
    std::optional<double> mediaDuration;
    std::vector<double> cutPoints;
    ValidationContext context;

    // A raised `stopping` leaves the rest of the list unchecked.
    Results run(const std::vector<SubtitleEntry>& entries, const std::atomic<bool>* stopping = nullptr) const;
};

} // namespace Shotmark
