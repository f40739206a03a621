#pragma once

#include "Shotmark/settings/SettingsNavigation.h"
#include "Shotmark/shell/MenuCommands.h"

#include <QMainWindow>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace Shotmark {

class AIServices;
class AISettingsModel;
class UpdateController;

// The one settings window: made on first opening with its six panes, brought to the front on the
// pane asked for afterwards; closing it lets it go.
class SettingsWindowController final : public QObject {
    Q_OBJECT
public:
    SettingsWindowController(UpdateController& updates, AIServices& ai, QObject* parent = nullptr);
    ~SettingsWindowController() override;

    // Opens (or raises) the window; with a pane, on that pane.
    void open(std::optional<SettingsNavigation::Pane> pane = std::nullopt);
    void setMenuCommands(MenuCommands commands) { commands_ = std::move(commands); }
    QMainWindow* window() const { return window_; }
    bool isOpen() const;
    // Before the program quits: a key typed in the AI pane, or one still being saved, is settled
    // first, with the window up on that pane so that its waiting and its outcome are seen. `settled`
    // gets true once the key is stored, and at once when there is nothing to settle; false when the
    // store did not keep it: the window stays up with its note, and closing it ends the program.
    void settleBeforeQuit(std::function<void(bool settled)> settled);

signals:
    // The window went; the program may have no window left.
    void closed();

private:
    QMainWindow* makeWindow();
    static void fitToScreen(QMainWindow& window);

    UpdateController& updates_;
    AIServices& ai_;
    MenuCommands commands_;
    std::unique_ptr<AISettingsModel> aiModel_;
    QPointer<QMainWindow> window_;
};

} // namespace Shotmark
