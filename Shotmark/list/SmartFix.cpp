#include "Shotmark/list/SmartFix.h"

#include "Shotmark/norms/ATAAFixer.h"

#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"

#include "Platform/Localizer.h"

#include <algorithm>

namespace Shotmark {

namespace {

const std::set<std::string>& rewordKeys() {
    static const std::set<std::string> keys{"antiPyramidal", "cpsHigh", "hangingWord", "unbalanced"};
    return keys;
}

bool needsRewording(const ATAAIssue& issue) {
    return issue.key ? rewordKeys().contains(*issue.key) : issue.kind == ATAAIssue::Kind::text;
}

bool hasTimingIssue(const ATAAValidation& validation) {
    return std::any_of(validation.issues().begin(), validation.issues().end(),
                       [](const ATAAIssue& issue) { return issue.kind == ATAAIssue::Kind::timing; });
}

const SubtitleEntry* at(const std::vector<SubtitleEntry>& entries, std::size_t index) {
    return index < entries.size() ? &entries[index] : nullptr;
}

// Without media length or cuts: the checks that need them are the window cache's.
ATAAValidation validate(const std::vector<SubtitleEntry>& entries, std::size_t index,
                        const ATAAProfile& profile, bool freeBurn) {
    return ATAAValidation::validateEntry(entries[index], index > 0 ? &entries[index - 1] : nullptr,
                                         at(entries, index + 1), profile, profile.smeExtendedEnabled,
                                         freeBurn, std::nullopt, SortedCutPoints{});
}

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

void SmartFix::run(Context& context, Platform::Uuid id) {
    if (context.selectedIDs.contains(id) && context.selectedIDs.size() >= 2) {
        context.undo.performEdit(Platform::Localizer::text("undo.autoFix"), [&] { fixSelection(context); });
        return;
    }
    if (const auto index = context.project.indexOf(id)) fixOne(context, id, *index);
}

void SmartFix::fixOne(Context& context, Platform::Uuid id, std::size_t index) {
    auto& project = context.project;
    const auto profile = project.ataaProfile();
    const bool freeBurn = project.isFreeBurnMode();
    const auto cached = context.cachedValidations.find(id);
    const auto first = cached != context.cachedValidations.end()
                           ? cached->second
                           : validate(project.entries(), index, profile, freeBurn);
    const auto fixed = textFixed(project.entries(), index, profile, freeBurn);
    const bool textChanged = !(fixed == project.entries()[index]);
    auto work = project.entries();
    bool tryTiming = hasTimingIssue(first);
    if (textChanged) {
        work[index] = fixed;
        tryTiming = tryTiming || hasTimingIssue(validate(work, index, profile, freeBurn));
    }
    std::optional<std::vector<SubtitleEntry>> timingResult;
    if (tryTiming) {
        timingResult = ATAAFixer::fixTimingCascade(index, work, profile, context.mediaEnd);
        if (!timingResult) timingResult = ATAAFixer::fixTiming(index, work, profile, context.mediaEnd);
    }
    const bool changed = textChanged || timingResult.has_value();
    if (changed) {
        context.undo.performEdit(Platform::Localizer::text("undo.autoFix"), [&] {
            if (!timingResult) {
                project.modifyEntry(index, [&](SubtitleEntry& entry) { entry = fixed; });
                return;
            }
            project.setEntries(*timingResult);
            if (!textChanged) return;
            if (const auto moved = project.indexOf(id)) {
                const auto refixed = textFixed(project.entries(), *moved, profile, freeBurn);
                project.modifyEntry(*moved, [&](SubtitleEntry& entry) { entry = refixed; });
            }
        });
    }
    if (!context.postNote) return;
    const auto now = project.indexOf(id).value_or(index);
    if (now >= project.entries().size()) return;
    const auto after = validate(project.entries(), now, profile, freeBurn);
    const bool reword = std::any_of(after.issues().begin(), after.issues().end(), needsRewording);
    if (reword) {
        if (changed)
            context.postNote(Platform::Localizer::text("notification.partialFix"),
                             Platform::Localizer::text("notification.partialFix.message"));
        else
            context.postNote(Platform::Localizer::text("notification.aiFixSuggested"),
                             Platform::Localizer::text("notification.aiFixSuggested.withKey"));
        return;
    }
    if (changed) return;
    const auto& remaining =
        cached != context.cachedValidations.end() ? cached->second.issues() : after.issues();
    if (remaining.empty())
        context.postNote(Platform::Localizer::text("notification.noIssuesFound"), std::nullopt);
    else
        context.postNote(Platform::Localizer::text("notification.manualFixRequired"),
                         joinedMessages(remaining));
}

void SmartFix::fixSelection(Context& context) {
    auto& project = context.project;
    const auto profile = project.ataaProfile();
    const bool freeBurn = project.isFreeBurnMode();
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < project.entries().size(); ++i)
        if (context.selectedIDs.contains(project.entries()[i].id)) indices.push_back(i);
    if (indices.empty()) return;
    for (const auto index : indices) {
        const auto fixed = textFixed(project.entries(), index, profile, freeBurn);
        project.modifyEntry(index, [&](SubtitleEntry& entry) { entry = fixed; });
    }
    const auto first = indices.front();
    if (first >= project.entries().size()) return;
    if (auto plain = ATAAFixer::fixTiming(first, project.entries(), profile, context.mediaEnd)) {
        project.setEntries(std::move(*plain));
        return;
    }
    if (auto cascade = ATAAFixer::fixTimingCascade(first, project.entries(), profile, context.mediaEnd))
        project.setEntries(std::move(*cascade));
}

} // namespace Shotmark
