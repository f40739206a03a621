#pragma once

#include "Shotmark/list/EntryRowData.h"

#include "Shotmark/norms/ATAAValidation.h"

#include "Shotmark/document/AIReviewResults.h"
#include "Shotmark/document/SharedEntries.h"
#include "Shotmark/document/SubtitleEntry.h"

#include "Shotmark/windowmodel/SubtitleSelection.h"

#include "Platform/Uuid.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Shotmark {

class FindReplaceState;

// What the list shows, as plain values from the window's state, and the rules it applies to rows,
// drags and drops. No Qt.
class SubtitleListModel {
public:
    // A request to put the keyboard focus into line 1 ("L1") or line 2 ("L2") of a row.
    struct FocusRequest {
        std::int64_t index = 0;
        std::string field;
        bool operator==(const FocusRequest&) const = default;
    };

    struct Inputs {
        SharedEntries entries;
        SubtitleSelection selectedIDs;
        bool editMode = false;
        // The subtitles as they stand during a timeline drag.
        std::optional<std::vector<SubtitleEntry>> liveEntries;
        // The window's validation cache, read while the list is built from these inputs; none
        // before the first validation.
        const std::unordered_map<Platform::Uuid, ATAAValidation>* validations = nullptr;
        std::optional<AIReviewResults> aiReview;
        const FindReplaceState* findReplace = nullptr;
        ATAAProfile profile;
        std::map<std::string, CodableColor> speakerColorMap;
        bool isFreeBurnMode = false;
        std::optional<FocusRequest> focusRequest;
    };

    explicit SubtitleListModel(Inputs inputs);

    // Takes over what was counted on the model shown before this one, updated by the subtitles
    // changed since, instead of counting the whole list again.
    void continueFrom(const SubtitleListModel& earlier);

    const Inputs& inputs() const { return inputs_; }
    std::size_t count() const { return inputs_.entries.size(); }
    // The distinct non-empty speakers, in code-point order.
    const std::vector<std::string>& knownSpeakers() const;

    // Everything the card of the row at `index` shows.
    EntryRowData rowData(std::size_t index) const;
    // The time from this subtitle's end to the next one of its zone (live values during a drag).
    std::optional<double> gap(std::size_t index) const;
    bool isSelected(std::size_t index) const;
    // Which line of the row at `index` asks for the focus: 1, 2 or none.
    std::optional<int> focusedLine(std::size_t index) const;

    // What a drag from the row carries: the whole selection in list order when the row belongs to a
    // selection of two or more, else the row's subtitle alone.
    std::vector<SubtitleEntry> dragPayload(Platform::Uuid id) const;

    enum class DropOutcome { refused, swap, nothing, insert };
    // A single subtitle of this list dropped on another card swaps their contents; subtitles dropped
    // on their own card do nothing; anything else is inserted at the card.
    DropOutcome dropOutcome(const std::vector<SubtitleEntry>& dropped, Platform::Uuid target) const;

    // The next subtitle when it lies in the same vertical zone (top 1 to 11, bottom otherwise).
    static std::optional<std::size_t> nextInSameZone(const std::vector<SubtitleEntry>& entries,
                                                     std::size_t index);
    static bool hasAIReview(const std::optional<AIReviewResults>& results, Platform::Uuid id);

private:
    const SubtitleEntry* liveEntry(Platform::Uuid id) const;

    using SpeakerCounts = std::map<std::string, std::size_t>;
    static void count(SpeakerCounts& counts, const std::string& speaker, bool adding);
    void listSpeakers() const;

    Inputs inputs_;
    // Counted when first needed.
    mutable std::optional<SpeakerCounts> speakerCounts_;
    mutable std::vector<std::string> knownSpeakers_;
    std::unordered_map<Platform::Uuid, std::size_t> liveIndex_;
};

} // namespace Shotmark
