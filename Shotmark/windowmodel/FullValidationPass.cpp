/*
 * Validates the whole list in one call, then goes through it in order to strip suppressed findings
 * and count the levels that remain.
 */
#include "Shotmark/windowmodel/FullValidationPass.h"

namespace Shotmark {

FullValidationPass::Results FullValidationPass::run(const std::vector<SubtitleEntry>& entries,
                                                    const std::atomic<bool>* stopping) const {
    Results results;
    results.records =
        ATAAValidation::validateAll(entries, profile, freeBurn, mediaDuration, cutPoints, context, stopping);
    for (auto* counted : {&results.levels, &results.timing, &results.text})
        counted->reserve(entries.size());
    for (const auto& entry : entries) {
        auto found = results.records.find(entry.id);
        // An entry can be without a record, as when `stopping` ended the validation early.
        if (found == results.records.end()) continue;
        ATAAValidation& record = found->second;
        // Filtered before the levels are read, so suppressed findings do not count; `record` is a
        // reference, so the stored record changes too.
        if (!entry.suppressedIssues.empty()) record = record.removingSuppressed(entry.suppressedIssues);
        if (!record.issues().empty()) results.levels.set(entry.id, record.level());
        results.timing.set(entry.id, record.timingLevel());
        results.text.set(entry.id, record.textLevel());
    }
    return results;
}

} // namespace Shotmark
