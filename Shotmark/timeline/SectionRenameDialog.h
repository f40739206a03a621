#pragma once

#include <QDialog>

class QLineEdit;

namespace Shotmark {

// Asks for a section's new title: a text field that starts with the current title, OK (also the
// Return key) and Cancel.
class SectionRenameDialog final : public QDialog {
public:
    SectionRenameDialog(const QString& title, QWidget* parent);

    QString text() const;

private:
    QLineEdit* field_;
};

} // namespace Shotmark
