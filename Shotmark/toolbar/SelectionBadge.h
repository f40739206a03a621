#pragma once

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/norms/ATAAValidation.h"
#include "Shotmark/toolbar/SelectionSummary.h"

#include <QWidget>

#include <functional>

namespace Shotmark {

class FaceButton;
class FaceLabel;

// The toolbar's read-out of the selection: nothing when nothing is selected; for one subtitle a
// badge with its number and its text or its most serious issue, which goes to the subtitle when
// clicked; for several, their count, the range of their numbers and their characters.
class SelectionBadge final : public QWidget {
    Q_OBJECT
public:
    explicit SelectionBadge(std::function<void(const SubtitleEntry&)> goToSubtitle,
                            QWidget* parent = nullptr);

    // `validation` holds the issues of a single selected subtitle.
    void present(const SelectionSummary& selection, const ATAAValidation& validation);

    static QStringList symbolNames();
    FaceButton* single() const { return single_; }
    FaceLabel* summary() const { return summary_; }

private:
    void presentSummary(const SelectionSummary& figures);
    void presentSingle(const SubtitleEntry& entry, const ATAAValidation& validation);

    std::function<void(const SubtitleEntry&)> goToSubtitle_;
    FaceButton* single_ = nullptr;
    FaceLabel* summary_ = nullptr;
    SubtitleEntry shown_;
};

} // namespace Shotmark
