#pragma once

#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>

class QLabel;

namespace Shotmark {

// The statistics at the end of a card's header: duration, reading speed and character count, with a
// dot between two. A card too narrow for all of them shows those that fit whole, from the first,
// rather than cutting their texts; its size hint is the width that shows all of them.
class CardStatisticsRow final : public QWidget {
public:
    explicit CardStatisticsRow(QWidget* parent = nullptr);

    QLabel* duration() const { return runs_[0]; }
    QLabel* cps() const { return runs_[2]; }
    QLabel* count() const { return runs_[4]; }

    // After the texts or fonts changed.
    void refit();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static const std::array<QString, 3>& usualValues();
    static int heavyTextWidth(const QLabel* run, const QString& text);
    int runWidth(std::size_t index) const;
    void layOutRuns();
    void place(QLabel* run, int left, int extent, bool shown);

    std::array<QLabel*, 5> runs_{};
};

} // namespace Shotmark
