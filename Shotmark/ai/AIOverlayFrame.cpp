/*
 * Draws a dimmed layer over the parent widget with a centred card, and turns keys and backdrop
 * clicks into the subclass's actions. A subclass fills the card through clearCard, addSection,
 * addDivider and addToCard, then calls contentChanged so that the card is measured and placed
 * again. The parent's resizes arrive through an event filter and lead to the same placement. After
 * disappear the frame deletes itself, so its owner must not keep using the pointer.
 */
#include "Shotmark/ai/AIOverlayFrame.h"

#include "Shotmark/look/Divider.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace Shotmark {

namespace {

constexpr double backdropOpacity = 0.4;
constexpr double shadowOpacity = 0.3;
constexpr int shadowRadius = 20;
constexpr int shadowDrop = 5;
constexpr int cardRadius = 12;
constexpr int fadeMilliseconds = 150;
// Qt draws a fully opaque opacity effect straight onto the window, where the card's own shadow
// effect then cannot paint and is lost: a fading overlay stays just below full opacity.
constexpr double fadingOpacityCeiling = 0.999;

} // namespace

AIOverlayFrame::AIOverlayFrame(int cardWidth, QWidget* parent)
    : QWidget(parent), card_(new QWidget(this)), column_(new QVBoxLayout(card_)) {
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::StrongFocus);
    // The window's key monitor leaves keys inside this view to it.
    setProperty("takesKeys", true);
    card_->setObjectName("aiOverlayCard");
    card_->setFixedWidth(cardWidth);
    // A plain QWidget paints a style sheet background only with this attribute.
    card_->setAttribute(Qt::WA_StyledBackground);
    card_->setStyleSheet(
        QStringLiteral("#aiOverlayCard { background-color: palette(window); border-radius: %1px; }").arg(cardRadius));
    auto* shadow = new QGraphicsDropShadowEffect(card_);
    shadow->setColor(QColor(0, 0, 0, static_cast<int>(255 * shadowOpacity)));
    shadow->setBlurRadius(shadowRadius);
    shadow->setOffset(0, shadowDrop);
    card_->setGraphicsEffect(shadow);
    if (parent != nullptr) {
        // Qt tells a child nothing of its parent's new size, so the frame watches the parent's
        // events.
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
}

void AIOverlayFrame::appear() {
    show();
    fade(0, 1, [] {});
}

void AIOverlayFrame::disappear() {
    // Set before the fade, so a second click cannot trigger an action on an overlay that is
    // already leaving.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (QWidget* focus = QApplication::focusWidget(); focus == this || isAncestorOf(focus)) focus->clearFocus();
    setFocusPolicy(Qt::NoFocus);
    fade(1, 0, [this] { deleteLater(); });
}

// The ceiling applies to both ends: appearing runs from 0 to 0.999, disappearing from 0.999 to 0.
// The uncapped target is what tells at the end whether the overlay is to stay.
void AIOverlayFrame::fade(double from, double to, std::function<void()> done) {
    from = std::min(from, fadingOpacityCeiling);
    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(from);
    setGraphicsEffect(effect);
    auto* animation = new QPropertyAnimation(effect, "opacity", this);
    animation->setDuration(fadeMilliseconds);
    animation->setStartValue(from);
    animation->setEndValue(std::min(to, fadingOpacityCeiling));
    connect(animation, &QPropertyAnimation::finished, this, [this, to, done = std::move(done)] {
        // Removing the effect takes the overlay from 0.999 to fully opaque and lets the card's
        // shadow paint without an effect around it.
        if (to >= 1) setGraphicsEffect(nullptr);
        done();
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void AIOverlayFrame::clearCard() {
    // takeAt hands over the layout item but not its widget, so each is disposed of separately. The
    // widget is hidden at once because it lives on until the event loop deletes it, and would
    // otherwise show beneath the new content.
    while (QLayoutItem* item = column_->takeAt(0)) {
        if (QWidget* old = item->widget()) {
            old->hide();
            old->deleteLater();
        }
        delete item;
    }
}

void AIOverlayFrame::addSection(QWidget* content, int top, int bottom) {
    auto* holder = new QWidget(card_);
    auto* inset = new QVBoxLayout(holder);
    inset->setContentsMargins(sideInset, top, sideInset, bottom);
    inset->addWidget(content);
    column_->addWidget(holder);
}

void AIOverlayFrame::addDivider() {
    column_->addWidget(Divider::line(card_));
}

void AIOverlayFrame::addToCard(QWidget* widget) {
    column_->addWidget(widget);
}

void AIOverlayFrame::contentChanged(QWidget* focus) {
    // Placed at once with the height known now, then again when the layout has settled.
    placeCard();
    // The card's layout settles its new height on the next pass of the event loop.
    QTimer::singleShot(0, this, [this] { placeCard(); });
    // A hidden frame takes no focus here; showEvent does that when it appears.
    if (!isVisible()) return;
    if (focus != nullptr)
        focus->setFocus(Qt::OtherFocusReason);
    else
        setFocus(Qt::OtherFocusReason);
}

void AIOverlayFrame::placeCard() {
    // Wrapped lines make the card's height depend on its fixed width.
    const int wanted = card_->heightForWidth(card_->width());
    // heightForWidth gives -1 when the height does not depend on the width, and then the size hint
    // decides.
    const QSize size(card_->width(), wanted > 0 ? wanted : card_->sizeHint().height());
    card_->resize(size);
    // A card taller than the frame is pinned to the top: 600 in a frame of 400 would start at
    // -100, so 0 is used and its head stays visible.
    card_->move((width() - size.width()) / 2, std::max(0, (height() - size.height()) / 2));
}

void AIOverlayFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, static_cast<int>(255 * backdropOpacity)));
}

void AIOverlayFrame::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        defaultAction();
        return;
    case Qt::Key_Escape:
        cancelAction();
        return;
    default:
        // Nothing behind the overlay takes keys while it is shown.
        event->accept();
    }
}

void AIOverlayFrame::mousePressEvent(QMouseEvent* event) {
    // Presses that the card's children ignore also arrive here, so the card's area has to be ruled
    // out.
    if (event->button() == Qt::LeftButton && !card_->geometry().contains(event->position().toPoint()))
        backdropAction();
}

void AIOverlayFrame::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    raise();
    placeCard();
    // Focus that the subclass has already put on a child is left there.
    if (!isAncestorOf(QApplication::focusWidget())) setFocus(Qt::OtherFocusReason);
}

bool AIOverlayFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        placeCard();
    }
    // The resize is only observed; the parent still gets it.
    return QWidget::eventFilter(watched, event);
}

} // namespace Shotmark
