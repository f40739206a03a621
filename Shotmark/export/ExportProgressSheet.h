#pragma once

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace Shotmark {

// The sheet a movie or overlay export shows over its window: the running export with its progress
// and a cancel button, then its completion or its error, each with a button that closes the sheet.
// It reads the export's state every 0.15 s and changes nothing itself.
class ExportProgressSheet final : public QDialog {
    Q_OBJECT
public:
    struct State {
        double progress = 0; // 0 to 1
        bool isExporting = false;
        std::optional<std::string> error; // in the user's words, shown as it stands
        bool operator==(const State&) const = default;
    };
    enum class Face { running, completed, failed };
    struct Actions {
        std::function<State()> state;
        std::function<void()> onCancel; // the cancel button
        std::function<void()> onDone;   // the OK and close buttons
    };

    static constexpr int pollMilliseconds = 150;
    static constexpr int width = 340;

    explicit ExportProgressSheet(Actions actions, QWidget* parent = nullptr);

    // An error wins over the rest; then a running export; otherwise it is complete.
    static Face faceOf(const State& state);
    // The whole percent reached, dropping the fraction: 0.999 is 99.
    static QString percentText(double progress);

    Face face() const { return face_; }
    // Reads the export's state and shows it.
    void refresh();

protected:
    // Escape does what the button does: it cancels a running export and closes a finished sheet.
    void reject() override;

private:
    void present(Face face, const State& state);
    // Cancel while the export runs, OK or close once it has ended.
    void pressButton();

    Actions actions_;
    Face face_ = Face::running;
    QLabel* symbol_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* error_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QLabel* percent_ = nullptr;
    QPushButton* button_ = nullptr;
    QTimer* poll_ = nullptr;
};

} // namespace Shotmark
