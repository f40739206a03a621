#include "Shotmark/ai/AIReviewFilterBar.h"

#include "Shotmark/ai/AIReviewTypeColor.h"
#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"

#include <QHBoxLayout>
#include <QToolButton>

namespace Shotmark {

namespace {

QString rgba(const QColor& color, double opacity) {
    return withOpacity(color, opacity).name(QColor::HexArgb);
}

} // namespace

AIReviewFilterBar::AIReviewFilterBar(const std::vector<AIReviewState::TypeCount>& counts, std::size_t total,
                                     std::optional<IssueType> filter,
                                     std::function<void(std::optional<IssueType>)> choose, QWidget* parent)
    : QWidget(parent) {
    setObjectName("aiReviewFilterBar");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 4);
    row->setSpacing(4);
    QToolButton* all = addChip(localized("ai.review.all"), total, aiPurple(), !filter);
    connect(all, &QToolButton::clicked, this, [choose, filter] {
        if (filter) choose(std::nullopt);
    });
    for (const auto& [type, count] : counts) {
        QToolButton* chip = addChip(localized(std::string(displayNameKey(type))), count, aiReviewTypeColor(type),
                                    filter == type);
        connect(chip, &QToolButton::clicked, this, [choose, filter, type] {
            choose(filter == type ? std::nullopt : std::optional(type));
        });
    }
    row->addStretch(1);
}

QToolButton* AIReviewFilterBar::addChip(const QString& title, std::size_t count, const QColor& color,
                                        bool selected) {
    auto* chip = new QToolButton(this);
    chip->setObjectName("aiReviewFilterChip");
    chip->setText(localized("ai.review.filterChip %@ %lld", {title.toStdString(), std::to_string(count)}));
    chip->setAccessibleName(chip->text());
    chip->setCheckable(true);
    chip->setChecked(selected);
    chip->setFocusPolicy(Qt::StrongFocus);
    chip->setFont(TypeScale::font(FramewrightCore::Typography::size10(), QFont::DemiBold));
    const QColor secondary = palette().color(QPalette::PlaceholderText);
    chip->setStyleSheet(QStringLiteral("QToolButton { padding: 4px 8px; border-radius: 9px; color: %1;"
                                       " background-color: %2; border: 1px solid %3; }"
                                       " QToolButton:focus { border: 2px solid palette(highlight); }")
                            .arg(selected ? color.name() : secondary.name(), selected ? rgba(color, 0.15) : "transparent",
                                 selected ? rgba(color, 0.4) : rgba(secondary, 0.2)));
    layout()->addWidget(chip);
    chips_.push_back(chip);
    return chip;
}

} // namespace Shotmark
