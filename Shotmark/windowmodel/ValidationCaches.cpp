#include "Shotmark/windowmodel/ValidationCaches.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/norms/ValidationRulesStore.h"

#include <algorithm>

namespace Shotmark {

ValidationCaches::ValidationCaches(SubtitleProject& project, MediaDuration mediaDuration,
                                   Platform::Scheduler& scheduler, ValidationRulesStore* rules)
    : project_(project), mediaDuration_(std::move(mediaDuration)), debounce_(scheduler),
      partialDebounce_(scheduler) {
    using Field = SubtitleProject::Field;
    auto later = [this] { scheduleValidation(); };
    auto now = [this] { revalidateAll(); };
    connections_.push_back(project_.observe(Field::entries, later));
    connections_.push_back(project_.observe(Field::cutPoints, later));
    // The validator's cut points depend on whether the markers are shown.
    connections_.push_back(project_.observe(Field::showCutMarkers, now));
    connections_.push_back(project_.observe(Field::ataaProfile, now));
    ValidationRulesStore& store = rules != nullptr ? *rules : ValidationRulesStore::shared();
    connections_.push_back(store.changed().connect(now));
}

void ValidationCaches::scheduleValidation() {
    debounce_.start(fullPassDelay, [this] { revalidateAll(); });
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

void ValidationCaches::setNormsEnabled(bool enabled) {
    if (enabled == normsEnabled_) return;
    normsEnabled_ = enabled;
    revalidateAll();
}

void ValidationCaches::revalidateAll() {
    if (!normsEnabled_) {
        validations_.clear();
        validationLevels_.clear();
        timingLevels_.clear();
        textLevels_.clear();
        changed_.emit();
        return;
    }
    const auto& entries = project_.entries();
    auto records = ATAAValidation::validateAll(entries, project_.ataaProfile(), project_.isFreeBurnMode(),
                                               validatedMediaDuration(), validatedCutPoints());
    CountedLevels levels;
    CountedLevels timing;
    CountedLevels text;
    levels.reserve(entries.size());
    for (const auto& entry : entries) {
        auto found = records.find(entry.id);
        if (found == records.end()) continue;
        ATAAValidation& record = found->second;
        record = record.removingSuppressed(entry.suppressedIssues);
        if (!record.issues().empty()) levels.set(entry.id, record.level());
        timing.set(entry.id, record.timingLevel());
        text.set(entry.id, record.textLevel());
    }
    validationLevels_ = std::move(levels);
    timingLevels_ = std::move(timing);
    textLevels_ = std::move(text);
    validations_ = std::move(records);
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
