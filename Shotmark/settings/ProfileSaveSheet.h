#pragma once

#include <QDialog>

#include "Shotmark/settings/ProfileEditor.h"

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace Shotmark {

// The save-as sheet of the norms profile editor: a new name, or one saved profile to overwrite; a
// typed name and an overwrite choice never stand together. It keeps an editor of its own, bound to
// the same profile, so that it may outlive the view that opened it (a popover that went).
class ProfileSaveSheet final : public QDialog {
    Q_OBJECT
public:
    explicit ProfileSaveSheet(ProfileEditor editor, QWidget* parent = nullptr);

    QLineEdit* nameField() const { return name_; }
    QPushButton* saveButton() const { return save_; }
    const std::optional<std::string>& overwriteTarget() const { return overwriteTarget_; }
    void chooseOverwrite(const std::string& name);
    void save();

private:
    void refresh();

    ProfileEditor editor_;
    QLineEdit* name_ = nullptr;
    QLabel* nameExists_ = nullptr;
    QPushButton* save_ = nullptr;
    std::vector<QToolButton*> overwriteRows_;
    std::optional<std::string> overwriteTarget_;
};

} // namespace Shotmark
