#pragma once

#include <QWidget>

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace Shotmark {

// The line that renames a media file: the new name, OK (or Return) and Cancel.
class RenameEditor final : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(const std::string& text)> edited;
        std::function<void()> commit;
        std::function<void()> cancel;
    };

    RenameEditor(Actions actions, QWidget* parent = nullptr);

    // Sets the field's text when it differs, so typing keeps its place.
    void present(const std::string& text);
    // The field takes the keys, its whole text selected, so typing replaces the name.
    void takeFocus();
    QLineEdit* field() const { return field_; }

private:
    Actions actions_;
    QLineEdit* field_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace Shotmark
