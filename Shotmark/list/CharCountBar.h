#pragma once

#include <QWidget>

#include <cstdint>

namespace Shotmark {

// The 60 × 3 gauge of a line row: filled from the left by count / maximum, accent within the norm,
// orange near it and red over it.
class CharCountBar : public QWidget {
    Q_OBJECT
public:
    explicit CharCountBar(QWidget* parent = nullptr);

    void setCounts(std::int64_t count, std::int64_t maximum);
    std::int64_t count() const { return count_; }
    QColor fillColor() const;
    double fillWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int64_t count_ = 0;
    std::int64_t maximum_ = 1;
};

} // namespace Shotmark
