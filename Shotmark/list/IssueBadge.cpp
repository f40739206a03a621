/*
 * Draws and sizes a small badge from an optional validation and fills a popover with a row per
 * issue. setValidation stores the value and the rest is derived from it on demand: faceText feeds
 * the width in sizeHint, paintEvent draws the same parts by hand, and fillPopover builds the rows.
 * A missing validation and one with no issues are treated alike, as a disabled green OK. A click
 * on a row's dismiss button passes the issue's key to onDismiss_ and then closes the popover.
 */
#include "Shotmark/list/IssueBadge.h"

#include "Shotmark/list/CardToneColor.h"
#include "Shotmark/list/EntryCardRules.h"

#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace Shotmark {

namespace {

namespace Type = FramewrightCore::Typography;

// A true result also means the optional holds a value, so callers may dereference the validation
// after it.
bool hasIssues(const std::optional<ATAAValidation>& validation) {
    return validation && !validation->issues().empty();
}

QString count(std::size_t n) {
    return localized("%lld", {std::to_string(n)});
}

QColor timingColor(const ATAAValidation& validation) {
    return validation.timingLevel() == ATAAIssue::Level::error ? ColorPalette::red() : ColorPalette::orange();
}

// The row belongs to `parent`, and its labels and button belong to the row. `dismiss` is copied
// into the click handler, so the reference need not outlive this call.
QWidget* issueRow(const ATAAIssue& issue, const std::function<void(const std::string&)>& dismiss,
                  QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(12, 6, 12, 6);
    line->setSpacing(8);
    auto* icon = new QLabel(row);
    icon->setFixedWidth(14);
    icon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // Timing issues get a symbol in red or orange. An issue of another kind gets the letter T in
    // magenta or violet, the same letter that stands before the text count on the badge.
    if (issue.kind == ATAAIssue::Kind::timing) {
        const bool error = issue.level == ATAAIssue::Level::error;
        icon->setPixmap(SymbolRegistry::pixmap(
            error ? QStringLiteral("xmark.circle.fill") : QStringLiteral("exclamationmark.triangle.fill"),
            Type::size10(), error ? ColorPalette::red() : ColorPalette::orange()));
    } else {
        icon->setText(QStringLiteral("T"));
        icon->setFont(TypeScale::font(Type::size9(), QFont::Black));
        auto colors = icon->palette();
        colors.setColor(QPalette::WindowText, issue.level == ATAAIssue::Level::error
                                                  ? ColorPalette::magenta()
                                                  : ColorPalette::violet());
        icon->setPalette(colors);
    }
    auto* message = new QLabel(QString::fromStdString(issue.message), row);
    message->setWordWrap(true);
    message->setFont(TypeScale::font(Type::size11()));
    line->addWidget(icon, 0, Qt::AlignTop);
    line->addWidget(message, 1);
    if (issue.key) {
        auto* button = new QPushButton(localized("subtitle.dismiss"), row);
        button->setObjectName(QStringLiteral("dismissIssueButton"));
        button->setAccessibleName(localized("subtitle.dismiss"));
        button->setFlat(true);
        button->setFont(TypeScale::font(Type::size10()));
        // The key is captured by value, so a later click does not depend on `issue` still
        // existing. With the row as context, the connection ends when the row is destroyed.
        QObject::connect(button, &QPushButton::clicked, row, [dismiss, key = *issue.key] { dismiss(key); });
        line->addWidget(button, 0, Qt::AlignTop);
    }
    return row;
}

} // namespace

IssueBadge::IssueBadge(QWidget* parent) : PopoverButton(parent) {
    setObjectName(QStringLiteral("issueBadge"));
    setAccessibleName(localized("ataa.checks"));
    setAutoRaise(true);
    setFont(TypeScale::font(Type::size9(), QFont::Medium));
    // No validation is held yet; setValidation enables the badge once there is an issue to list.
    setEnabled(false);
}

void IssueBadge::setValidation(const std::optional<ATAAValidation>& validation) {
    if (validation == validation_) return;
    validation_ = validation;
    // The OK badge is not clickable.
    setEnabled(hasIssues(validation_));
    setCursor(hasIssues(validation_) ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // The width in sizeHint depends on the counts, so the layout has to ask for it again. The
    // repaint is requested separately because a change of level can alter the colour and leave the
    // size as it was.
    updateGeometry();
    update();
}

QColor IssueBadge::badgeColor() const {
    if (!hasIssues(validation_)) return ColorPalette::green();
    return CardToneColor::color(EntryCardRules::issueTone(validation_).value_or(CardTone::green), palette());
}

// Used for measuring, not for drawing: paintEvent puts a symbol where this text has "!". Two
// timing issues and one text issue give "!2  T1"; a kind without issues leaves no part and no
// separator.
QString IssueBadge::faceText() const {
    if (!hasIssues(validation_)) return localized("OK");
    QStringList parts;
    if (const auto timing = validation_->timingIssues(); !timing.empty())
        parts << QStringLiteral("!") + count(timing.size());
    if (const auto text = validation_->textIssues(); !text.empty())
        parts << QStringLiteral("T") + count(text.size());
    return parts.join(QStringLiteral("  "));
}

QSize IssueBadge::sizeHint() const {
    const QFontMetrics metrics(font());
    // The 26 extra units make room for what the text width leaves out: the inset, the icon and the
    // gaps that paintEvent adds as it moves x. Change the two together.
    return {metrics.horizontalAdvance(faceText()) + 26, metrics.height() + 6};
}

void IssueBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor tone = badgeColor();
    // A stroke is centred on its path, so the half-unit inset at the sides keeps the outline
    // inside the widget.
    const QRectF box = QRectF(rect()).adjusted(0.5, 1.5, -0.5, -1.5);
    painter.setPen(hasIssues(validation_) ? QPen(CardToneColor::withOpacity(tone, 0.3), 0.5) : Qt::NoPen);
    painter.setBrush(CardToneColor::withOpacity(tone, 0.1));
    painter.drawRoundedRect(box, 4, 4);
    painter.setFont(font());
    // Both lambdas below draw at x and then move it on, so the order of their calls is the order
    // from left to right.
    double x = box.left() + 5;
    const double iconSize = Type::size8() + 2;
    const auto drawIcon = [&](const QString& symbol, const QColor& color) {
        SymbolRegistry::paint(painter, QRectF(x, box.center().y() - iconSize / 2, iconSize, iconSize), symbol,
                              color);
        x += iconSize + 2;
    };
    const auto drawText = [&](const QString& text, const QColor& color) {
        painter.setPen(color);
        const double width = painter.fontMetrics().horizontalAdvance(text);
        painter.drawText(QRectF(x, box.top(), width + 1, box.height()), Qt::AlignVCenter, text);
        x += width + 4;
    };
    if (!hasIssues(validation_)) {
        drawIcon(QStringLiteral("checkmark.circle"), tone);
        drawText(localized("OK"), tone);
        return;
    }
    if (const auto timing = validation_->timingIssues(); !timing.empty()) {
        const auto color = timingColor(*validation_);
        drawIcon(validation_->timingLevel() == ATAAIssue::Level::error
                     ? QStringLiteral("xmark.circle")
                     : QStringLiteral("exclamationmark.triangle"),
                 color);
        drawText(count(timing.size()), color);
    }
    // If there were no timing issues, x has not moved and this part starts at the left inset.
    if (const auto text = validation_->textIssues(); !text.empty()) {
        drawText(QStringLiteral("T") + count(text.size()), ColorPalette::violet());
    }
}

void IssueBadge::fillPopover(QFrame& popover) {
    popover.setObjectName(QStringLiteral("issuesPopover"));
    popover.setFixedWidth(340);
    auto* column = new QVBoxLayout(&popover);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QLabel(localized("ataa.checks"), &popover);
    header->setFont(TypeScale::font(Type::size11(), QFont::DemiBold));
    header->setContentsMargins(12, 10, 12, 6);
    column->addWidget(header);
    auto* divider = new QFrame(&popover);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    auto* scroller = new QScrollArea(&popover);
    // The list takes the width of the scroll area, which lets long messages wrap; past the maximum
    // height the rows scroll.
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setMaximumHeight(280);
    auto* list = new QWidget(scroller);
    auto* rows = new QVBoxLayout(list);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // The key is held by the handler of a button inside the popover, so it is handed on before the
    // popover is closed.
    const auto dismiss = [this](const std::string& key) {
        if (onDismiss_) onDismiss_(key);
        closePopover();
    };
    if (validation_) {
        const auto& issues = validation_->issues();
        for (std::size_t i = 0; i < issues.size(); ++i) {
            rows->addWidget(issueRow(issues[i], dismiss, list));
            // Dividers go between rows and not after the last: three issues get two dividers.
            if (i + 1 < issues.size()) {
                auto* line = new QFrame(list);
                line->setFrameShape(QFrame::HLine);
                // 34 is the row's left margin of 12, the icon's 14 and the spacing of 8 from
                // issueRow, so the divider starts under the message text. Changing one of those
                // means changing this.
                line->setContentsMargins(34, 0, 0, 0);
                rows->addWidget(line);
            }
        }
    }
    // The rows' layout must be set on the list before this call, or the list would not show. The
    // scroll area takes ownership of the list.
    scroller->setWidget(list);
    column->addWidget(scroller);
}

} // namespace Shotmark
