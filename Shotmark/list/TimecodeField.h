#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QToolButton;

namespace Shotmark {

// The IN or OUT time of a card: a timecode text that is applied only by Return, and a button that
// sets the time to the playhead. Outlined in red while the time is inconsistent.
class TimecodeField : public QWidget {
    Q_OBJECT
public:
    // `title` ("IN" or "OUT") is the placeholder, shown as it stands.
    TimecodeField(const QString& title, QWidget* parent = nullptr);

    // Return with a readable time gives it here; an unreadable text shows the stored time again.
    void setOnCommit(std::function<void(double)> onCommit) { onCommit_ = std::move(onCommit); }
    void setOnSetToPlayhead(std::function<void()> onSet) { onSetToPlayhead_ = std::move(onSet); }

    // The stored time: the text follows it whenever it changes (and the first time it is shown).
    void setTime(double seconds);
    // Shows the stored time again, whatever was typed.
    void showStoredTime();
    void setInvalid(bool invalid);
    bool isInvalid() const { return invalid_; }
    // Typed text not applied yet (left without Return).
    bool hasUnappliedText() const;

    QLineEdit* editor() const { return editor_; }
    QToolButton* playheadButton() const { return playheadButton_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int editorWidth() const;
    void commit();

    QLineEdit* editor_;
    QToolButton* playheadButton_;
    std::function<void(double)> onCommit_;
    std::function<void()> onSetToPlayhead_;
    std::optional<double> storedTime_;
    bool invalid_ = false;
};

} // namespace Shotmark
