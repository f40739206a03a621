/*
 * Carries out what the user asks for a single review issue. Applying a suggestion edits the
 * subtitle in one undo step, then updates the issue marks and has AIReviewCommand copy the results
 * to the project. A reformulation goes out through the sender and on success takes the same route
 * to storage. Each action looks its subtitle up by ID first, since it may have been deleted after
 * the review.
 */
#include "Shotmark/commands/AIReviewIssueCommands.h"

#include "Platform/Text.h"
#include "Shotmark/ai/AIPrompt.h"
#include "Shotmark/ai/AIReviewState.h"
#include "Shotmark/ai/AITextSender.h"
#include "Shotmark/commands/AIReviewCommand.h"
#include "Shotmark/commands/NavigationCommands.h"
#include "Shotmark/commands/ReadingSpeedFit.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/norms/languages/SubtitleLanguagePack.h"

#include "Platform/Localizer.h"

#include <algorithm>

namespace Shotmark {

namespace {

constexpr std::string_view lineSeparator = " | ";

// Splits at each separator and returns at least one part, even for empty text, so callers may read
// element 0. "A | B" gives "A" and, from offset 4, "B"; "A|B" without spaces stays one line.
std::vector<std::string> suggestionLines(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto found = text.find(lineSeparator, start);
        // On the last part found is npos, and substr cuts the oversized count at the end of the
        // text.
        parts.emplace_back(text.substr(start, found - start));
        if (found == std::string_view::npos) return parts;
        start = found + lineSeparator.size();
    }
}

} // namespace

AIReviewIssueCommands::AIReviewIssueCommands(CommandContext& context, AIReviewState& state,
                                             AIReviewCommand& review, NavigationCommands& navigation,
                                             AITextSender& sender)
    : context_(context), state_(state), review_(review), navigation_(navigation), sender_(sender) {}

void AIReviewIssueCommands::jumpTo(const Platform::Uuid& entryID) {
    // Selection and list scrolling need just the ID; seeking needs the entry's start time and
    // therefore waits for the lookup.
    context_.state.setSelectedIDs({entryID});
    navigation_.scrollListToSelection(entryID);
    const auto entry = context_.project.entry(entryID);
    if (!entry) return;
    context_.player.seek(entry->timeStart);
    context_.state.requestTimelineScroll(entry->timeStart);
}

void AIReviewIssueCommands::applySuggestion(const AIReviewIssue& issue) {
    const auto index = context_.project.indexOf(issue.entryID);
    if (!index || !issue.suggestion) return;
    const auto lines = suggestionLines(*issue.suggestion);
    context_.undo.performEdit(Platform::Localizer::text("undo.applySuggestion"), [&] {
        context_.project.modifyEntry(*index, [&](SubtitleEntry& entry) {
            entry.setLine1(lines[0]);
            // A one-part suggestion empties the second line, and parts after the second are
            // dropped.
            entry.setLine2(lines.size() > 1 ? lines[1] : std::string());
        });
        fitTimingToReadingSpeed(context_, *index);
    });
    // The temporary in the other branch makes this a copy, so the iterator stays valid while
    // markDone changes the state. If issues A and B share a subtitle in that order, applying B
    // marks both.
    const auto& issues = state_.results() ? state_.results()->issues : std::vector<AIReviewIssue>{};
    const auto first = std::ranges::find(issues, issue.entryID, &AIReviewIssue::entryID);
    if (first != issues.end()) state_.markDone(first->id);
    state_.markDone(issue.id);
    review_.storeResults();
}

void AIReviewIssueCommands::reformulate(const AIReviewIssue& issue, std::optional<std::string> instruction,
                                        Reformulated done) {
    const auto entry = context_.project.entry(issue.entryID);
    if (!entry) {
        done(std::nullopt);
        return;
    }
    const ATAAProfile& profile = context_.project.ataaProfile();
    const std::string message =
        languagePack(profile.language).issueFixPrompt(*entry, issue, instruction, profile);
    std::weak_ptr<bool> alive = lifetime_;
    // The callback keeps the issue's ID by value because the issue is a reference that may not
    // outlive the request.
    sender_.send(AIPrompt{std::nullopt, message, reformulationMaxTokens}, std::nullopt,
                 [this, alive, id = issue.id,
                  done = std::move(done)](Platform::Result<std::string, AIProviderError> reply) {
                     // Checked before any member is touched; in this case done is not called
                     // either.
                     if (alive.expired()) return;
                     std::string text = reply ? trimmedReply(*reply) : std::string();
                     if (text.empty()) {
                         done(std::nullopt);
                         return;
                     }
                     // The state gets its text before the move into done, and the results are
                     // stored first, so done runs with everything up to date.
                     state_.updateSuggestion(id, text);
                     review_.storeResults();
                     done(std::move(text));
                 });
}

std::string AIReviewIssueCommands::trimmedReply(std::string_view reply) {
    // White space goes first because it would shield the quotes: a quoted Hello followed by a line
    // break becomes Hello. Spaces inside the quotes stay, and a reply of just two quotes ends up
    // empty.
    return std::string(
        Platform::Text::trimCharacters(Platform::Text::trimCharacters(reply, " \t\r\n\v\f"), "\""));
}

} // namespace Shotmark
