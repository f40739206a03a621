#pragma once

#include "Shotmark/ai/RewriteMode.h"
#include "Shotmark/ai/RewriteRequests.h"
#include "Shotmark/ai/RewriteSuggestion.h"
#include "Shotmark/commands/AIActionServices.h"
#include "Shotmark/commands/CommandContext.h"
#include "Shotmark/services/AppNote.h"

#include "Platform/Uuid.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

class AIProviderError;
class AIRewriteState;

// The AI rewrite of one subtitle from its card, in the mode its norm issues call for, and the
// reformulation of the proposal on show with the user's remark. The request carries the subtitle
// and its neighbours as they were when it started; the first proposal of the reply becomes the
// window's suggestion. A progress note stands while a rewrite runs; failures are error notes.
// Answers that come back after the command is gone are dropped.
class AIRewriteCommand {
public:
    using Done = std::function<void()>;

    AIRewriteCommand(CommandContext& context, AIRewriteState& state, AIActionServices services);

    // Without a mode, the subtitle's validation chooses it. Nothing starts while a rewrite or a
    // translation of the window runs, or for a subtitle that is gone.
    void aiRewriteEntry(Platform::Uuid entryID, std::optional<RewriteMode> mode = std::nullopt);
    // A new proposal in place of the one shown; `done` is called once the outcome is shown (at
    // once for a subtitle that is gone).
    void aiReformulateEntry(Platform::Uuid entryID, std::optional<std::string> feedback, Done done);

    // Condense a subtitle without issues; repair the form of a two-line one whose every issue is
    // anti-pyramidal; fix anything else.
    static RewriteMode automaticMode(const SubtitleEntry& entry, const ATAAValidation& validation);

    static constexpr std::size_t previousNeighbours = 3;
    static constexpr std::size_t nextNeighbours = 2;

private:
    // The subtitle at `index` and its neighbours, previous ones first.
    struct Surroundings {
        SubtitleEntry entry;
        std::vector<SubtitleEntry> neighbours;
    };
    Surroundings surroundings(std::size_t index) const;
    RewriteMode chosenMode(std::size_t index) const;
    void showAIResult(const std::vector<RewriteSuggestion>& suggestions, RewriteMode mode);
    void showAIRewriteError(const AIProviderError& error);
    void endRewrite();

    CommandContext& context_;
    AIRewriteState& state_;
    AIActionServices services_;
    RewriteRequests requests_;
    AppNote::Id progressNote_ = 0;
    std::shared_ptr<bool> lifetime_ = std::make_shared<bool>(true);
};

} // namespace Shotmark
