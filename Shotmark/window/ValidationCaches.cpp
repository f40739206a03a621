/*
 * Keeps the validation results of all the project's entries in maps keyed by entry id, and
 * replaces them as a whole at each pass. Edits to entries and cut points lead to a delayed pass;
 * changes to marker display, profile or rules run one at once. Each pass ends by emitting the
 * change signal.
 */
#include "Shotmark/window/ValidationCaches.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/norms/ValidationRulesStore.h"

namespace Shotmark {

ValidationCaches::ValidationCaches(SubtitleProject& project, MediaDuration mediaDuration,
                                   Platform::Scheduler& scheduler, ValidationRulesStore* rules)
    : project_(project), mediaDuration_(std::move(mediaDuration)), debounce_(scheduler) {
    using Field = SubtitleProject::Field;
    auto later = [this] { scheduleValidation(); };
    auto now = [this] { revalidateAll(); };
    connections_.push_back(project_.observe(Field::entries, later));
    connections_.push_back(project_.observe(Field::cutPoints, later));
    // The validator's cut points depend on whether the markers are shown.
    connections_.push_back(project_.observe(Field::showCutMarkers, now));
    connections_.push_back(project_.observe(Field::ataaProfile, now));
    // A null store means the shared one.
    ValidationRulesStore& store = rules != nullptr ? *rules : ValidationRulesStore::shared();
    connections_.push_back(store.changed().connect(now));
}

void ValidationCaches::scheduleValidation() {
    // A pass that runs at once does not cancel one already scheduled, so two can follow each
    // other.
    debounce_.start(fullPassDelay, [this] { revalidateAll(); });
}

std::optional<double> ValidationCaches::validatedMediaDuration() const {
    // Without a duration to pass on, the validator gets an empty optional.
    if (project_.isAudioOnly() || !mediaDuration_) return std::nullopt;
    return mediaDuration_();
}

void ValidationCaches::revalidateAll() {
    const auto& entries = project_.entries();
    static const std::vector<double> noCuts;
    auto records = ATAAValidation::validateAll(entries, project_.ataaProfile(), project_.isFreeBurnMode(),
                                               validatedMediaDuration(),
                                               project_.showCutMarkers() ? project_.cutPoints() : noCuts);
    Levels levels;
    Levels timing;
    Levels text;
    levels.reserve(entries.size());
    for (const auto& entry : entries) {
        auto found = records.find(entry.id);
        if (found == records.end()) continue;
        ATAAValidation& record = found->second;
        // Suppressed issues go first, so they do not count in the levels below. An entry left with
        // no issues keeps its record but gets no overall level.
        record = record.removingSuppressed(entry.suppressedIssues);
        if (!record.issues().empty()) levels.emplace(entry.id, record.level());
        if (record.timingLevel()) timing.emplace(entry.id, *record.timingLevel());
        if (record.textLevel()) text.emplace(entry.id, *record.textLevel());
    }
    // All four maps are replaced before the signal, so listeners never see levels from one pass
    // beside records from another.
    validationLevels_ = std::move(levels);
    timingLevels_ = std::move(timing);
    textLevels_ = std::move(text);
    validations_ = std::move(records);
    changed_.emit();
}

} // namespace Shotmark
