#pragma once

#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace Shotmark {

// The frame of a modal AI overlay inside a document window: it covers its parent with a dimmed
// backdrop, follows the parent's size and centres a card of a fixed width on it. The keyboard stays
// inside while it is shown: Return takes the default action, Escape the cancel action, and a click
// on the backdrop counts as the backdrop's action. The window's key handling leaves its keys to it.
class AIOverlayFrame : public QWidget {
public:
    AIOverlayFrame(int cardWidth, QWidget* parent);

    // The inset of the card's sections on both sides.
    static constexpr int sideInset = 20;

    QWidget* card() const { return card_; }

    // Shows the overlay fading in, with the keyboard in it.
    void appear();
    // Fades the overlay out and deletes it; it takes no input meanwhile.
    void disappear();

protected:
    virtual void defaultAction() = 0;
    virtual void cancelAction() = 0;
    virtual void backdropAction() = 0;

    // The card is made anew for every change of what it shows: this empties it. The old content
    // goes once the current event is over, since one of its buttons may be the sender.
    void clearCard();
    // Appends a section to the card's column, inset on the sides and by `top` and `bottom`.
    void addSection(QWidget* content, int top, int bottom);
    // Appends a full-width divider, or any widget as it stands.
    void addDivider();
    void addToCard(QWidget* widget);
    // Lays the card out again once its content changed; the keyboard goes to `focus`, else to the frame.
    void contentChanged(QWidget* focus = nullptr);

    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeCard();
    // Fades from `from` to `to`, then calls `done`; the fully opaque overlay draws without the effect.
    void fade(double from, double to, std::function<void()> done);

    QWidget* card_;
    QVBoxLayout* column_;
};

} // namespace Shotmark
