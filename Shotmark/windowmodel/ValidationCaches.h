#pragma once

#include "Shotmark/norms/ATAAIssue.h"
#include "Shotmark/norms/ATAAValidation.h"
#include "Shotmark/windowmodel/CountedLevels.h"

#include "Platform/OneShotTimer.h"
#include "Platform/Scheduler.h"
#include "Platform/Signal.h"
#include "Platform/Uuid.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace Shotmark {

class SubtitleProject;
class ValidationRulesStore;

// The validator's results for one window, which the views read instead of validating while they
// draw. A change of the subtitles or cut points re-validates once the changes have paused for
// `fullPassDelay`; a change of the profile, the cut-marker switch or the app-wide rules at once. A
// text edit also re-validates its subtitle and that subtitle's neighbours `partialPassDelay` after
// the last keystroke. Main thread only.
class ValidationCaches {
public:
    using Levels = CountedLevels::Levels;
    using MediaDuration = std::function<std::optional<double>()>;

    static constexpr double fullPassDelay = 0.3;
    static constexpr double partialPassDelay = 0.1;

    // `mediaDuration` gives the loaded media's length, none while unknown.
    ValidationCaches(SubtitleProject& project, MediaDuration mediaDuration,
                     Platform::Scheduler& scheduler = Platform::Scheduler::shared(),
                     ValidationRulesStore* rules = nullptr);
    ValidationCaches(const ValidationCaches&) = delete;
    ValidationCaches& operator=(const ValidationCaches&) = delete;

    // Every subtitle, now; the caches are replaced as a whole. While the window's norms are off
    // the caches are emptied instead.
    void revalidateAll();
    // The window's norms switch; a change re-validates at once.
    void setNormsEnabled(bool enabled);
    bool normsEnabled() const { return normsEnabled_; }
    // The full pass `fullPassDelay` from now; a pending one is dropped.
    void scheduleValidation();
    // The subtitle at `index` of the list and its two neighbours, `partialPassDelay` from now; a
    // pending partial pass is dropped. A position outside the list validates nothing.
    void schedulePartialValidation(std::int64_t index);
    void runPartialValidation(std::int64_t index);
    // Drops the results of deleted subtitles at once, so no count or filter waits for the next pass.
    void forget(const std::set<Platform::Uuid>& ids);

    // Every subtitle's record without its suppressed findings.
    const std::unordered_map<Platform::Uuid, ATAAValidation>& validations() const { return validations_; }
    // Overall level of the subtitles that still have findings.
    const Levels& validationLevels() const { return validationLevels_.levels(); }
    const Levels& timingLevels() const { return timingLevels_.levels(); }
    const Levels& textLevels() const { return textLevels_.levels(); }
    // The same levels with how many subtitles hold each, counted as the passes change them.
    const CountedLevels& validationCounts() const { return validationLevels_; }
    const CountedLevels& timingCounts() const { return timingLevels_; }
    const CountedLevels& textCounts() const { return textLevels_; }

    // After every pass.
    Platform::Signal<>& changed() { return changed_; }

private:
    std::optional<double> validatedMediaDuration() const;
    const std::vector<double>& validatedCutPoints() const;
    // A record with findings replaces the subtitle's entries; one without removes them.
    void storePartial(Platform::Uuid id, const ATAAValidation& record);
    void erase(Platform::Uuid id);

    SubtitleProject& project_;
    MediaDuration mediaDuration_;
    Platform::OneShotTimer debounce_;
    Platform::OneShotTimer partialDebounce_;
    std::unordered_map<Platform::Uuid, ATAAValidation> validations_;
    CountedLevels validationLevels_;
    CountedLevels timingLevels_;
    CountedLevels textLevels_;
    Platform::Signal<> changed_;
    std::vector<Platform::Connection> connections_;
    bool normsEnabled_ = true;
};

} // namespace Shotmark
