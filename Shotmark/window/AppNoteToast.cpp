/*
 * Shows the notifier's current note as a small card with a title, an optional message, an action
 * button, paging and a close button. The widgets are made once; each change in the notifier then
 * leads to refresh(), which fills them again, resizes the card and shows it, or hides it when
 * there is no note. Paging and running an action go back to the notifier, while closing goes to
 * the callback given at construction. A progress note also runs a ticker that rewrites its elapsed
 * time about once a second.
 */
#include "Shotmark/window/AppNoteToast.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/window/NoteKindIndicator.h"
#include "Shotmark/window/NoteText.h"

#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace Typography = FramewrightCore::Typography;

namespace {

constexpr int cardWidth = 300;
constexpr double cornerRadius = 10.0;
// In whole seconds; the warning look starts at 45 itself.
constexpr long long elapsedWarningSeconds = 45;

QToolButton* plainButton(const QString& text, double size, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setAutoRaise(true);
    button->setFont(TypeScale::font(size, QFont::Bold));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

} // namespace

AppNoteToast::AppNoteToast(AppNotifier& notifier, std::function<void()> onDismiss, QWidget* parent)
    : QWidget(parent), notifier_(notifier), onDismiss_(std::move(onDismiss)),
      elapsedTicker_(notifier.scheduler()) {
    // build() comes first because refresh() writes to the widgets it creates. The refresh() at the
    // end picks up a note that was current before the connection was made.
    build();
    notifierConnection_ = notifier_.changed().connect([this] { refresh(); });
    refresh();
}

QColor AppNoteToast::kindColor(AppNote::Kind kind, const QPalette& palette) {
    switch (kind) {
    case AppNote::Kind::warning:
        return QColor(255, 149, 0);
    case AppNote::Kind::error:
        return QColor(255, 59, 48);
    // Information and progress share the palette's highlight colour, so they follow the theme,
    // while warnings and errors have fixed colours.
    case AppNote::Kind::info:
    case AppNote::Kind::progress:
        break;
    }
    return palette.color(QPalette::Highlight);
}

QSize AppNoteToast::sizeHint() const {
    // A wrapped label knows its height only for a width; the plain hint would cut its text.
    QSize hint = QWidget::sizeHint();
    // Measures the layout at the card's fixed width. If the plain hint is 60 high and the wrapped
    // texts need 84, the card gets 84; the larger height wins.
    if (layout()->hasHeightForWidth())
        hint.setHeight(std::max(hint.height(), layout()->heightForWidth(cardWidth)));
    return {cardWidth, hint.height()};
}

void AppNoteToast::build() {
    setFixedWidth(cardWidth);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(14, 10, 14, 10);
    row->setSpacing(10);

    indicator_ = new NoteKindIndicator(this);
    row->addWidget(indicator_, 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(4);
    title_ = new NoteText(this);
    title_->setFont(TypeScale::font(Typography::size12(), QFont::DemiBold));
    elapsed_ = new QLabel(this);
    elapsed_->setFont(TypeScale::font(Typography::size10()));
    // The title has the stretch, so it takes the width that the elapsed time leaves free.
    titleLine->addWidget(title_, 1, Qt::AlignBaseline);
    titleLine->addWidget(elapsed_, 0, Qt::AlignBaseline);
    column->addLayout(titleLine);

    message_ = new NoteText(this);
    message_->setFont(TypeScale::font(Typography::size11()));
    message_->setForegroundRole(QPalette::PlaceholderText);
    column->addWidget(message_);

    action_ = new QPushButton(this);
    action_->setFont(TypeScale::font(Typography::size10()));
    connect(action_, &QPushButton::clicked, this, &AppNoteToast::runAction);
    column->addSpacing(2);
    column->addWidget(action_, 0, Qt::AlignLeft);
    row->addLayout(column, 1);

    paging_ = new QWidget(this);
    auto* pagingRow = new QHBoxLayout(paging_);
    pagingRow->setContentsMargins(0, 0, 0, 0);
    pagingRow->setSpacing(2);
    previous_ = plainButton(QStringLiteral("⌃"), Typography::size9(), paging_);
    next_ = plainButton(QStringLiteral("⌄"), Typography::size9(), paging_);
    position_ = new QLabel(paging_);
    position_->setFont(TypeScale::monospacedFont(Typography::size9()));
    position_->setForegroundRole(QPalette::PlaceholderText);
    pagingRow->addWidget(previous_);
    pagingRow->addWidget(position_);
    pagingRow->addWidget(next_);
    // The paging buttons do not touch the card; it is filled again when the notifier's change
    // signal leads to refresh().
    connect(previous_, &QToolButton::clicked, this, [this] { notifier_.showPrevious(); });
    connect(next_, &QToolButton::clicked, this, [this] { notifier_.showNext(); });
    row->addWidget(paging_, 0, Qt::AlignVCenter);

    close_ = plainButton(QStringLiteral("✕"), Typography::size9(), this);
    close_->setObjectName(QStringLiteral("closeNote"));
    // Closing does not dismiss the note here; that is left to the callback. Without a callback the
    // click does nothing.
    connect(close_, &QToolButton::clicked, this, [this] {
        if (onDismiss_) onDismiss_();
    });
    row->addWidget(close_, 0, Qt::AlignTop);
    // The controls keep their size; the texts wrap in the room they leave.
    for (QWidget* control : {static_cast<QWidget*>(elapsed_), paging_, static_cast<QWidget*>(close_)})
        control->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);

    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setColor(QColor(0, 0, 0, 64));
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 4);
    // The widget takes ownership of the effect and can hold just one at a time.
    setGraphicsEffect(shadow);
}

void AppNoteToast::refresh() {
    const AppNote* note = notifier_.currentNote();
    if (note == nullptr) {
        // Stops a tick still pending from a progress note, as there is no longer anything to
        // count.
        elapsedTicker_.cancel();
        hide();
        // Sent on both paths, after the card has been hidden or resized, so a listener finds its
        // final size and visibility.
        Q_EMIT refreshed();
        return;
    }
    // Texts and visibility are settled before the layout is activated, because the card's height
    // depends on which rows are shown.
    showNote(*note);
    showPaging();
    // The inner layouts keep the heights they measured for the former note until they are activated:
    // sized on those, a longer note had its message laid over its title and cut.
    layout()->activate();
    adjustSize();
    show();
    raise();
    update();
    Q_EMIT refreshed();
}

void AppNoteToast::showNote(const AppNote& note) {
    // Kept in a member because paintEvent() draws the strip and the border with it later.
    kindColor_ = kindColor(note.kind, palette());
    indicator_->show(note.kind, kindColor_);
    title_->setText(QString::fromStdString(note.title));
    message_->setVisible(note.message.has_value());
    // A note without a message clears the text as well, so none is left from the former note.
    message_->setText(note.message ? QString::fromStdString(*note.message) : QString());
    action_->setVisible(static_cast<bool>(note.action));
    // A note can have an action without a label; the button then shows an arrow.
    action_->setText(note.actionLabel ? QString::fromStdString(*note.actionLabel) : QStringLiteral("→"));
    action_->setStyleSheet(QStringLiteral("color: %1;").arg(kindColor_.name()));
    elapsed_->setVisible(note.kind == AppNote::Kind::progress);
    if (note.kind == AppNote::Kind::progress) {
        refreshElapsed();
    } else {
        // The former note may have been a progress note with its ticker still running.
        elapsedTicker_.cancel();
    }
}

void AppNoteToast::showPaging() {
    const std::size_t count = notifier_.notes().size();
    paging_->setVisible(count >= 2);
    if (count < 2) return;
    // The index counts from 0, so the first of three notes reads 1/3.
    position_->setText(
        localized("%lld/%lld", {std::to_string(notifier_.currentIndex() + 1), std::to_string(count)}));
    previous_->setEnabled(notifier_.hasPrevious());
    next_->setEnabled(notifier_.hasNext());
    // Has to run after setEnabled(), as it reads the button's enabled state. Setting a new effect
    // makes Qt delete the button's former one, so they do not pile up over refreshes.
    auto dim = [](QWidget* button) {
        auto* effect = new QGraphicsOpacityEffect(button);
        effect->setOpacity(button->isEnabled() ? 1.0 : 0.3);
        button->setGraphicsEffect(effect);
    };
    dim(previous_);
    dim(next_);
}

// Each run writes the time and then schedules the next, so the ticking goes on by itself. It ends
// at the check below once the current note is gone or is not a progress note.
void AppNoteToast::refreshElapsed() {
    const AppNote* note = notifier_.currentNote();
    if (note == nullptr || note->kind != AppNote::Kind::progress) return;
    const double elapsed = notifier_.now() - note->postedAt;
    // Counts whole seconds only, so 44.9 shows as 44 and is not yet overdue. A clock that reads
    // earlier than the posting time gives 0.
    const auto seconds = static_cast<long long>(std::trunc(std::max(0.0, elapsed)));
    const bool overdue = seconds >= elapsedWarningSeconds;
    elapsed_->setText(localized(overdue ? "(%llds ⚠)" : "(%llds)", {std::to_string(seconds)}));
    QPalette colours = elapsed_->palette();
    colours.setColor(QPalette::WindowText, overdue ? kindColor(AppNote::Kind::warning, palette())
                                                   : palette().color(QPalette::PlaceholderText));
    elapsed_->setPalette(colours);
    // Redraw on the next whole second since posting.
    const double untilNextSecond = 1.0 - (elapsed - std::floor(elapsed));
    // After 12.3 seconds the next run is due in 0.7, which keeps the ticks from drifting away from
    // the posting time. The fallback to 1 covers a wait that rounds to 0, which would otherwise
    // run again at once.
    elapsedTicker_.start(untilNextSecond > 0 ? untilNextSecond : 1.0, [this] { refreshElapsed(); });
}

void AppNoteToast::runAction() {
    const AppNote* note = notifier_.currentNote();
    if (note == nullptr || !note->action) return;
    // The action may post notes of its own: dismiss the note whose button was pressed, not
    // whatever is current once the action has run.
    const AppNote::Id pressed = note->id;
    // The action is copied and the id taken beforehand, so the note pointer is not used after the
    // call, when the notifier's notes may have changed.
    const auto action = note->action;
    action();
    notifier_.dismiss(pressed);
}

void AppNoteToast::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Moved in by half of the 1-pixel border so that the outline is not cut at the widget's edge.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(card, cornerRadius, cornerRadius);
    QColor background = palette().color(QPalette::Window);
    background.setAlphaF(0.97f);
    painter.fillPath(shape, background);

    painter.save();
    // The clip gives the 3-pixel strip at the left the card's rounded corners.
    painter.setClipPath(shape);
    painter.fillRect(QRectF(card.left(), card.top(), 3, card.height()), kindColor_);
    // Removes the clip before the border is drawn; it would cut off the outer half of the line.
    painter.restore();

    QColor border = kindColor_;
    border.setAlphaF(0.3f);
    painter.setPen(QPen(border, 1));
    painter.drawPath(shape);
}

} // namespace Shotmark

#include "moc_AppNoteToast.cpp"
