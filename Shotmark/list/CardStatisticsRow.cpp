#include "Shotmark/list/CardStatisticsRow.h"

#include "Shotmark/list/CardToneColor.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace Shotmark {

namespace {

namespace Type = FramewrightCore::Typography;

constexpr int spacing = 6;

QLabel* makeStatistic(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAccessibleName(localized("accessibility.statistics"));
    label->setFont(TypeScale::monospacedFont(Type::size10()));
    return label;
}

QLabel* makeDot(QWidget* parent) {
    auto* dot = new QLabel(localized("\u00b7"), parent);
    auto colors = dot->palette();
    colors.setColor(QPalette::WindowText,
                    CardToneColor::withOpacity(colors.color(QPalette::WindowText), 0.3));
    dot->setPalette(colors);
    return dot;
}

} // namespace

CardStatisticsRow::CardStatisticsRow(QWidget* parent) : QWidget(parent) {
    runs_ = {makeStatistic(QStringLiteral("durationLabel"), this), makeDot(this),
             makeStatistic(QStringLiteral("cpsLabel"), this), makeDot(this),
             makeStatistic(QStringLiteral("characterCountLabel"), this)};
}

// A statistic takes the width of its text in the heavier weight it has when out of the norm, so that
// a warning does not move the others.
int CardStatisticsRow::runWidth(std::size_t index) const {
    const QLabel* run = runs_[index];
    if (index % 2 == 1) return run->sizeHint().width();
    return std::max(run->sizeHint().width(), heavyTextWidth(run, run->text()));
}

int CardStatisticsRow::heavyTextWidth(const QLabel* run, const QString& text) {
    QFont heavy = run->font();
    heavy.setWeight(QFont::DemiBold);
    return QFontMetrics(heavy).boundingRect(QRect(), Qt::AlignLeft | Qt::TextExpandTabs, text).width();
}

const std::array<QString, 3>& CardStatisticsRow::usualValues() {
    static const std::array<QString, 3> values{QStringLiteral("0.00s"), QStringLiteral("00.0 c/s"),
                                               localized("%lld car.", {"00"})};
    return values;
}

// Room for values of the usual length, so that the list's width does not depend on the subtitle it
// measured last.
QSize CardStatisticsRow::sizeHint() const {
    int width = 0;
    int height = 0;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const int usual = i % 2 == 0 ? heavyTextWidth(runs_[i], usualValues()[i / 2]) : 0;
        width += (i > 0 ? spacing : 0) + std::max(runWidth(i), usual);
        height = std::max(height, runs_[i]->sizeHint().height());
    }
    return {width, height};
}

// The first to give way in a narrow header, so that the IN and OUT times stay whole.
QSize CardStatisticsRow::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void CardStatisticsRow::resizeEvent(QResizeEvent*) {
    layOutRuns();
}

void CardStatisticsRow::refit() {
    updateGeometry();
    layOutRuns();
}

// Statistics are shown in order while they fit whole; a dot only with the statistic after it.
void CardStatisticsRow::layOutRuns() {
    int x = 0;
    bool fits = true;
    for (std::size_t i = 0; i < runs_.size(); i += 2) {
        const int dotWidth = i > 0 ? runWidth(i - 1) : 0;
        const int statisticWidth = runWidth(i);
        const int dotLeft = x + spacing;
        const int left = i > 0 ? dotLeft + dotWidth + spacing : 0;
        const int right = left + statisticWidth;
        fits = fits && right <= width();
        if (i > 0) place(runs_[i - 1], dotLeft, dotWidth, fits);
        place(runs_[i], left, statisticWidth, fits);
        if (fits) x = right;
    }
}

void CardStatisticsRow::place(QLabel* run, int left, int extent, bool shown) {
    run->setVisible(shown);
    if (!shown) return;
    const int runHeight = run->sizeHint().height();
    run->setGeometry(left, (height() - runHeight) / 2, extent, runHeight);
}

} // namespace Shotmark
