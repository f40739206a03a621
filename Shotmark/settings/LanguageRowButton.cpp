/*
 * Paints a language as a selectable row: a mark at the left, the name above the code, and at the
 * right either summary badges or a chip for metadata only. The fullySupported flag decides the
 * right side, the source of the name and the tooltips. Painting and tooltips both take their
 * positions from badgeRect(), so the area that reacts to the pointer matches what is drawn.
 */
#include "Shotmark/settings/LanguageRowButton.h"

#include "FramewrightCore/Typography.h"
#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace Shotmark {

namespace {

// The key serves both as the tooltip text's key and as the entry in summaryBadgeKeys().
struct SummaryBadge {
    const char* symbol;
    QColor colour;
    const char* key;
};

// Built on first use rather than at program start, then shared by all rows.
const std::vector<SummaryBadge>& summaryBadges() {
    static const std::vector<SummaryBadge> badges{
        {"checkmark", ColorPalette::green(), "profile.validationRules"},
        {"wand.and.stars", ColorPalette::blue(), "profile.autoCorrection"},
        {"brain.head.profile", ColorPalette::violet(), "profile.aiReview"},
    };
    return badges;
}

constexpr int badgeSize = 20;
constexpr int badgeSpacing = 4;

} // namespace

// The body reads language_, because the parameter has been moved from by then.
LanguageRowButton::LanguageRowButton(ProfileLanguage language, QWidget* parent)
    : QAbstractButton(parent), language_(std::move(language)) {
    setObjectName(QString::fromStdString("language." + language_.tag));
    setAccessibleName(displayName());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Fully supported languages show their stored name as it is; the others are looked up by nameKey
// in the localized texts.
QString LanguageRowButton::displayName() const {
    return language_.fullySupported ? QString::fromStdString(language_.name) : localized(language_.nameKey);
}

QStringList LanguageRowButton::summaryBadgeKeys(const ProfileLanguage& language) {
    QStringList keys;
    if (language.fullySupported)
        for (const auto& badge : summaryBadges())
            keys << QString::fromUtf8(badge.key);
    return keys;
}

// The mark is only painted, so the accessible description carries a check mark for it. Clicking
// does not change this state; the owner has to call this method.
void LanguageRowButton::setSelected(bool selected) {
    selected_ = selected;
    setAccessibleDescription(selected ? QStringLiteral("\u2713") : QString());
    update();
}

// The height fits the two text lines with 1 px between them, or a badge if that is taller, plus 4
// px: lines of 16 and 12 give 29, which exceeds 20, so 33.
QSize LanguageRowButton::sizeHint() const {
    const int name = QFontMetrics(TypeScale::font(FramewrightCore::Typography::size13())).height();
    const int code = QFontMetrics(TypeScale::monospacedFont(FramewrightCore::Typography::size10())).height();
    return {300, std::max(name + code + 1, badgeSize) + 4};
}

// Counts from the right edge, so the last badge ends 2 px before it. In a row 300 wide with three
// badges, index 2 starts at 278, index 1 at 254 and index 0 at 230. Meant for fully supported rows
// only, as the count is 0 for the others.
QRectF LanguageRowButton::badgeRect(int index) const {
    const int count = language_.fullySupported ? static_cast<int>(summaryBadges().size()) : 0;
    const double right = width() - 2 - (count - 1 - index) * (badgeSize + badgeSpacing);
    return {right - badgeSize, (height() - badgeSize) / 2.0, badgeSize, badgeSize};
}

void LanguageRowButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double markSize = FramewrightCore::Typography::size15();
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    QColor faint = secondary;
    faint.setAlphaF(0.3);
    const QPixmap mark = selected_ ? SymbolRegistry::pixmap("checkmark.circle.fill", markSize,
                                                            palette().color(QPalette::Highlight))
                                   : SymbolRegistry::pixmap("circle", markSize, faint);
    // Centres the mark in a column 20 px wide; the text starts at 30.
    painter.drawPixmap(QPointF((20 - markSize) / 2, (height() - markSize) / 2), mark);

    const QFont nameFont =
        TypeScale::font(FramewrightCore::Typography::size13(), selected_ ? QFont::DemiBold : QFont::Normal);
    const QFont codeFont = TypeScale::monospacedFont(FramewrightCore::Typography::size10());
    const double nameHeight = QFontMetricsF(nameFont).height();
    // Centres both lines as one block: with a height of 33 and lines of 16 and 12, the name starts
    // at 2 and the code at 19.
    const double top = (height() - nameHeight - 1 - QFontMetricsF(codeFont).height()) / 2;
    painter.setFont(nameFont);
    painter.setPen(palette().color(QPalette::WindowText));
    // The text ends 100 px before the right edge, which keeps it clear of the badges, whose
    // leftmost one starts 70 px before that edge.
    painter.drawText(QRectF(30, top, width() - 130, nameHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     displayName());
    painter.setFont(codeFont);
    QColor tertiary = secondary;
    tertiary.setAlphaF(0.6);
    painter.setPen(tertiary);
    painter.drawText(QRectF(30, top + nameHeight + 1, width() - 130, QFontMetricsF(codeFont).height()),
                     Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(language_.code));

    if (language_.fullySupported) {
        const auto& badges = summaryBadges();
        for (int i = 0; i < static_cast<int>(badges.size()); ++i) {
            const QRectF box = badgeRect(i);
            QColor fill = badges[static_cast<std::size_t>(i)].colour;
            fill.setAlphaF(0.1);
            painter.setPen(Qt::NoPen);
            painter.setBrush(fill);
            painter.drawRoundedRect(box, 4, 4);
            const double symbolSize = FramewrightCore::Typography::size10();
            painter.drawPixmap(box.center() - QPointF(symbolSize / 2, symbolSize / 2),
                               SymbolRegistry::pixmap(badges[static_cast<std::size_t>(i)].symbol, symbolSize,
                                                      badges[static_cast<std::size_t>(i)].colour));
        }
        // The chip below is for languages without full support, so the two never overlap.
        return;
    }
    const QFont chipFont = TypeScale::font(FramewrightCore::Typography::size9(), QFont::Medium);
    const QString chip = localized("profile.language.metadataOnly");
    const QSizeF text = QFontMetricsF(chipFont).size(0, chip);
    // The chip is sized from its translated text, with 6 px at each side and 2 px above and below,
    // and is anchored 2 px from the right edge. A text 60 px wide in a row of 300 gives a chip
    // from 226 to 298.
    const QRectF box(width() - 2 - text.width() - 12, (height() - text.height() - 4) / 2, text.width() + 12,
                     text.height() + 4);
    QColor fill = secondary;
    fill.setAlphaF(0.1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(box, 4, 4);
    painter.setFont(chipFont);
    painter.setPen(secondary);
    painter.drawText(box, Qt::AlignCenter, chip);
}

// One widget has several tooltips, so the badge under the pointer is looked up here; rows without
// badges keep the default handling.
bool LanguageRowButton::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && language_.fullySupported) {
        auto* help = static_cast<QHelpEvent*>(event);
        for (int i = 0; i < static_cast<int>(summaryBadges().size()); ++i) {
            if (badgeRect(i).contains(help->pos())) {
                QToolTip::showText(help->globalPos(),
                                   localized(summaryBadges()[static_cast<std::size_t>(i)].key), this);
                return true;
            }
        }
        // Outside the badges, including the 4 px gaps between them, an open tooltip is closed and
        // the event counts as handled.
        QToolTip::hideText();
        return true;
    }
    return QAbstractButton::event(event);
}

} // namespace Shotmark

#include "moc_LanguageRowButton.cpp"
