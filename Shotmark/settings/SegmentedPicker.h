#pragma once

#include <QWidget>

#include <optional>
#include <vector>

class QToolButton;

namespace Shotmark {

// A row of joined segments of which at most one is chosen; a stored value that matches no segment
// leaves none chosen. Emits `chosen` with the index the user picked.
class SegmentedPicker final : public QWidget {
    Q_OBJECT
public:
    SegmentedPicker(const QStringList& labels, const QString& accessibleName, QWidget* parent = nullptr);

    void setSelectedIndex(std::optional<int> index);
    std::optional<int> selectedIndex() const;
    QToolButton* segment(int index) const { return segments_.at(static_cast<std::size_t>(index)); }

Q_SIGNALS:
    void chosen(int index);

private:
    std::vector<QToolButton*> segments_;
};

} // namespace Shotmark
