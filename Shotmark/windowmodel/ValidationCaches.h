#pragma once

#include "Shotmark/analysis/ResultGate.h"
#include "Shotmark/norms/ATAAIssue.h"
#include "Shotmark/norms/ATAAValidation.h"
#include "Shotmark/windowmodel/CountedLevels.h"
#include "Shotmark/windowmodel/FullValidationPass.h"

#include "Platform/OneShotTimer.h"
#include "Platform/Scheduler.h"
#include "Platform/SerialWorker.h"
#include "Platform/Signal.h"
#include "Platform/Uuid.h"

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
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
// the last keystroke. Over a long list a full pass that may come late runs on a worker, over the
// list as it stood when the pass began; its results land as one step, or are dropped when the
// subtitles or what they are checked against changed meanwhile. Main thread only.
class ValidationCaches {
public:
    using Levels = CountedLevels::Levels;
    using MediaDuration = std::function<std::optional<double>()>;

    static constexpr double fullPassDelay = 0.3;
    static constexpr double partialPassDelay = 0.1;
    // Lists longer than this are validated on a worker when the results may come late.
    static constexpr std::size_t workerPassSubtitles = 10000;

    // `mediaDuration` gives the loaded media's length, none while unknown.
    ValidationCaches(SubtitleProject& project, MediaDuration mediaDuration,
                     Platform::Scheduler& scheduler = Platform::Scheduler::shared(),
                     ValidationRulesStore* rules = nullptr);
    ValidationCaches(const ValidationCaches&) = delete;
    ValidationCaches& operator=(const ValidationCaches&) = delete;

    // Every subtitle, now; the caches are replaced as a whole. While the window's norms are off
    // the caches are emptied instead.
    void revalidateAll();
    // Every subtitle: now for a short list, else on a worker, whose results land when it ends (one
    // pass under way at a time: a request meanwhile runs once that one has landed).
    void requestFullPass();
    // For a long list, starts the full pass on a worker now, to run while the window is built.
    void prepareFullPass();
    // Every subtitle validated on return: the prepared pass is waited for and lands when nothing
    // changed since it began, else the list is validated now.
    void completeFullPass();
    // The window's norms switch; a change re-validates at once.
    void setNormsEnabled(bool enabled);
    bool normsEnabled() const { return normsEnabled_; }
    // The full pass (`requestFullPass`) `fullPassDelay` from now; a pending one is dropped.
    void scheduleValidation();
    // A pass runs on the worker or waits for the one there.
    bool isPassUnderWay() const { return passUnderWay_; }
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
    FullValidationPass fullPass() const;
    void inputsChanged() { ++inputsRevision_; }
    void startWorkerPass();
    void workerPassEnded(std::shared_ptr<FullValidationPass::Results> results, std::uint64_t revision);
    void store(FullValidationPass::Results& results);
    void release(FullValidationPass::Results& results);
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
    // Counts every change a running worker pass cannot have seen: its results are stale then.
    std::uint64_t inputsRevision_ = 0;
    bool passUnderWay_ = false;
    bool passRequestedMeanwhile_ = false;
    // The results of the pass under way, for one who cannot wait for them to land.
    std::shared_future<std::shared_ptr<FullValidationPass::Results>> passResults_;
    std::uint64_t passRevision_ = 0;
    ResultGate gate_;
    // Last: made with the first worker pass, stopped and joined before the rest goes.
    std::unique_ptr<Platform::SerialWorker> worker_;
};

} // namespace Shotmark
