#include "Shotmark/list/TimecodeField.h"

#include "Shotmark/list/CardToneColor.h"

#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/NinePatch.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/TimecodeFormatter.h"
#include "FramewrightCore/Typography.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

constexpr double fieldRadius = 5;
// How far in from the field's edges its rounded corners reach.
constexpr int fieldCorner = 6;

// The text field's width in the design; a larger text widens it.
constexpr int leastEditorWidth = 86;
// What a line edit keeps around its text: its margin on each side and the cursor after the text.
constexpr int lineEditSideMargin = 2;
constexpr int cursorWidth = 1;

QString formatted(double seconds) {
    return QString::fromStdString(FramewrightCore::TimecodeFormatter::srtTimestamp(seconds));
}

// The longest time the field shows in its font: the timecode form with every digit as wide as the
// widest one, should the font not be monospaced after all.
double widestTimeWidth(const QFontMetricsF& metrics) {
    QChar widest = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widest))
            widest = QChar(digit);
    return metrics.horizontalAdvance(formatted(0).replace(u'0', widest));
}

} // namespace

TimecodeField::TimecodeField(const QString& title, QWidget* parent)
    : QWidget(parent), editor_(new QLineEdit(this)), playheadButton_(new QToolButton(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->setSpacing(2);
    editor_->setPlaceholderText(title);
    editor_->setFrame(false);
    editor_->setFont(TypeScale::monospacedFont(FramewrightCore::Typography::size11()));
    editor_->setFixedWidth(editorWidth());
    editor_->setAttribute(Qt::WA_MacShowFocusRect, false);
    auto transparent = editor_->palette();
    transparent.setColor(QPalette::Base, Qt::transparent);
    editor_->setPalette(transparent);
    playheadButton_->setAutoRaise(true);
    playheadButton_->setCursor(Qt::PointingHandCursor);
    const auto size9 = FramewrightCore::Typography::size9();
    playheadButton_->setIcon(
        SymbolRegistry::icon(QStringLiteral("scope"), size9, CardToneColor::secondary(palette())));
    playheadButton_->setIconSize(QSize(static_cast<int>(size9) + 2, static_cast<int>(size9) + 2));
    playheadButton_->setToolTip(localized("subtitle.setToPlayhead"));
    playheadButton_->setAccessibleName(localized("subtitle.setToPlayhead"));
    layout->addWidget(editor_);
    layout->addWidget(playheadButton_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(editor_, &QLineEdit::returnPressed, this, &TimecodeField::commit);
    connect(playheadButton_, &QToolButton::clicked, this, [this] {
        if (onSetToPlayhead_) onSetToPlayhead_();
        showStoredTime();
    });
}

// Room for the longest time or the title in the field's font, and for what the line edit keeps
// around its text, so that no time is ever scrolled or cut, at any text size.
int TimecodeField::editorWidth() const {
    const QFontMetricsF metrics(editor_->font(), editor_);
    const double text =
        std::max(widestTimeWidth(metrics), metrics.horizontalAdvance(editor_->placeholderText()));
    const QMargins margins = editor_->textMargins();
    const int around = cursorWidth + 2 * lineEditSideMargin + margins.left() + margins.right();
    return std::max(leastEditorWidth, static_cast<int>(std::ceil(text)) + around);
}

void TimecodeField::setTime(double seconds) {
    const bool changed = !storedTime_ || *storedTime_ != seconds;
    storedTime_ = seconds;
    if (changed) editor_->setText(formatted(seconds));
}

void TimecodeField::showStoredTime() {
    if (storedTime_) editor_->setText(formatted(*storedTime_));
}

bool TimecodeField::hasUnappliedText() const {
    return storedTime_ && editor_->text() != formatted(*storedTime_) &&
           FramewrightCore::TimecodeFormatter::parse(editor_->text().toStdString()) != storedTime_;
}

void TimecodeField::commit() {
    const auto typed = FramewrightCore::TimecodeFormatter::parse(editor_->text().toStdString());
    if (!typed) {
        showStoredTime();
        return;
    }
    if (onCommit_) onCommit_(*typed);
}

void TimecodeField::setInvalid(bool invalid) {
    if (invalid == invalid_) return;
    invalid_ = invalid;
    update();
}

void TimecodeField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QColor outline = invalid_
                               ? ColorPalette::red()
                               : CardToneColor::withOpacity(CardToneColor::secondary(palette()), 0.28 / 0.6);
    const QColor fill =
        invalid_ ? CardToneColor::withOpacity(ColorPalette::red(), 0.04) : QColor(Qt::transparent);
    const QString key = QStringLiteral("timecode:%1:%2").arg(outline.rgba()).arg(fill.rgba());
    NinePatch::draw(painter, rect(), fieldCorner, key, [&](QPainter& picture, const QRectF& area) {
        picture.setPen(QPen(outline, 1));
        picture.setBrush(fill);
        picture.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), fieldRadius, fieldRadius);
    });
}

} // namespace Shotmark

#include "moc_TimecodeField.cpp"
