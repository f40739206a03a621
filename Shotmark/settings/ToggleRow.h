#pragma once

#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;

namespace Shotmark {

class SwitchButton;

// A row of a label and a switch on the right, with an optional description under the label and
// optional widgets (badges) before the switch. The switch shows what `read` says and calls `write`
// with the new state; the row holds no state of its own.
class ToggleRow final : public QWidget {
    Q_OBJECT
public:
    ToggleRow(const QString& label, std::function<bool()> read, std::function<void(bool)> write,
              QWidget* parent = nullptr);

    void setDescription(const QString& text);
    void setHelp(const QString& text);
    void addAccessory(QWidget* accessory);
    // Shows the value `read` gives now.
    void refresh();
    SwitchButton* switchButton() const { return switch_; }

private:
    std::function<bool()> read_;
    std::function<void(bool)> write_;
    QLabel* label_ = nullptr;
    QLabel* description_ = nullptr;
    SwitchButton* switch_ = nullptr;
    QHBoxLayout* line_ = nullptr;
};

} // namespace Shotmark
