#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Shotmark {

class ToggleRow;
class UpdaterManager;

// The updates pane: automatic checks, the address of the release feed, a check on demand and the
// date of the last check.
class UpdateSettingsView final : public QWidget {
    Q_OBJECT
public:
    // `checkNow` runs a check the user asked for and tells the result.
    UpdateSettingsView(UpdaterManager& updater, std::function<void()> checkNow, QWidget* parent = nullptr);

    // Reads the updater's state again (check possible, last check).
    void refresh();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void storeFeedAddress();

    UpdaterManager& updater_;
    std::function<void()> checkNow_;
    ToggleRow* automaticChecks_ = nullptr;
    QLineEdit* feedAddress_ = nullptr;
    QLabel* feedError_ = nullptr;
    QPushButton* checkButton_ = nullptr;
    QWidget* lastCheckRow_ = nullptr;
    QLabel* lastCheck_ = nullptr;
};

} // namespace Shotmark
