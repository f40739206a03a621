/*
 * Decides from the strip's pointer events and the Ctrl key when the loupe is visible, and where.
 * eventFilter keeps three pieces of state, whether the pointer is inside, whether Ctrl is down and
 * the last x, and showOrHide turns them into a placed, filled and raised panel or a hidden one.
 */
#include "Shotmark/timeline/OverviewLoupeHost.h"

#include "Shotmark/timeline/OverviewLoupe.h"
#include "Shotmark/timeline/OverviewLoupeGeometry.h"
#include "Shotmark/timeline/TimelineOverview.h"

#include "Platform/Clock.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace Shotmark {

namespace Geometry = OverviewLoupeGeometry;

OverviewLoupeHost::OverviewLoupeHost(TimelineOverview& strip) : QObject(&strip), strip_(strip) {
    // Without tracking, the strip would get move events just while a mouse button is held.
    strip_.setMouseTracking(true);
    strip_.installEventFilter(this);
}

OverviewLoupeHost::~OverviewLoupeHost() {
    // Takes the filter off the application. The loupe is a child of the window, which may have
    // deleted it already; the guarded pointer is then null and the delete does nothing.
    setInside(false);
    delete loupe_;
}

OverviewLoupe* OverviewLoupeHost::loupe() const {
    return loupe_;
}

bool OverviewLoupeHost::isShown() const {
    return loupe_ && loupe_->isVisible();
}

void OverviewLoupeHost::setInside(bool inside) {
    if (inside == inside_) return;
    inside_ = inside;
    // The Ctrl key reaches the focused widget, not the strip: watch the application meanwhile.
    if (inside)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool OverviewLoupeHost::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
        // Once the application is watched, events of other objects pass through here too, hence
        // the comparison with the strip.
        if (watched == &strip_) setInside(true);
        break;
    case QEvent::Leave:
        if (watched == &strip_) {
            setInside(false);
            showOrHide();
        }
        break;
    case QEvent::MouseMove:
        if (watched == &strip_) {
            const auto* move = static_cast<QMouseEvent*>(event);
            setInside(true);
            lastLocalX_ = move->position().x();
            // Ctrl changes made while the pointer was elsewhere were not seen, so each move takes
            // the key's state afresh from its modifiers.
            ctrlDown_ = move->modifiers().testFlag(Qt::ControlModifier);
            showOrHide();
        }
        break;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Control) break;
        ctrlDown_ = event->type() == QEvent::KeyPress;
        showOrHide();
        break;
    }
    default:
        break;
    }
    return false;
}

void OverviewLoupeHost::showOrHide() {
    const double duration = strip_.state().duration;
    if (!(inside_ && ctrlDown_ && duration > 0 && strip_.width() > 0 && strip_.window())) {
        if (loupe_) loupe_->hide();
        return;
    }
    if (!loupe_) loupe_ = new OverviewLoupe(strip_.window());
    // Placed and filled before it is shown, so that it doesn't flash up with old content or in an
    // old place.
    place();
    refresh();
    loupe_->show();
    loupe_->raise();
}

void OverviewLoupeHost::place() {
    QWidget* window = strip_.window();
    const QPoint stripOrigin = strip_.mapTo(window, QPoint(0, 0));
    const double left = stripOrigin.x() + Geometry::panelLeft(lastLocalX_, strip_.width());
    // A strip at y 600 puts the panel at 472; one at y 100 would give -28, so it stays at the
    // window's top.
    const double top = std::max(stripOrigin.y() - Geometry::gap - Geometry::panelHeight, 0.0);
    loupe_->move(static_cast<int>(left), static_cast<int>(top));
}

void OverviewLoupeHost::refresh() {
    if (!loupe_ || !(inside_ && ctrlDown_)) return;
    const auto& state = strip_.state();
    const double position =
        state.isPlaying ? strip_.playheadTime(Platform::Clock::shared().now()) : state.currentTime;
    loupe_->setContent(state, Geometry::loupeTime(state.duration, lastLocalX_, strip_.width()), position);
}

} // namespace Shotmark
