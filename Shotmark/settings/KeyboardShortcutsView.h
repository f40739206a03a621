#pragma once

#include "Shotmark/settings/ShortcutsPaneModel.h"

#include "Platform/Signal.h"

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QMessageBox;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace Shotmark {

class KeyBindingManager;

// The Shortcuts tab: every rebindable action by category (or by search), with its key caps; a
// click on the caps records a new shortcut, a clash asks before it takes the keys from the other
// action, and the footer returns every action to its default.
class KeyboardShortcutsView final : public QWidget {
    Q_OBJECT
public:
    explicit KeyboardShortcutsView(KeyBindingManager& manager, QWidget* parent = nullptr);

    static QStringList symbolNames();

    // The alert of the clash waiting for an answer, if any.
    QMessageBox* conflictAlert() const { return conflictAlert_; }

private:
    void rebuildRows();
    // After the current event: rows may be rebuilt from inside one of their own handlers.
    void rebuildLater();
    void addCategoryHeader(KeyBinding::Category category);
    void addRows(const std::vector<KeyBinding>& bindings);
    QWidget* makeRow(const KeyBinding& binding);
    QWidget* makeKeyCaps(const KeyBinding& binding);
    QWidget* makeRecordingCell(const KeyBinding& binding);
    void showConflictIfAny();
    void confirmResetAll();

    KeyBindingManager& manager_;
    ShortcutsPaneModel model_;
    QLineEdit* search_ = nullptr;
    QToolButton* clearSearch_ = nullptr;
    QWidget* rows_ = nullptr;
    QVBoxLayout* rowsLayout_ = nullptr;
    QPushButton* resetAll_ = nullptr;
    QMessageBox* conflictAlert_ = nullptr;
    Platform::Connection bindingsChanged_;
};

} // namespace Shotmark
