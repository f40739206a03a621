#pragma once

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace Shotmark {

class ProfileEditor;

// The save-as sheet of the norms profile editor: a new name, or one saved profile to overwrite; a
// typed name and an overwrite choice never stand together.
class ProfileSaveSheet final : public QDialog {
    Q_OBJECT
public:
    ProfileSaveSheet(ProfileEditor& editor, QWidget* parent);

    QLineEdit* nameField() const { return name_; }
    QPushButton* saveButton() const { return save_; }
    const std::optional<std::string>& overwriteTarget() const { return overwriteTarget_; }
    void chooseOverwrite(const std::string& name);
    void save();

private:
    void refresh();

    ProfileEditor& editor_;
    QLineEdit* name_ = nullptr;
    QLabel* nameExists_ = nullptr;
    QPushButton* save_ = nullptr;
    std::vector<QToolButton*> overwriteRows_;
    std::optional<std::string> overwriteTarget_;
};

} // namespace Shotmark
