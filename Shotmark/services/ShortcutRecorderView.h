#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>

namespace Shotmark {

// Takes the next key press while a shortcut is recorded: escape alone cancels, delete alone
// clears, any other key is recorded with its shift, control, option and command bits. No menu
// shortcut runs meanwhile; a modifier key alone records nothing.
class ShortcutRecorderView final : public QWidget {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void(std::uint16_t keyCode, std::uint32_t modifiers)> onRecord;
        std::function<void()> onClear;
        std::function<void()> onCancel;
    };

    explicit ShortcutRecorderView(Callbacks callbacks, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Callbacks callbacks_;
};

} // namespace Shotmark
