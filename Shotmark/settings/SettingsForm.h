#pragma once

#include <QScrollArea>

class QLabel;
class QVBoxLayout;

namespace Shotmark {

class SettingsSection;

// A grouped form: sections of rows on rounded panels, each with an optional header above and footer
// below, in a scrolling column at least 550 points wide.
class SettingsForm final : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int minimumFormWidth = 550;
    static constexpr int idealFormWidth = 650;

    explicit SettingsForm(QWidget* parent = nullptr);

    // Texts are already localised; an empty header or footer is left out.
    SettingsSection* addSection(const QString& header = {}, const QString& footer = {});
    // A widget outside any panel, such as the reset row at the end.
    void addLooseRow(QWidget* row);
    QSize sizeHint() const override;

private:
    QVBoxLayout* column_ = nullptr;
};

// One panel of the form; rows are separated by hairlines, hidden rows take no room.
class SettingsSection final : public QWidget {
    Q_OBJECT
public:
    SettingsSection(const QString& header, const QString& footer, QWidget* parent = nullptr);

    template <typename Row> Row* addRow(Row* row) {
        addRowWidget(row);
        return row;
    }
    // A row of a label on the left and a control on the right.
    QWidget* addLabelledRow(const QString& label, QWidget* control, const QString& help = {});

private:
    void addRowWidget(QWidget* row);

    QWidget* panel_ = nullptr;
    QVBoxLayout* rows_ = nullptr;
};

} // namespace Shotmark
