#include "FramewrightPlayer/DetachedVideoManager.h"

#include "FramewrightPlayer/DetachedVideoView.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace FramewrightPlayer {

namespace {
constexpr QSize defaultContentSize(640, 400);
} // namespace

DetachedVideoManager::DetachedVideoManager(QObject* parent) : QObject(parent) {}

DetachedVideoManager::~DetachedVideoManager() { reattach(); }

void DetachedVideoManager::detach(PlayerViewModel& playerVM, std::optional<QRect> savedFrame) {
    if (window_) {
        window_->raise();
        window_->activateWindow();
        return;
    }
    window_ = new DetachedVideoView(playerVM);
    window_->setWindowTitle(qtTrId("player.videoWindowTitle"));
    window_->setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint);
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    placeWindow(savedFrame);
    window_->installEventFilter(this);
    Q_EMIT isDetachedChanged();
}

// A saved frame is the whole window: the content gets that frame less the window's own border, so
// opening and closing the window again and again never makes it grow. Moved before it is first
// shown, the window has its frame, not its inside, put at the saved corner.
void DetachedVideoManager::placeWindow(const std::optional<QRect>& savedFrame) {
    placement_.reset();
    if (!savedFrame) {
        window_->resize(defaultContentSize);
        window_->show();
        if (auto* screen = QGuiApplication::primaryScreen()) {
            QRect frame = window_->frameGeometry();
            frame.moveCenter(screen->availableGeometry().center());
            window_->move(frame.topLeft());
        }
        return;
    }
    placement_.emplace(*savedFrame);
    window_->move(savedFrame->topLeft());
    window_->resize(savedFrame->size());
    window_->show();
    // A border known at once is allowed for at once; one that comes later, at the move it brings.
    if (!followPlacement()) followPlacement();
}

bool DetachedVideoManager::isBeingPlaced() const { return placement_ && !placement_->isSettled(); }

// Returns true when the window's frame is its own again: placed, or moved by someone else.
bool DetachedVideoManager::followPlacement() {
    if (!isBeingPlaced()) return true;
    if (const auto inside = placement_->insideFor(window_->frameGeometry(), window_->geometry())) {
        window_->setGeometry(*inside);
        return false;
    }
    return placement_->isSettled();
}

void DetachedVideoManager::reattach() {
    if (!window_) return;
    window_->removeEventFilter(this);
    delete window_.data();
    Q_EMIT isDetachedChanged();
}

std::optional<QRect> DetachedVideoManager::windowFrame() const {
    if (!window_) return std::nullopt;
    if (isBeingPlaced()) return placement_->savedFrame();
    return window_->frameGeometry();
}

bool DetachedVideoManager::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) handleWindowFrameChange();
        else if (event->type() == QEvent::Close) handleWindowWillClose();
    }
    return QObject::eventFilter(watched, event);
}

// The moves that bring the window back to its saved frame are not the user's: they are not told.
void DetachedVideoManager::handleWindowFrameChange() {
    if (!followPlacement()) return;
    if (onFrameChanged) onFrameChanged(window_->frameGeometry());
}

void DetachedVideoManager::handleWindowWillClose() {
    window_->removeEventFilter(this);
    window_->deleteLater();
    window_.clear();
    Q_EMIT isDetachedChanged();
}

} // namespace FramewrightPlayer

#include "moc_DetachedVideoManager.cpp"
