/*
 * Fixes the text and timing of one subtitle, or of the whole selection, as one undo step. run
 * chooses the path; oneChange and selectionChange work out a Change on copies, and the project is
 * touched only afterwards, inside performEdit. A failure while working it out therefore leaves the
 * project as it was and ends in refuse. Only the single fix goes on to post a note about what is
 * left.
 */
#include "Shotmark/list/SmartFix.h"

#include "Shotmark/norms/ATAAFixer.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"
#include "Platform/MemoryExhaustion.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace Shotmark {

namespace {

const std::set<std::string>& rewordKeys() {
    static const std::set<std::string> keys{"antiPyramidal", "cpsHigh", "hangingWord", "unbalanced"};
    return keys;
}

// A key decides when there is one, so a text issue whose key is not in the set does not count.
// Without a key, a text issue counts.
bool needsRewording(const ATAAIssue& issue) {
    return issue.key ? rewordKeys().contains(*issue.key) : issue.kind == ATAAIssue::Kind::text;
}

bool hasTimingIssue(const ATAAValidation& validation) {
    return std::any_of(validation.issues().begin(), validation.issues().end(),
                       [](const ATAAIssue& issue) { return issue.kind == ATAAIssue::Kind::timing; });
}

// Null past the end: the last subtitle is checked as having no next one.
const SubtitleEntry* at(const std::vector<SubtitleEntry>& entries, std::size_t index) {
    return index < entries.size() ? &entries[index] : nullptr;
}

// Without media length or cuts: the checks that need them are the window cache's. `entry` stands at
// `index` in place of the list's own.
ATAAValidation validateAt(const SubtitleEntry& entry, const std::vector<SubtitleEntry>& entries,
                          std::size_t index, const ATAAProfile& profile, bool freeBurn) {
    return ATAAValidation::validateEntry(entry, index > 0 ? &entries[index - 1] : nullptr,
                                         at(entries, index + 1), profile, profile.smeExtendedEnabled,
                                         freeBurn, std::nullopt, SortedCutPoints{});
}

ATAAValidation validate(const std::vector<SubtitleEntry>& entries, std::size_t index,
                        const ATAAProfile& profile, bool freeBurn) {
    return validateAt(entries[index], entries, index, profile, freeBurn);
}

// The previous subtitle comes from the list passed in, so a caller that is fixing a working copy
// gets its already fixed neighbour.
SubtitleEntry textFixed(const std::vector<SubtitleEntry>& entries, std::size_t index,
                        const ATAAProfile& profile, bool freeBurn) {
    return ATAAFixer::fix(entries[index], index > 0 ? &entries[index - 1] : nullptr, profile,
                          profile.smeExtendedEnabled, freeBurn);
}

std::string joinedMessages(const std::vector<ATAAIssue>& issues) {
    std::string text;
    for (const auto& issue : issues)
        text += (text.empty() ? "" : "\n") + issue.message;
    return text;
}

} // namespace

// The selection counts only if it holds `id` and at least one more: with three selected, a run on
// a fourth fixes that one alone. An id that is not in the project does nothing.
void SmartFix::run(Context& context, Platform::Uuid id) {
    if (context.selectedIDs.contains(id) && context.selectedIDs.size() >= 2) {
        auto change = Platform::MemoryExhaustion::asFailure(
            "error.fixTooComplex",
            [&]() -> Platform::Result<Change, Platform::Error> { return selectionChange(context); });
        if (!change) return refuse(context);
        // selectionChange fills `entries` even when no text or time moved, so the dereference
        // holds.
        context.undo.performEdit(Platform::Localizer::text("undo.autoFix"),
                                 [&] { context.project.setEntries(std::move(*change->entries)); });
        return;
    }
    if (const auto index = context.project.indexOf(id)) fixOne(context, id, *index);
}

void SmartFix::fixOne(Context& context, Platform::Uuid id, std::size_t index) {
    const auto found = context.cachedValidations.find(id);
    const auto* cached = found != context.cachedValidations.end() ? &found->second : nullptr;
    auto change = Platform::MemoryExhaustion::asFailure(
        "error.fixTooComplex",
        [&]() -> Platform::Result<Change, Platform::Error> { return oneChange(context, index, cached); });
    if (!change) return refuse(context);
    // Read before the two moves below take the change apart.
    const bool changed = !change->isEmpty();
    auto after = std::move(change->validation);
    if (changed)
        context.undo.performEdit(Platform::Localizer::text("undo.autoFix"),
                                 [&] { apply(context, index, std::move(*change)); });
    // With nobody to tell, the validation that postOutcome may need is not made.
    if (!context.postNote) return;
    try {
        postOutcome(context, id, index, changed, cached, std::move(after));
    } catch (const std::bad_alloc&) {
        // The fix is made and is one undo step; only the note about what is left is lost.
    } catch (const std::length_error&) {
    }
}

// The text first, then the timing when the subtitle has (or the fixed text gives it) a timing issue;
// timing fixes move times only, so the subtitle keeps its place and its text is fixed again there.
// The text is checked in full once, on the fixed subtitle; before, only its timing is.
SmartFix::Change SmartFix::oneChange(const Context& context, std::size_t index,
                                     const ATAAValidation* cached) {
    const auto& project = context.project;
    const auto profile = project.ataaProfile();
    const bool freeBurn = project.isFreeBurnMode();
    const auto& entries = project.entries();
    // A cached validation saves the check; without one, only the timing is checked, since the text
    // is about to be fixed anyway.
    const bool hadTimingIssue = hasTimingIssue(
        cached ? *cached
               : ATAAValidation::validateTiming(entries[index], at(entries, index + 1), profile, freeBurn,
                                                std::nullopt, SortedCutPoints{}));
    auto fixed = textFixed(entries, index, profile, freeBurn);
    const bool textChanged = !(fixed == entries[index]);
    std::optional<ATAAValidation> validation;
    // Asks whether the new text brings a timing issue. With an earlier timing issue the branch
    // below is taken regardless, and moved times would make this result stale.
    if (textChanged && !hadTimingIssue) validation = validateAt(fixed, entries, index, profile, freeBurn);
    if (hadTimingIssue || (validation && hasTimingIssue(*validation))) {
        // The timing fixes take the whole list, so they work on a copy that is dropped if neither
        // changes anything.
        auto work = entries;
        // Copied, not moved: `fixed` is still needed below when neither timing fix succeeds.
        if (textChanged) work[index] = fixed;
        // applyTiming runs only if the cascade returns false; selectionChange tries them in the
        // opposite order.
        if (ATAAFixer::applyTimingCascade(index, work, profile, context.mediaEnd) ||
            ATAAFixer::applyTiming(index, work, profile, context.mediaEnd)) {
            if (textChanged) work[index] = textFixed(work, index, profile, freeBurn);
            // No validation goes along, because the one made above was for the old times;
            // postOutcome makes a new one.
            return {.entry = std::nullopt, .entries = std::move(work), .validation = std::nullopt};
        }
    }
    // Reached without a timing issue, or with one that neither timing fix could move: the text fix
    // is kept all the same. In the second case `validation` may be empty.
    if (textChanged)
        return {.entry = std::move(fixed), .entries = std::nullopt, .validation = std::move(validation)};
    return {};
}

// Expects a change that is not empty: without `entries`, `entry` is dereferenced unchecked. fixOne
// makes sure of that by testing isEmpty first.
void SmartFix::apply(Context& context, std::size_t index, Change change) {
    if (change.entries) {
        context.project.setEntries(std::move(*change.entries));
        return;
    }
    context.project.modifyEntry(index, [&](SubtitleEntry& entry) { entry = std::move(*change.entry); });
}

// `known` is the validation of the subtitle as the fix left it, when the fix made one.
void SmartFix::postOutcome(Context& context, Platform::Uuid id, std::size_t index, bool changed,
                           const ATAAValidation* cached, std::optional<ATAAValidation> known) {
    auto& project = context.project;
    // Looked up again because the whole list may have been replaced; the old index serves if the
    // id is gone, and the next line covers an index past the end.
    const auto now = project.indexOf(id).value_or(index);
    if (now >= project.entries().size()) return;
    const auto after =
        known ? std::move(*known)
              : validate(project.entries(), now, project.ataaProfile(), project.isFreeBurnMode());
    const bool reword = std::any_of(after.issues().begin(), after.issues().end(), needsRewording);
    // Rewording comes first: a subtitle that also has a timing issue gets only this note. Whether
    // anything was fixed decides between the partial and the suggestion text.
    if (reword) {
        if (changed)
            context.postNote(Platform::Localizer::text("notification.partialFix"),
                             Platform::Localizer::text("notification.partialFix.message"));
        else
            context.postNote(Platform::Localizer::text("notification.aiFixSuggested"),
                             Platform::Localizer::text("notification.aiFixSuggested.withKey"));
        return;
    }
    // A fix that leaves nothing to reword stays silent, even if a timing issue remains.
    if (changed) return;
    // Nothing was edited on this path, so the validation from before the run can be used. The
    // cached one is preferred because the one made here leaves out media length and cuts.
    const auto& remaining = cached ? cached->issues() : after.issues();
    if (remaining.empty())
        context.postNote(Platform::Localizer::text("notification.noIssuesFound"), std::nullopt);
    else
        context.postNote(Platform::Localizer::text("notification.manualFixRequired"),
                         joinedMessages(remaining));
}

// Every selected subtitle's text in list order, each after the one before it is fixed, then the
// timing from the first of them.
SmartFix::Change SmartFix::selectionChange(const Context& context) {
    const auto& project = context.project;
    const auto profile = project.ataaProfile();
    const bool freeBurn = project.isFreeBurnMode();
    // A copy, so a failure halfway through the loop leaves the project's list whole.
    auto entries = project.entries();
    std::optional<std::size_t> first;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (!context.selectedIDs.contains(entries[index].id)) continue;
        if (!first) first = index;
        // Written back at once, so the next round sees it: with subtitles 4 and 5 selected, 5 is
        // fixed against the new 4.
        entries[index] = textFixed(entries, index, profile, freeBurn);
    }
    // The cascade runs only if applyTiming returns false. If no selected id is in the list,
    // `first` stays empty and the copy goes back unchanged.
    if (first && !ATAAFixer::applyTiming(*first, entries, profile, context.mediaEnd))
        ATAAFixer::applyTimingCascade(*first, entries, profile, context.mediaEnd);
    return {.entry = std::nullopt, .entries = std::move(entries), .validation = std::nullopt};
}

// Both paths end here when their change could not be worked out; without a postError callback the
// refusal is silent.
void SmartFix::refuse(const Context& context) {
    if (context.postError)
        context.postError(Platform::Localizer::text("error.fixSubtitles"),
                          Platform::Localizer::text("error.fixTooComplex"));
}

} // namespace Shotmark
