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

// A saved frame is the whole window: the content gets that frame less the window's own margins,
// so opening and closing the window again and again never makes it grow.
void DetachedVideoManager::placeWindow(const std::optional<QRect>& savedFrame) {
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
    window_->setGeometry(*savedFrame);
    window_->show();
    const QRect frame = window_->frameGeometry();
    const QRect content = window_->geometry();
    const QMargins margins(content.left() - frame.left(), content.top() - frame.top(),
                           frame.right() - content.right(), frame.bottom() - content.bottom());
    window_->setGeometry(savedFrame->marginsRemoved(margins));
}

void DetachedVideoManager::reattach() {
    if (!window_) return;
    window_->removeEventFilter(this);
    delete window_.data();
    Q_EMIT isDetachedChanged();
}

std::optional<QRect> DetachedVideoManager::windowFrame() const {
    if (!window_) return std::nullopt;
    return window_->frameGeometry();
}

bool DetachedVideoManager::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize) handleWindowFrameChange();
        else if (event->type() == QEvent::Close) handleWindowWillClose();
    }
    return QObject::eventFilter(watched, event);
}

void DetachedVideoManager::handleWindowFrameChange() {
    if (onFrameChanged) onFrameChanged(window_->frameGeometry());
}

void DetachedVideoManager::handleWindowWillClose() {
    window_->removeEventFilter(this);
    window_->deleteLater();
    window_.clear();
    Q_EMIT isDetachedChanged();
}

} // namespace FramewrightPlayer
