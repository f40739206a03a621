#pragma once

#include "Shotmark/norms/EarlierEnds.h"
#include "Shotmark/norms/languages/SubtitleLanguagePack.h"

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"

#include "Platform/Regex.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Shotmark {

// The automatic fixes: pure functions from subtitles to subtitles. Text fixes never change times,
// timing fixes never change text, and no fix loses a letter.
namespace ATAAFixer {

// --- Text and typography

// The text of one subtitle repaired against the profile: the pack's typography, no forbidden
// characters, ellipses, sentence capitals, dialogue dashes, two balanced lines and, with both SME
// switches, the sound and music markers. Free-burn subtitles take fixFreeBurn instead.
SubtitleEntry fix(const SubtitleEntry& entry, const SubtitleEntry* previous, const ATAAProfile& profile,
                  bool smeExtended, bool freeBurn);
// Any number of lines, typography fixed and wrapped to 50 characters.
SubtitleEntry fixFreeBurn(const SubtitleEntry& entry, const SubtitleEntry* previous,
                          const ATAAProfile& profile);

// Upper-cases the first letter after any leading dashes, spaces, tabs and quotation marks.
std::string capitalizeFirstLetter(std::string_view text);
// Removes "[", "]", "(", ")" and ";".
std::string removeForbiddenCharacters(std::string_view text);
// An em or en dash at the very start and the white space after it.
const Platform::Regex& leadingDashRegex();
// The line with the dialogue dash "- " in front, replacing a leading em or en dash; trimmed.
std::string withDialogueDash(std::string_view line);
// The line without a leading "- ".
std::string withoutDialogueDash(std::string_view line);

// --- Line re-breaking

struct LineBreak {
    std::string line1;
    // Absent when the text stays on one line.
    std::optional<std::string> line2;

    bool operator==(const LineBreak&) const = default;
};

// One possible split of pyramidLineBreak.
struct Candidate {
    std::int64_t split = 0;
    // Length of line 2 minus length of line 1, never negative.
    std::int64_t diff = 0;
    bool hasHanging = false;
};

const Platform::Regex& sentenceEndRegex();
const Platform::Regex& clauseEndRegex();

// Two lines within maxChars: after a sentence or clause end when that gives reasonable lines, else at
// the most balanced clean break. One line when the text fits or cannot be split within the limit.
LineBreak bestLineBreak(std::string_view text, std::int64_t maxChars,
                        const SubtitleLanguagePack& pack = languagePack("fr"));
// Two lines within maxChars with line 1 no longer than line 2, clean breaks first.
std::optional<std::pair<std::string, std::string>>
pyramidLineBreak(std::string_view text, std::int64_t maxChars,
                 const SubtitleLanguagePack& pack = languagePack("fr"));
// Two or more lines of similar length, never cut inside a word; never empty.
std::vector<std::string> wordWrap(std::string_view text, std::int64_t width);

// --- Timing

// Reading time at the profile's maximum speed, within its minimum and maximum durations.
double idealDuration(const SubtitleEntry& entry, const ATAAProfile& profile);
// The subtitle at `index` given its ideal duration inside the room its neighbours on its half of the
// screen leave; none when no time changes, or the room is smaller than the subtitle needs. Neither fix
// makes a fault of its own (TimingNeighbours::allow): where it would, it changes nothing.
// `mediaDuration` of 0 or less means no bound.
std::optional<std::vector<SubtitleEntry>> fixTiming(std::size_t index,
                                                    const std::vector<SubtitleEntry>& entries,
                                                    const ATAAProfile& profile, double mediaDuration);
// The subtitle at `index` given exactly its ideal duration from its start, pushing later the run of
// following subtitles that collide or are themselves too short or too long; stops at cascade-locked
// subtitles and at the media's end. None when no time changes, or when the cascade would make a fault of
// its own, such as reaching into a locked subtitle.
std::optional<std::vector<SubtitleEntry>> fixTimingCascade(std::size_t index,
                                                           const std::vector<SubtitleEntry>& entries,
                                                           const ATAAProfile& profile, double mediaDuration);

// The same two fixes on the caller's own list, for fixing many subtitles in one pass without a copy
// per subtitle. True when a time changed.
bool applyTiming(std::size_t index, std::vector<SubtitleEntry>& entries, const ATAAProfile& profile,
                 double mediaDuration);
// The same, for fixes made down the list in order: `earlier` walks `entries` along with them.
bool applyTiming(std::size_t index, std::vector<SubtitleEntry>& entries, const ATAAProfile& profile,
                 double mediaDuration, EarlierEnds& earlier);
bool applyTimingCascade(std::size_t index, std::vector<SubtitleEntry>& entries, const ATAAProfile& profile,
                        double mediaDuration);

} // namespace ATAAFixer

} // namespace Shotmark
