#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace Shotmark {

// The end of the project media panel: how many media files lie outside the project, and the button
// that gathers them into one folder, which turns into a spinner while it runs.
class ConsolidationSection final : public QWidget {
    Q_OBJECT
public:
    explicit ConsolidationSection(std::function<void()> consolidateAll, QWidget* parent = nullptr);

    void present(std::int64_t externalFiles, bool isConsolidating);

private:
    std::function<void()> consolidateAll_;
    QLabel* count_;
    QPushButton* button_;
    QProgressBar* spinner_;
};

} // namespace Shotmark
