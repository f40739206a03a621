#pragma once

#include "Shotmark/ai/AIProviderConfig.h"
#include "Shotmark/ai/AIProviderError.h"
#include "Shotmark/ai/RewriteRequests.h"
#include "Shotmark/ai/RewriteSuggestion.h"
#include "Shotmark/commands/AIActionServices.h"
#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/services/AppNote.h"

#include "Platform/Result.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

class AIRewriteState;
class SubtitleProject;

// The AI translation of the selected subtitles, or of all of them, into the language of the norms
// profile: batches of 20 sent one after the other with their neighbours as context, a progress note
// per batch, an error note per failed batch (a missing or refused key stops the run), and the
// proposals of every batch that came back handed to the rebalance review. Answers that come back
// after the command is gone are dropped.
class AITranslationCommand {
public:
    static constexpr std::size_t batchSize = 20;
    // The project's subtitles before the first batch, and the previous batch's last ones after it.
    static constexpr std::size_t firstContextSize = 10;
    static constexpr std::size_t followingContextSize = 5;
    static constexpr const char* overlayIcon = "character.book.closed";

    struct Batch {
        std::vector<SubtitleEntry> entries;
        std::vector<SubtitleEntry> context;
    };

    AITranslationCommand(CommandContext& context, AIRewriteState& state, AIActionServices services);

    // Nothing starts while a rewrite or a translation of the window runs, or with nothing to translate.
    void aiTranslateSelection();

    // The list cut into batches, each with its context as the subtitles stood before translation.
    static std::vector<Batch> batches(const std::vector<SubtitleEntry>& list, const SubtitleProject& project);

private:
    struct Run {
        std::vector<Batch> batches;
        ATAAProfile profile;
        AIProviderConfig config;
        std::vector<RewriteSuggestion> proposals;
        std::optional<AppNote::Id> progressNote;
    };

    std::vector<SubtitleEntry> translationList() const;
    void send(std::shared_ptr<Run> run, std::size_t batch);
    // Whether the run goes on after this batch.
    bool batchAnswered(Run& run, std::size_t batch, const Platform::Result<std::string, AIProviderError>& reply);
    void showProgress(Run& run, std::string title);
    void dismissProgress(Run& run);
    void showTranslationResult(Run& run);

    CommandContext& context_;
    AIRewriteState& state_;
    AIActionServices services_;
    RewriteRequests requests_;
    std::shared_ptr<bool> lifetime_ = std::make_shared<bool>(true);
};

} // namespace Shotmark
