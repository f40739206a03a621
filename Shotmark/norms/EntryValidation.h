#pragma once

#include "Shotmark/norms/ATAAIssue.h"
#include "Shotmark/norms/SortedCutPoints.h"
#include "Shotmark/norms/ValidationContext.h"
#include "Shotmark/norms/languages/SubtitleLanguagePack.h"

#include "Shotmark/document/ATAAProfile.h"
#include "Shotmark/document/SubtitleEntry.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Shotmark {

// The checks of one subtitle, run in the validator's fixed order over values prepared once: its
// first two lines, their character counts, their joined text (made when a text check first needs it)
// and its duration.
class EntryValidation {
public:
    EntryValidation(const SubtitleEntry& entry, const ATAAProfile& profile, const ValidationContext& context);

    void checkMediaBounds(std::optional<double> mediaDuration);
    void checkDuration();
    void checkGap(const SubtitleEntry* next);
    void checkLineLength();
    void checkReadingSpeed();
    void checkCharacters();
    void addLanguageFindings(const SubtitleLanguagePack& pack, const SubtitleEntry* previous);
    void checkLineShape();
    void checkDialogueDashes();
    void checkCutSafety(const SortedCutPoints& cutPoints);
    void checkSme(bool smeExtended);

    std::vector<ATAAIssue> takeIssues() { return std::move(issues_); }

private:
    void add(std::string key, const char* messageKey, std::initializer_list<std::string> values,
             ATAAIssue::Level level, ATAAIssue::Kind kind);
    // Frame counts of a profile without a usable frame rate have no length in seconds.
    bool hasUsableFrameRate() const;
    double framesToSeconds(std::int64_t frames) const { return static_cast<double>(frames) / profile_.fps; }
    void checkCutSafetyOfEdge(const char* label, double time, const SortedCutPoints& cutPoints);
    const std::string& joinedText();
    void checkContrast(const CodableColor& foreground);

    const SubtitleEntry& entry_;
    const ATAAProfile& profile_;
    const ValidationContext& context_;
    std::string_view line1_;
    std::string_view line2_;
    std::int64_t count1_ = 0;
    std::int64_t count2_ = 0;
    std::optional<std::string> joinedText_;
    double duration_ = 0.0;
    std::vector<ATAAIssue> issues_;
};

} // namespace Shotmark
