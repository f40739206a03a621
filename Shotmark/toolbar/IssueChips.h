#pragma once

#include "Shotmark/commands/IssueNavFilter.h"
#include "Shotmark/toolbar/IssueCounts.h"

#include <QWidget>

#include <functional>

namespace Shotmark {

class FaceButton;
class FaceLabel;

// How many subtitles carry warnings, errors and text issues, each a chip that narrows the issue
// navigation to its kind (a second click widens it again), or a green "OK" when there is none.
class IssueChips final : public QWidget {
    Q_OBJECT
public:
    explicit IssueChips(std::function<void(IssueNavFilter)> setFilter, QWidget* parent = nullptr);

    void present(const IssueCounts& counts, IssueNavFilter filter);

    static QStringList symbolNames();
    FaceButton* warnings() const { return warnings_; }
    FaceButton* errors() const { return errors_; }
    FaceButton* text() const { return text_; }
    FaceLabel* allClear() const { return allClear_; }

private:
    FaceButton* addChip(const char* name, IssueNavFilter chipFilter);
    void presentChip(FaceButton* chip, const QString& mark, bool markIsLetter, std::int64_t count,
                     const QColor& color, const QColor& highlight, bool chosen, const QString& hover);

    std::function<void(IssueNavFilter)> setFilter_;
    IssueNavFilter filter_ = IssueNavFilter::all;
    FaceButton* warnings_ = nullptr;
    FaceButton* errors_ = nullptr;
    FaceButton* text_ = nullptr;
    FaceLabel* allClear_ = nullptr;
};

} // namespace Shotmark
