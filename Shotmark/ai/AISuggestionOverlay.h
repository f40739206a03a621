#pragma once

#include "Shotmark/ai/AIOverlayFrame.h"
#include "Shotmark/ai/RewriteSuggestion.h"

#include "Shotmark/document/ATAAProfile.h"

#include <functional>
#include <optional>
#include <string>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace Shotmark {

// One AI proposal for one subtitle, over the document window: the subtitle's lines beside the
// proposed ones with their counts, the proposal's norm check, a remark field through which the
// user asks for another wording, and accept (Return) or reject (Escape, the close button, a click
// beside the card). While a new wording is asked for, every control waits. Never changes the
// document: the window carries out each decision.
class AISuggestionOverlay final : public AIOverlayFrame {
public:
    // Asks for another wording with the user's remark (none when it is empty); `done` is called on
    // the main thread once the outcome is shown, whatever it was.
    using Reformulate = std::function<void(std::optional<std::string> feedback, std::function<void()> done)>;
    struct Callbacks {
        std::function<void()> onAccept;
        std::function<void()> onReject;
        // Absent: no reformulation is offered.
        Reformulate onReformulate;
    };

    static constexpr int cardWidth = 520;

    AISuggestionOverlay(RewriteSuggestion suggestion, ATAAProfile profile, Callbacks callbacks,
                        QWidget* parent = nullptr);

    // A new wording replaces the one shown.
    void setSuggestion(RewriteSuggestion suggestion);

    bool isReformulating() const { return isReformulating_; }

    QPushButton* acceptButton() const { return accept_; }
    QPushButton* rejectButton() const { return reject_; }
    QPushButton* reformulateButton() const { return reformulate_; }
    QToolButton* closeButton() const { return close_; }
    QLineEdit* feedbackField() const { return field_; }

    // Sends the trimmed remark (none when empty), unless one is already on its way.
    void submitFeedback();
    // Closes the remark field and drops what was typed.
    void cancelFeedback();

    static QStringList symbolNames();

protected:
    void defaultAction() override;
    void cancelAction() override;
    void backdropAction() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    QWidget* buildHeader();
    QWidget* buildComparison();
    QWidget* buildFeedbackRow();
    QWidget* buildActions();
    void pressReformulate();
    void reformulationEnded();

    RewriteSuggestion suggestion_;
    ATAAProfile profile_;
    Callbacks callbacks_;
    bool showReformulateField_ = false;
    QString reformulateText_;
    bool isReformulating_ = false;
    QPushButton* accept_ = nullptr;
    QPushButton* reject_ = nullptr;
    QPushButton* reformulate_ = nullptr;
    QToolButton* close_ = nullptr;
    QLineEdit* field_ = nullptr;
};

} // namespace Shotmark
