#pragma once

#include "Shotmark/settings/SettingsNavigation.h"
#include "Shotmark/shell/MenuCommands.h"

#include <QMainWindow>
#include <QObject>
#include <QPointer>

#include <memory>

namespace Shotmark {

class AISettingsModel;
class UpdateController;

// The one settings window: made on first opening with its six panes, brought to the front on the
// pane asked for afterwards; closing it lets it go.
class SettingsWindowController final : public QObject {
    Q_OBJECT
public:
    SettingsWindowController(UpdateController& updates, QObject* parent = nullptr);
    ~SettingsWindowController() override;

    // Opens (or raises) the window; with a pane, on that pane.
    void open(std::optional<SettingsNavigation::Pane> pane = std::nullopt);
    void setMenuCommands(MenuCommands commands) { commands_ = std::move(commands); }
    QMainWindow* window() const { return window_; }
    bool isOpen() const;

signals:
    // The window went; the program may have no window left.
    void closed();

private:
    QMainWindow* makeWindow();
    static void fitToScreen(QMainWindow& window);

    UpdateController& updates_;
    MenuCommands commands_;
    std::unique_ptr<AISettingsModel> aiModel_;
    QPointer<QMainWindow> window_;
};

} // namespace Shotmark
