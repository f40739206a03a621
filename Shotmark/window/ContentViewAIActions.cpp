// The AI actions on subtitles in the document window: the commands behind a card's rewrite and the
// translation of the selection, and the overlays over the window in which the proposals are decided.
#include "Shotmark/window/ContentView.h"

#include "Shotmark/ai/AIRebalanceOverlay.h"
#include "Shotmark/ai/AIRewriteState.h"
#include "Shotmark/ai/AIServices.h"
#include "Shotmark/ai/AISuggestionOverlay.h"
#include "Shotmark/ai/AIWindowSession.h"
#include "Shotmark/commands/AIProposalCommands.h"
#include "Shotmark/commands/AIRewriteCommand.h"
#include "Shotmark/commands/AITranslationCommand.h"
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/list/SubtitleListView.h"
#include "Shotmark/window/AppNoteToast.h"

namespace Shotmark {

namespace {

// The overlay fades out and goes; the keyboard goes back to the list at once.
template <class Overlay> void removeOverlay(Overlay*& overlay, QWidget* list) {
    // The reference is to the window's own pointer, so an overlay already gone is a no-op and a
    // state change that closes nothing leaves the keyboard focus alone.
    if (overlay == nullptr) return;
    overlay->disappear();
    // Cleared while the old overlay is still fading, so a proposal arriving meanwhile gets a new
    // overlay instead of being written into the one on its way out.
    overlay = nullptr;
    if (list != nullptr) list->setFocus(Qt::OtherFocusReason);
}

} // namespace

// Called at the end of buildAIReview, since it needs aiSession_ and commands_ to exist. The three
// command objects share one AIRewriteState: whatever changes a proposal there, the observers below
// bring the overlays in line with it.
void ContentView::buildAIActions() {
    aiRewrite_ = std::make_unique<AIRewriteState>();
    const AIActionServices services{aiSession_->sender(), ai_.rewriter(), ai_.defaults(), [this] {
                                        if (onOpenSettings_) onOpenSettings_();
                                    }};
    aiRewriteCommand_ = std::make_unique<AIRewriteCommand>(commands_->context, *aiRewrite_, services);
    aiTranslation_ = std::make_unique<AITranslationCommand>(commands_->context, *aiRewrite_, services);
    aiProposals_ = std::make_unique<AIProposalCommands>(commands_->context, *aiRewrite_);
    aiActionConnections_.push_back(
        aiRewrite_->observe(AIRewriteState::Field::aiSuggestion, [this] { presentSuggestionOverlay(); }));
    // The rebalance overlay depends on three fields together, so a change of one of them runs the
    // same method, which reads the whole state again and may run several times in a row.
    for (auto field : {AIRewriteState::Field::rebalanceSuggestions, AIRewriteState::Field::rebalanceReviewIndex,
                       AIRewriteState::Field::rebalanceActive})
        aiActionConnections_.push_back(aiRewrite_->observe(field, [this] { presentRebalanceOverlay(); }));
    // The cards offer the AI rewrite while the AI tools are on.
    aiActionConnections_.push_back(settings_.observe(WindowSettings::Flag::showAITools, [this] {
        if (list_ != nullptr) refreshList();
    }));
}

// A reformulation puts its new wording into the overlay on show.
void ContentView::presentSuggestionOverlay() {
    const auto& suggestion = aiRewrite_->aiSuggestion();
    if (!suggestion) {
        removeOverlay(suggestionOverlay_, list_);
        return;
    }
    if (suggestionOverlay_ != nullptr) {
        suggestionOverlay_->setSuggestion(*suggestion);
        return;
    }
    // The closures outlive this call. They refer to the object aiProposals_ owns, not to a local,
    // so that object must stay in place for as long as an overlay can call back.
    AIProposalCommands& proposals = *aiProposals_;
    suggestionOverlay_ = new AISuggestionOverlay(
        *suggestion, project_->ataaProfile(),
        {.onAccept = [&proposals] { proposals.acceptSuggestion(); },
         .onReject = [&proposals] { proposals.rejectSuggestion(); },
         .onReformulate =
             [this](std::optional<std::string> feedback, std::function<void()> done) {
                 // Read again at the click, because the suggestion may have been replaced or
                 // cleared since the overlay was built.
                 const auto& shown = aiRewrite_->aiSuggestion();
                 // With no suggestion left there is nothing to reformulate, but done still has to
                 // run, as the caller is waiting for it.
                 if (!shown) return done();
                 aiRewriteCommand_->aiReformulateEntry(shown->original.id, std::move(feedback), std::move(done));
             }},
        this);
    suggestionOverlay_->appear();
    // The notes stay readable above it.
    if (toast_ != nullptr) toast_->raise();
}

void ContentView::presentRebalanceOverlay() {
    const AIRewriteState& state = *aiRewrite_;
    // An empty list closes the overlay even while the rebalance is still marked active, so there
    // is no review without a proposal to show.
    if (!state.rebalanceActive() || state.rebalanceSuggestions().empty()) {
        removeOverlay(rebalanceOverlay_, list_);
        return;
    }
    AIRebalanceOverlay::Content content{state.rebalanceSuggestions(), project_->ataaProfile(),
                                        state.rebalanceReviewIndex(), state.rebalanceOverlayTitle(),
                                        state.rebalanceOverlayIcon()};
    if (rebalanceOverlay_ != nullptr) {
        rebalanceOverlay_->setContent(std::move(content));
        return;
    }
    AIProposalCommands& proposals = *aiProposals_;
    // Rejecting ignores the suggestion it is handed and only moves the review on; accepting passes
    // it along to be applied.
    rebalanceOverlay_ = new AIRebalanceOverlay(
        std::move(content),
        {.onAccept = [&proposals](const RewriteSuggestion& suggestion) { proposals.acceptRebalanceProposal(suggestion); },
         .onReject = [&proposals](const RewriteSuggestion&) { proposals.advanceRebalanceReview(); },
         .onAcceptAll = [&proposals] { proposals.acceptAllRebalance(); },
         .onDismiss = [&proposals] { proposals.dismissRebalance(); }},
        this);
    rebalanceOverlay_->appear();
    if (toast_ != nullptr) toast_->raise();
}

} // namespace Shotmark
