/*
 * Sends one subtitle with its neighbours to the AI and turns the reply into the window's
 * suggestion or a note. A rewrite picks its mode, raises the loading flag and a progress note, and
 * ends through showAIResult or showAIRewriteError, which both lower them again. A reformulation
 * uses the same surroundings and parser but neither the flag nor the progress note, and reports
 * its end through done. Replies are parsed against the copies taken at the start, not the
 * project's current state.
 */
#include "Shotmark/commands/AIRewriteCommand.h"

#include "Shotmark/ai/AIProviderConfig.h"
#include "Shotmark/ai/AIRewriteState.h"
#include "Shotmark/ai/AITextSender.h"
#include "Shotmark/ai/SubtitleRewriter.h"
#include "Shotmark/commands/AIErrorNote.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/windowmodel/ValidationCaches.h"

#include "Platform/Localizer.h"

#include <algorithm>
#include <string_view>

namespace Shotmark {

using Platform::Localizer;

namespace {

// What the validator names the form finding by, whatever language its message is in.
constexpr std::string_view antiPyramidalKey = "antiPyramidal";

} // namespace

// The requests are built from the member services_, which is declared before requests_ and so
// already initialised; the parameter has been moved from by then.
AIRewriteCommand::AIRewriteCommand(CommandContext& context, AIRewriteState& state, AIActionServices services)
    : context_(context), state_(state), services_(std::move(services)), requests_(services_.rewriter) {}

void AIRewriteCommand::aiRewriteEntry(Platform::Uuid entryID, std::optional<RewriteMode> mode) {
    // One rewrite at a time also means that the single progressNote_ is enough to find the note to
    // dismiss.
    if (state_.aiRewriteLoading()) return;
    const auto index = context_.project.indexOf(entryID);
    if (!index) return;
    const RewriteMode chosen = mode ? *mode : chosenMode(*index);
    const Surroundings around = surroundings(*index);
    // Entry and profile are copied because the reply arrives later, when the project may have
    // changed.
    const ATAAProfile profile = context_.project.ataaProfile();
    // Raised before sending, so a reply that came at once would still find the flag and the note
    // to take down.
    state_.setAiRewriteLoading(true);
    progressNote_ = context_.notifier.post(Localizer::text(RewriteRequests::progressKey(chosen)), std::nullopt,
                                           AppNote::Kind::progress);
    std::weak_ptr<bool> alive = lifetime_;
    services_.sender.send(
        requests_.rewrite({around.entry}, around.neighbours, profile, chosen),
        AIProviderConfig::load(services_.defaults),
        [this, alive, chosen, entry = around.entry, profile](Platform::Result<std::string, AIProviderError> reply) {
            if (alive.expired()) return;
            if (!reply) {
                showAIRewriteError(reply.error());
                return;
            }
            // True for a translation alone; the other modes, like a reformulation, pass false to
            // the parser.
            const bool keepUnchanged = chosen == RewriteMode::translate;
            showAIResult(services_.rewriter.parseSuggestions(*reply, {entry}, profile, keepUnchanged), chosen);
        });
}

void AIRewriteCommand::aiReformulateEntry(Platform::Uuid entryID, std::optional<std::string> feedback, Done done) {
    const auto index = context_.project.indexOf(entryID);
    if (!index) {
        done();
        return;
    }
    const Surroundings around = surroundings(*index);
    const ATAAProfile profile = context_.project.ataaProfile();
    std::weak_ptr<bool> alive = lifetime_;
    services_.sender.send(
        requests_.reformulation(around.entry, around.neighbours, feedback, profile),
        AIProviderConfig::load(services_.defaults),
        [this, alive, entry = around.entry, profile,
         done = std::move(done)](Platform::Result<std::string, AIProviderError> reply) {
            // A command that is gone drops the reply without calling done, as its members can no
            // longer be used.
            if (alive.expired()) return;
            if (!reply) {
                AIErrorNote::post(context_.notifier, Localizer::text("error.reformulation"), reply.error(),
                                  services_.openSettings, "common.settings");
            } else if (auto proposals = services_.rewriter.parseSuggestions(*reply, {entry}, profile, false);
                       !proposals.empty()) {
                // Replaced only when the reply holds a proposal; an error or an empty result
                // leaves the current suggestion on show.
                state_.setAiSuggestion(std::move(proposals.front()));
            }
            // Reached after a failure, a new proposal or an empty result alike, so the caller can
            // end its waiting state in one place.
            done();
        });
}

RewriteMode AIRewriteCommand::automaticMode(const SubtitleEntry& entry, const ATAAValidation& validation) {
    const auto& issues = validation.issues();
    // Has to come first: all_of is true for an empty list, so a two-line subtitle without issues
    // would otherwise get antiPyramidal.
    if (issues.empty()) return RewriteMode::condense;
    if (entry.line2().empty()) return RewriteMode::fix;
    // One other issue beside the anti-pyramidal one is enough for fix, which a one-line subtitle
    // with any issue has already received above.
    const bool onlyForm = std::ranges::all_of(issues, [](const ATAAIssue& issue) {
        return issue.key == antiPyramidalKey;
    });
    return onlyForm ? RewriteMode::antiPyramidal : RewriteMode::fix;
}

// The window's latest results when it has them; else the subtitle checked against its neighbours.
RewriteMode AIRewriteCommand::chosenMode(std::size_t index) const {
    const auto& entries = context_.project.entries();
    const auto& cached = context_.validation.validations();
    const auto found = cached.find(entries[index].id);
    // The check against the neighbours runs only when the cache has no entry for this ID.
    return automaticMode(entries[index],
                         found != cached.end() ? found->second : context_.validateInList(entries, index));
}

AIRewriteCommand::Surroundings AIRewriteCommand::surroundings(std::size_t index) const {
    const auto& entries = context_.project.entries();
    // The comparison keeps the unsigned subtraction from wrapping near the start. Index 1 in a
    // long list gives neighbours 0, 2 and 3; index 10 of 12 gives 7, 8, 9 and 11.
    const std::size_t first = index > previousNeighbours ? index - previousNeighbours : 0;
    const std::size_t end = std::min(entries.size(), index + 1 + nextNeighbours);
    Surroundings around{entries[index], {}};
    for (std::size_t at = first; at < end; ++at)
        if (at != index) around.neighbours.push_back(entries[at]);
    return around;
}

// Further proposals can only come from rows that name the subtitle again; the first one is shown.
void AIRewriteCommand::showAIResult(const std::vector<RewriteSuggestion>& suggestions, RewriteMode mode) {
    // The progress note goes before the outcome appears, so the two don't stand side by side.
    endRewrite();
    if (suggestions.empty())
        context_.notifier.post(Localizer::text(RewriteRequests::nothingProposedKey(mode)));
    else
        state_.setAiSuggestion(suggestions.front());
}

void AIRewriteCommand::showAIRewriteError(const AIProviderError& error) {
    endRewrite();
    AIErrorNote::post(context_.notifier, Localizer::text("error.ai"), error, services_.openSettings,
                      "common.settings");
}

void AIRewriteCommand::endRewrite() {
    state_.setAiRewriteLoading(false);
    context_.notifier.dismiss(progressNote_);
}

} // namespace Shotmark
