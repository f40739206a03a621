// The AI review of the document window: the panel on the trailing side of the video area, the
// commands behind it and what the window restores of it when a project opens.
#include "Shotmark/window/ContentView.h"

#include "Shotmark/ai/AIReviewPanel.h"
#include "Shotmark/ai/AIReviewState.h"
#include "Shotmark/ai/AIServices.h"
#include "Shotmark/ai/AIWindowSession.h"
#include "Shotmark/commands/AIReviewCommand.h"
#include "Shotmark/commands/AIReviewIssueCommands.h"
#include "Shotmark/commands/WindowCommands.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/list/SubtitleListView.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QSplitter>

#include <algorithm>
#include <numeric>

namespace Shotmark {

void ContentView::buildAIReview() {
    aiReview_ = std::make_unique<AIReviewState>();
    aiSession_ = std::make_unique<AIWindowSession>(ai_);
    aiReviewCommand_ = std::make_unique<AIReviewCommand>(commands_->context, *aiReview_, aiSession_->reviewEngine(),
                                                         [this] {
                                                             if (onOpenSettings_) onOpenSettings_();
                                                         });
    aiReviewIssues_ = std::make_unique<AIReviewIssueCommands>(commands_->context, *aiReview_, *aiReviewCommand_,
                                                             commands_->navigation, aiSession_->sender());
    buildAIActions();
}

// The video and the list, and on their trailing side the review panel after a divider.
QWidget* ContentView::buildMiddleRow(QWidget* videoAndList) {
    auto* middle = new QWidget(contentStack_);
    middle->setObjectName("middleRow");
    auto* row = new QHBoxLayout(middle);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    videoAndList->setParent(middle);
    row->addWidget(videoAndList, 1);
    aiReviewSide_ = new QWidget(middle);
    aiReviewSide_->setObjectName("aiReviewSide");
    auto* side = new QHBoxLayout(aiReviewSide_);
    side->setContentsMargins(0, 0, 0, 0);
    side->setSpacing(0);
    auto* divider = new QFrame(aiReviewSide_);
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Plain);
    divider->setForegroundRole(QPalette::Mid);
    side->addWidget(divider);
    row->addWidget(aiReviewSide_);
    aiReviewVisibility_ =
        aiReview_->observe(AIReviewState::Field::isVisible, [this] { presentAIReviewPanel(); });
    connect(this, &ContentView::videoFocusedChanged, this, &ContentView::presentAIReviewPanel);
    // A deleted or restored subtitle makes its issues stale or current again.
    panelConnections_.push_back(
        project_->observe(SubtitleProject::Field::entries, [this, count = project_->entries().size()]() mutable {
            if (project_->entries().size() == count) return;
            count = project_->entries().size();
            if (aiReviewPanel_ != nullptr) aiReviewPanel_->refresh();
        }));
    presentAIReviewPanel();
    return middle;
}

// Each showing is a new panel, with no reformulation field open; cinema mode hides it.
void ContentView::presentAIReviewPanel() {
    const bool shown = aiReview_->isVisible() && !videoFocused();
    if (shown && aiReviewPanel_ == nullptr) {
        aiReviewPanel_ = new AIReviewPanel(*aiReview_, aiReviewPanelActions(), aiReviewSide_);
        aiReviewSide_->layout()->addWidget(aiReviewPanel_);
    }
    if (!aiReview_->isVisible() && aiReviewPanel_ != nullptr) dropAIReviewPanel();
    showAIReviewSide(shown);
    scheduleToolbarRefresh();
}

// Its own close button may be closing it: it goes once the click is over.
void ContentView::dropAIReviewPanel() {
    aiReviewPanel_->hide();
    aiReviewPanel_->deleteLater();
    aiReviewPanel_ = nullptr;
}

// The review panel takes its width from the video, or gives it back: the list keeps its own. A
// window too narrow for the panel beside a video and a list at their minimum widths grows first.
void ContentView::showAIReviewSide(bool shown) {
    if (aiReviewSide_->isHidden() != shown) return;
    const int listWidth = list_->width();
    aiReviewSide_->setVisible(shown);
    QWidget* middle = aiReviewSide_->parentWidget();
    const int needed = std::max(minimumWidth, shown ? middle->minimumSizeHint().width() : 0);
    setMinimumWidth(needed);
    if (!isVisible() || !list_->isVisible()) return;
    if (width() < needed) window()->resize(window()->width() + needed - width(), window()->height());
    middle->layout()->activate();
    QList<int> sizes = videoListSplit_->sizes();
    const int listIndex = videoListSplit_->indexOf(list_);
    const int others = std::accumulate(sizes.begin(), sizes.end(), 0) - listWidth;
    for (int index = 0; index < sizes.size(); ++index)
        if (index != listIndex && sizes[index] > 0) sizes[index] = others;
    sizes[listIndex] = listWidth;
    videoListSplit_->setSizes(sizes);
}

AIReviewPanelActions ContentView::aiReviewPanelActions() {
    AIReviewIssueCommands& issues = *aiReviewIssues_;
    return {
        .onJumpTo = [&issues](const Platform::Uuid& entryID) { issues.jumpTo(entryID); },
        .onApply = [&issues](const AIReviewIssue& issue) { issues.applySuggestion(issue); },
        .onReformulate =
            [&issues](const AIReviewIssue& issue, std::optional<std::string> instruction, auto done) {
                issues.reformulate(issue, std::move(instruction), std::move(done));
            },
        .onDismissChanged = [this] { aiReviewCommand_->storeResults(); },
        .onRerun = [this] { aiReviewCommand_->rerunAIReview(); },
        .hasEntry = [this](const Platform::Uuid& entryID) { return project_->indexOf(entryID).has_value(); },
    };
}

// The last review of the project, and its panel when the project was saved with it open.
void ContentView::restoreAIReview() {
    aiReview_->loadFromProject(*project_);
    const auto& state = project_->viewState();
    if (state && state->aiReviewVisible.value_or(false)) aiReview_->setIsVisible(true);
}

} // namespace Shotmark
