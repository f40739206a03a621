#pragma once

#include "Shotmark/commands/IssueNavFilter.h"

#include <QWidget>

#include <cstdint>
#include <functional>

namespace Shotmark {

class FaceButton;

// The two chevrons that step to the previous and the next subtitle of the filtered issues; dimmed
// and disabled while the filter leaves none.
class IssueNavigationSegment final : public QWidget {
    Q_OBJECT
public:
    IssueNavigationSegment(std::function<void()> previous, std::function<void()> next,
                           QWidget* parent = nullptr);

    void present(IssueNavFilter filter, std::int64_t filteredCount);

    static QStringList symbolNames();
    FaceButton* previous() const { return previous_; }
    FaceButton* next() const { return next_; }

private:
    FaceButton* previous_ = nullptr;
    FaceButton* next_ = nullptr;
};

} // namespace Shotmark
