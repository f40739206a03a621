#pragma once

#include "Platform/OneShotTimer.h"
#include "Platform/Signal.h"
#include "Shotmark/services/AppNotifier.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QToolButton;

namespace Shotmark {

class NoteKindIndicator;
class NoteText;

// The card that shows a notifier's current note, with paging through the queue and a close button.
// It holds no state of its own and follows the notifier; hidden while no note is current.
class AppNoteToast final : public QWidget {
    Q_OBJECT
public:
    AppNoteToast(AppNotifier& notifier, std::function<void()> onDismiss, QWidget* parent = nullptr);

    static QColor kindColor(AppNote::Kind kind, const QPalette& palette);
    // The card's fixed width and the height its word-wrapped texts need at that width.
    QSize sizeHint() const override;

Q_SIGNALS:
    // The card shows the notifier's current note, at that note's size, or hides: the moment to
    // place it, not before (a note's size is known only once the card has taken its texts).
    void refreshed();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void build();
    void refresh();
    void showNote(const AppNote& note);
    void showPaging();
    void refreshElapsed();
    void runAction();

    AppNotifier& notifier_;
    std::function<void()> onDismiss_;
    Platform::Connection notifierConnection_;
    Platform::OneShotTimer elapsedTicker_;
    QColor kindColor_;

    NoteKindIndicator* indicator_ = nullptr;
    NoteText* title_ = nullptr;
    QLabel* elapsed_ = nullptr;
    NoteText* message_ = nullptr;
    QPushButton* action_ = nullptr;
    QWidget* paging_ = nullptr;
    QToolButton* previous_ = nullptr;
    QLabel* position_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* close_ = nullptr;
};

} // namespace Shotmark
