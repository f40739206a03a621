#pragma once

#include <QObject>

#include <functional>

class QMouseEvent;
class QWidget;

namespace Shotmark {

class ListScrollDriver;

// Hand scrolling of the subtitle list: a press of the middle button, or of the left one with Alt,
// anywhere over the list's viewport (its cards and line editors included) holds the list, which then
// follows the pointer until the button is released. The presses are taken as the window receives
// them, before any widget does, so the card or editor under the pointer is neither clicked nor
// focused. The closed-hand cursor shows while the list is held and is given back on release.
class ListHandScroll final : public QObject {
public:
    ListHandScroll(QWidget& viewport, std::function<ListScrollDriver*()> driver);
    ~ListHandScroll() override;

    bool isHolding() const { return heldBy_ != 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isOwnWindow(QObject* watched) const;
    bool startsHold(const QMouseEvent& event) const;
    bool isOverViewport(const QMouseEvent& event) const;
    double pointerY(const QMouseEvent& event) const;
    void release();

    QWidget& viewport_;
    std::function<ListScrollDriver*()> driver_;
    // The button holding the list; 0 when it is not held.
    int heldBy_ = 0;
};

} // namespace Shotmark
