#pragma once

#include "Shotmark/list/CardTone.h"

#include "Shotmark/norms/ATAAValidation.h"

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/CodableColor.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Shotmark {

// The colour and count rules of a subtitle card, on plain values.
class EntryCardRules {
public:
    enum class CountLevel { within, near, over };

    // Over the maximum; near above the maximum × 0.85 truncated toward zero.
    static CountLevel countLevel(std::int64_t count, std::int64_t maximum);
    // The gauge's fill: count / maximum, at most 1 (a maximum of 0 fills the track).
    static double gaugeFraction(std::int64_t count, std::int64_t maximum);
    static CardTone gaugeTone(std::int64_t count, std::int64_t maximum);
    // The "12/42" text of a line row: coloured only once the subtitle has been validated.
    static CardTone lineCountTone(std::int64_t count, std::int64_t maximum, bool hasValidation);

    // The colour of the worst issue: text issues alone in magenta (an error) or violet; any timing
    // issue by the worst level of all, info in green. Nothing without issues.
    static std::optional<CardTone> issueTone(const std::optional<ATAAValidation>& validation);
    // The number badge: accent when selected, neutral while the worst issue is only informative.
    static std::optional<CardTone> positionBadgeTone(bool isSelected,
                                                     const std::optional<ATAAValidation>& validation);

    struct StripeColor {
        std::optional<CodableColor> custom;
        CardTone tone = CardTone::green;
        bool operator==(const StripeColor&) const = default;
    };
    // The stripe down the card's leading edge: an SME colour override, else the issue colour, else green.
    static StripeColor statusStripe(const ATAAProfile& profile, const SubtitleEntry& entry,
                                    const std::optional<ATAAValidation>& validation);
    // The SME profiles show the speaker line: all three switches on.
    static bool showsSpeakerLine(const ATAAProfile& profile);
    // The colour a newly typed speaker name brings: its upper-case form's entry in the map, when the
    // profile has SME on; nothing otherwise (an existing override then stays).
    static std::optional<CodableColor> speakerColor(const ATAAProfile& profile, const std::string& speaker,
                                                    const std::map<std::string, CodableColor>& colors);

    // The header's statistics.
    struct Statistics {
        double duration = 0.0;
        double charactersPerSecond = 0.0;
        // Lines 1 and 2 only.
        std::int64_t characterCount = 0;
        CardTone cpsTone = CardTone::secondary;
        CardTone countTone = CardTone::secondary;

        std::string durationText() const;
        std::string cpsText() const;
    };
    static Statistics statistics(const SubtitleEntry& entry, const ATAAProfile& profile, bool hasValidation);

    // The in time is invalid when the subtitle does not end after it starts; the out time when it
    // runs past the start of the next subtitle of its zone (live values during a timeline drag).
    static bool isInTimeInvalid(const SubtitleEntry& entry);
    static bool isOutTimeInvalid(const SubtitleEntry& entry, std::optional<double> nextEntryStart,
                                 std::optional<double> liveTimeEnd);
};

} // namespace Shotmark
