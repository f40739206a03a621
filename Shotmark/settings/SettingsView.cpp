/*
 * Shows the settings panes as tabs and keeps the current tab and the shared navigation in step
 * both ways. A tab click selects a pane in the navigation, and a navigation change moves the tab.
 * The echo of either change stops at once, because select ignores a pane that is already selected.
 */
#include "Shotmark/settings/SettingsView.h"

#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/services/LocalizedText.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace Shotmark {

SettingsView::SettingsView(SettingsNavigation& navigation, const std::vector<Tab>& tabs, QWidget* parent)
    : QWidget(parent), navigation_(navigation) {
    setObjectName("settingsView");
    setAutoFillBackground(true);
    setFixedSize(width, height);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName("settingsTabs");
    tabs_->setAccessibleName(localized("settings.title"));
    tabs_->setDocumentMode(true);
    for (const auto& tab : tabs) {
        // A name the content already has is kept; otherwise it takes the pane's text name.
        tab.content->setObjectName(tab.content->objectName().isEmpty()
                                       ? QString::fromUtf8(SettingsNavigation::rawValue(tab.pane).data())
                                       : tab.content->objectName());
        tabs_->addTab(tab.content,
                      SymbolRegistry::icon(tab.symbol, 13, palette().color(QPalette::WindowText)),
                      localized(tab.titleKey));
        // Filled in step with the tabs, so a tab's index is also its pane's index here.
        panes_.push_back(tab.pane);
    }
    column->addWidget(tabs_);
    // Runs before the connection below: adding the first tab makes it current, and a connected
    // handler would overwrite a pane chosen before the window opened.
    showSelectedPane();
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(panes_.size())) navigation_.select(panes_[index]);
    });
    navigationChanged_ = navigation_.changed().connect([this] { showSelectedPane(); });
}

QStringList SettingsView::symbolNames() {
    return {"gearshape",         "paintbrush", "checklist", "keyboard", "arrow.triangle.2.circlepath",
            "brain.head.profile"};
}

void SettingsView::showSelectedPane() {
    const auto found = std::find(panes_.begin(), panes_.end(), navigation_.selectedPane());
    // A selected pane that has no tab leaves the current tab as it is.
    if (found != panes_.end()) tabs_->setCurrentIndex(static_cast<int>(found - panes_.begin()));
}

} // namespace Shotmark

#include "moc_SettingsView.cpp"
