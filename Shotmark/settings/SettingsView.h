#pragma once

#include "Shotmark/settings/SettingsNavigation.h"

#include "Platform/Signal.h"

#include <QStringList>
#include <QWidget>

#include <vector>

class QTabWidget;

namespace Shotmark {

// The settings window's content: one tab per pane, the selected tab bound both ways to the
// navigation, so that choosing a pane elsewhere shows it here.
class SettingsView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int width = 700;
    static constexpr int height = 720;

    struct Tab {
        SettingsNavigation::Pane pane;
        const char* titleKey;
        const char* symbol;
        QWidget* content;
    };

    SettingsView(SettingsNavigation& navigation, const std::vector<Tab>& tabs, QWidget* parent = nullptr);

    static QStringList symbolNames();
    QTabWidget* tabs() const { return tabs_; }

private:
    void showSelectedPane();

    SettingsNavigation& navigation_;
    std::vector<SettingsNavigation::Pane> panes_;
    QTabWidget* tabs_ = nullptr;
    Platform::Connection navigationChanged_;
};

} // namespace Shotmark
