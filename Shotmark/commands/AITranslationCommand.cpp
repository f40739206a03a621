/*
 * Translates subtitles through a chain of AI requests, each started by the answer to the one
 * before. aiTranslateSelection() packs batches, profile and provider settings into one Run, which
 * the reply callbacks share and which also gathers the proposals and the id of the current
 * progress note. send() and batchAnswered() then take turns until the batches run out or an error
 * calls for the settings. Both endings go through showTranslationResult(), which clears the
 * loading flag that would otherwise block the next start.
 */
#include "Shotmark/commands/AITranslationCommand.h"

#include "Shotmark/ai/AIRewriteState.h"
#include "Shotmark/ai/AITextSender.h"
#include "Shotmark/ai/SubtitleRewriter.h"
#include "Shotmark/commands/AIErrorNote.h"
#include "Shotmark/document/SubtitleProject.h"

#include "Platform/Localizer.h"

#include <algorithm>

namespace Shotmark {

using Platform::Localizer;

// Members are initialised in the order the class declares them, so services_ must stay declared
// before requests_. The rewriter is taken from the member because the parameter has been moved
// from by then.
AITranslationCommand::AITranslationCommand(CommandContext& context, AIRewriteState& state,
                                           AIActionServices services)
    : context_(context), state_(state), services_(std::move(services)), requests_(services_.rewriter) {}

void AITranslationCommand::aiTranslateSelection() {
    if (state_.aiRewriteLoading()) return;
    auto list = translationList();
    if (list.empty()) return;
    // The run holds its own copies of subtitles and profile, so edits made while requests are out
    // do not change what later batches send.
    auto run = std::make_shared<Run>(
        Run{batches(list, context_.project), context_.project.ataaProfile(), AIProviderConfig::load(services_.defaults), {}, {}});
    state_.setAiRewriteLoading(true);
    showProgress(*run, Localizer::text("ai.progress.translate"));
    send(std::move(run), 0);
}

std::vector<SubtitleEntry> AITranslationCommand::translationList() const {
    const auto& entries = context_.project.entries();
    const auto& selected = context_.state.selectedIDs();
    // No selection means the whole list. The filter below walks the project's entries, so a
    // selection comes out in list order however it was made.
    if (selected.empty()) return entries;
    std::vector<SubtitleEntry> list;
    std::ranges::copy_if(entries, std::back_inserter(list),
                         [&](const SubtitleEntry& entry) { return selected.contains(entry.id); });
    return list;
}

std::vector<AITranslationCommand::Batch> AITranslationCommand::batches(const std::vector<SubtitleEntry>& list,
                                                                       const SubtitleProject& project) {
    std::vector<Batch> cut;
    for (std::size_t start = 0; start < list.size(); start += batchSize) {
        // The last batch may be short: 45 subtitles give 0–19, 20–39 and 40–44.
        const auto end = std::min(start + batchSize, list.size());
        Batch batch{{list.begin() + static_cast<std::ptrdiff_t>(start), list.begin() + static_cast<std::ptrdiff_t>(end)}, {}};
        if (start > 0) {
            // start is at least 20 here, so taking off 5 cannot wrap below zero; this holds as
            // long as followingContextSize is no larger than batchSize. The context comes from the
            // list, not the project: with a scattered selection it is the last five selected
            // subtitles of the previous batch.
            batch.context.assign(list.begin() + static_cast<std::ptrdiff_t>(start - followingContextSize),
                                 list.begin() + static_cast<std::ptrdiff_t>(start));
        } else if (const auto first = project.indexOf(list.front().id); first && *first > 0) {
            const auto& entries = project.entries();
            // Compared before subtracting because the indices are unsigned. A first subtitle at
            // index 30 gets 20–29 as context, one at index 4 gets 0–3, and one at index 0 gets
            // none.
            const auto from = *first > firstContextSize ? *first - firstContextSize : 0;
            batch.context.assign(entries.begin() + static_cast<std::ptrdiff_t>(from),
                                 entries.begin() + static_cast<std::ptrdiff_t>(*first));
        }
        cut.push_back(std::move(batch));
    }
    return cut;
}

// One request at a time: the next batch leaves when this one has answered.
void AITranslationCommand::send(std::shared_ptr<Run> run, std::size_t batch) {
    if (batch >= run->batches.size()) {
        showTranslationResult(*run);
        return;
    }
    const Batch& current = run->batches[batch];
    // The callback may run after the command is destroyed. The weak pointer expires together with
    // lifetime_, so it has to be tested before any member is touched through this.
    std::weak_ptr<bool> alive = lifetime_;
    services_.sender.send(requests_.rewrite(current.entries, current.context, run->profile, RewriteMode::translate),
                          run->config,
                          [this, alive, run, batch](Platform::Result<std::string, AIProviderError> reply) {
                              if (alive.expired()) return;
                              if (batchAnswered(*run, batch, reply))
                                  send(run, batch + 1);
                              else
                                  showTranslationResult(*run);
                          });
}

bool AITranslationCommand::batchAnswered(Run& run, std::size_t batch,
                                         const Platform::Result<std::string, AIProviderError>& reply) {
    const auto count = static_cast<long long>(run.batches.size());
    const auto number = static_cast<long long>(batch) + 1;
    // A failed batch adds no proposals but leaves those already gathered, so a partial translation
    // can still be shown.
    if (!reply) {
        AIErrorNote::post(context_.notifier, Localizer::format("error.aiGroup %lld", number), reply.error(),
                          services_.openSettings, "common.settings");
        // Every later batch would be refused the same way.
        return !AIErrorNote::callsForSettings(reply.error());
    }
    auto proposals = services_.rewriter.parseSuggestions(*reply, run.batches[batch].entries, run.profile, true);
    std::ranges::move(proposals, std::back_inserter(run.proposals));
    // The number is that of the batch just answered. A run of one batch keeps its first note.
    if (count > 1) showProgress(run, Localizer::format("ai.progress.translateBatch %lld %lld", number, count));
    return true;
}

// The newest progress note takes the place of the one before.
void AITranslationCommand::showProgress(Run& run, std::string title) {
    dismissProgress(run);
    run.progressNote = context_.notifier.post(std::move(title), std::nullopt, AppNote::Kind::progress);
}

void AITranslationCommand::dismissProgress(Run& run) {
    if (run.progressNote) context_.notifier.dismiss(*run.progressNote);
    // Forgetting the id keeps a later call from dismissing the same note again.
    run.progressNote.reset();
}

void AITranslationCommand::showTranslationResult(Run& run) {
    state_.setAiRewriteLoading(false);
    dismissProgress(run);
    // This is also reached when every batch failed, after their error notes.
    if (run.proposals.empty()) {
        context_.notifier.post(Localizer::text("ai.result.noTranslation"));
        return;
    }
    state_.openRebalance(std::move(run.proposals), Localizer::text("ai.translateTitle"), overlayIcon);
}

} // namespace Shotmark
