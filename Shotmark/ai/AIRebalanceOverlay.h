#pragma once

#include "Shotmark/ai/AIOverlayFrame.h"
#include "Shotmark/ai/RewriteSuggestion.h"

#include "Shotmark/document/ATAAProfile.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;

namespace Shotmark {

// A series of AI proposals for several subtitles, reviewed one at a time over the document window:
// the page, the subtitle's number, duration and reading speed, its lines beside the proposed ones
// with their counts, and the proposal's norm check. Accept (Return), reject (Escape), accept the
// rest at once, or close (the close button, a click beside the card). Holds no state: the window
// owns the series and the position in it, and carries out each decision.
class AIRebalanceOverlay final : public AIOverlayFrame {
public:
    struct Content {
        std::vector<RewriteSuggestion> suggestions;
        ATAAProfile profile;
        std::size_t currentIndex = 0;
        std::string title;
        std::string icon;
    };
    struct Callbacks {
        std::function<void(const RewriteSuggestion&)> onAccept;
        std::function<void(const RewriteSuggestion&)> onReject;
        std::function<void()> onAcceptAll;
        std::function<void()> onDismiss;
    };

    static constexpr int cardWidth = 560;

    AIRebalanceOverlay(Content content, Callbacks callbacks, QWidget* parent = nullptr);

    void setContent(Content content);

    // The proposal on show, none past the end.
    const RewriteSuggestion* currentSuggestion() const;
    // "1.50s — 12.0 c/s": the subtitle's duration and reading speed as they stand.
    static QString timingText(const SubtitleEntry& entry);

    QLabel* pageLabel() const { return page_; }
    QPushButton* acceptButton() const { return accept_; }
    QPushButton* rejectButton() const { return reject_; }
    QPushButton* acceptAllButton() const { return acceptAll_; }
    QToolButton* closeButton() const { return close_; }

    static QStringList symbolNames();

protected:
    void defaultAction() override;
    void cancelAction() override;
    void backdropAction() override;

private:
    void rebuild();
    QWidget* buildHeader();
    QWidget* buildTiming(const RewriteSuggestion& suggestion);
    QWidget* buildComparison(const RewriteSuggestion& suggestion, bool hasErrors);
    QWidget* buildActions();

    Content content_;
    Callbacks callbacks_;
    QLabel* page_ = nullptr;
    QPushButton* accept_ = nullptr;
    QPushButton* reject_ = nullptr;
    QPushButton* acceptAll_ = nullptr;
    QToolButton* close_ = nullptr;
};

} // namespace Shotmark
