#include "Shotmark/windowmodel/ValidationCaches.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/norms/ValidationRulesStore.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace Shotmark {

ValidationCaches::ValidationCaches(SubtitleProject& project, MediaDuration mediaDuration,
                                   Platform::Scheduler& scheduler, ValidationRulesStore* rules)
    : project_(project), mediaDuration_(std::move(mediaDuration)), debounce_(scheduler),
      partialDebounce_(scheduler) {
    using Field = SubtitleProject::Field;
    auto later = [this] {
        inputsChanged();
        scheduleValidation();
    };
    auto now = [this] {
        inputsChanged();
        requestFullPass();
    };
    connections_.push_back(project_.observe(Field::entries, later));
    connections_.push_back(project_.observe(Field::cutPoints, later));
    // The validator's cut points depend on whether the markers are shown.
    connections_.push_back(project_.observe(Field::showCutMarkers, now));
    connections_.push_back(project_.observe(Field::ataaProfile, now));
    ValidationRulesStore& store = rules != nullptr ? *rules : ValidationRulesStore::shared();
    connections_.push_back(store.changed().connect(now));
}

void ValidationCaches::scheduleValidation() {
    debounce_.start(fullPassDelay, [this] { requestFullPass(); });
}

std::optional<double> ValidationCaches::validatedMediaDuration() const {
    if (project_.isAudioOnly() || !mediaDuration_) return std::nullopt;
    return mediaDuration_();
}

// The validator sees the cuts only while their markers are shown.
const std::vector<double>& ValidationCaches::validatedCutPoints() const {
    static const std::vector<double> noCuts;
    return project_.showCutMarkers() ? project_.cutPoints() : noCuts;
}

FullValidationPass ValidationCaches::fullPass() const {
    return {project_.ataaProfile(), project_.isFreeBurnMode(), validatedMediaDuration(), validatedCutPoints(),
            ValidationContext::current()};
}

void ValidationCaches::setNormsEnabled(bool enabled) {
    if (enabled == normsEnabled_) return;
    normsEnabled_ = enabled;
    inputsChanged();
    requestFullPass();
}

void ValidationCaches::revalidateAll() {
    // A worker pass under way now brings nothing newer than this one, nor does the one scheduled.
    inputsChanged();
    passRequestedMeanwhile_ = false;
    debounce_.cancel();
    auto results = normsEnabled_ ? fullPass().run(project_.entries()) : FullValidationPass::Results();
    store(results);
}

void ValidationCaches::requestFullPass() {
    if (!normsEnabled_ || project_.entries().size() <= workerPassSubtitles) {
        revalidateAll();
        return;
    }
    startWorkerPass();
}

void ValidationCaches::prepareFullPass() {
    if (normsEnabled_ && project_.entries().size() > workerPassSubtitles) startWorkerPass();
}

void ValidationCaches::completeFullPass() {
    if (!passUnderWay_ || passRevision_ != inputsRevision_) {
        revalidateAll();
        return;
    }
    // What the worker posts when it ends is dropped: it lands here.
    gate_.close();
    passUnderWay_ = false;
    const auto results = passResults_.get();
    passResults_ = {};
    store(*results);
    if (passRequestedMeanwhile_) startWorkerPass();
}

// The worker reads the list the project shares with its views, never the project itself.
void ValidationCaches::startWorkerPass() {
    debounce_.cancel();
    if (passUnderWay_) {
        passRequestedMeanwhile_ = true;
        return;
    }
    passUnderWay_ = true;
    passRequestedMeanwhile_ = false;
    passRevision_ = inputsRevision_;
    auto promised = std::make_shared<std::promise<std::shared_ptr<FullValidationPass::Results>>>();
    passResults_ = promised->get_future().share();
    if (!worker_) worker_ = std::make_unique<Platform::SerialWorker>();
    worker_->enqueue([this, pass = fullPass(), entries = project_.sharedEntries(), revision = inputsRevision_,
                      ticket = gate_.open(), promised](const std::atomic<bool>& stopping) {
        // A closing window stops the pass instead of waiting for it.
        auto results = std::make_shared<FullValidationPass::Results>(pass.run(entries.list(), &stopping));
        promised->set_value(results);
        if (stopping) return;
        ticket.post([this, results = std::move(results), revision]() mutable {
            workerPassEnded(std::move(results), revision);
        });
    });
}

// Stale results are dropped; the change that made them stale has asked for its own pass.
void ValidationCaches::workerPassEnded(std::shared_ptr<FullValidationPass::Results> results,
                                       std::uint64_t revision) {
    passUnderWay_ = false;
    passResults_ = {};
    if (revision == inputsRevision_)
        store(*results);
    else
        release(*results);
    if (passRequestedMeanwhile_) startWorkerPass();
}

// Freeing the records of a long list takes as long as a step may: the worker does it. What is left
// in `results` is empty, whoever frees it.
void ValidationCaches::release(FullValidationPass::Results& results) {
    if (results.records.size() <= workerPassSubtitles) return;
    if (!worker_) worker_ = std::make_unique<Platform::SerialWorker>();
    worker_->enqueue([released = std::make_shared<FullValidationPass::Results>(std::move(results))](
                         const std::atomic<bool>&) mutable { released.reset(); });
}

// Swapped in; the caches they replace are released.
void ValidationCaches::store(FullValidationPass::Results& results) {
    validations_.swap(results.records);
    std::swap(validationLevels_, results.levels);
    std::swap(timingLevels_, results.timing);
    std::swap(textLevels_, results.text);
    release(results);
    changed_.emit();
}

void ValidationCaches::schedulePartialValidation(std::int64_t index) {
    partialDebounce_.start(partialPassDelay, [this, index] { runPartialValidation(index); });
}

// The neighbours change too: each subtitle is checked against the ones beside it.
void ValidationCaches::runPartialValidation(std::int64_t index) {
    const auto& entries = project_.entries();
    const auto count = static_cast<std::int64_t>(entries.size());
    if (!normsEnabled_ || index < 0 || index >= count) return;
    const ATAAProfile& profile = project_.ataaProfile();
    const SortedCutPoints cuts(validatedCutPoints());
    const auto duration = validatedMediaDuration();
    for (auto i = std::max<std::int64_t>(index - 1, 0); i <= std::min(index + 1, count - 1); ++i) {
        const auto position = static_cast<std::size_t>(i);
        const SubtitleEntry* previous = i > 0 ? &entries[position - 1] : nullptr;
        const SubtitleEntry* next = i + 1 < count ? &entries[position + 1] : nullptr;
        const auto record = ATAAValidation::validateEntry(entries[position], previous, next, profile,
                                                          profile.smeExtendedEnabled,
                                                          project_.isFreeBurnMode(), duration, cuts);
        storePartial(entries[position].id, record.removingSuppressed(entries[position].suppressedIssues));
    }
    changed_.emit();
}

void ValidationCaches::forget(const std::set<Platform::Uuid>& ids) {
    for (const auto& id : ids)
        erase(id);
    changed_.emit();
}

void ValidationCaches::erase(Platform::Uuid id) {
    validations_.erase(id);
    validationLevels_.erase(id);
    timingLevels_.erase(id);
    textLevels_.erase(id);
}

void ValidationCaches::storePartial(Platform::Uuid id, const ATAAValidation& record) {
    if (record.issues().empty()) {
        erase(id);
        return;
    }
    validations_.insert_or_assign(id, record);
    validationLevels_.set(id, record.level());
    timingLevels_.set(id, record.timingLevel());
    textLevels_.set(id, record.textLevel());
}

} // namespace Shotmark
