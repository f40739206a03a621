#pragma once

#include "Platform/Signal.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace Shotmark {

class AISettingsModel;

// The AI pane: provider, base address, API key with save and connection test, and the model. Every
// change of provider, address or model is stored at once; the key on save, test and leaving.
class AISettingsView final : public QWidget {
    Q_OBJECT
public:
    explicit AISettingsView(AISettingsModel& model, QWidget* parent = nullptr);

    void refresh();
    // The symbols the pane draws.
    static QStringList symbolNames();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildProviderSection();
    QWidget* buildConnectionSection();
    QWidget* buildModelSection();
    void refreshTestStatus();
    void refreshKeyStoreStatus();

    AISettingsModel& model_;
    QComboBox* provider_ = nullptr;
    QLineEdit* baseURLField_ = nullptr;
    QLabel* baseURLText_ = nullptr;
    QWidget* keyRows_ = nullptr;
    QLineEdit* key_ = nullptr;
    QToolButton* reveal_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* test_ = nullptr;
    QLabel* keyNotStored_ = nullptr;
    QLabel* keyStoreStatus_ = nullptr;
    QWidget* noKeyRow_ = nullptr;
    QLabel* noKeyText_ = nullptr;
    QPushButton* localTest_ = nullptr;
    QWidget* testStatus_ = nullptr;
    QWidget* localTestStatus_ = nullptr;
    QComboBox* modelPicker_ = nullptr;
    QWidget* modelPickerRow_ = nullptr;
    QLineEdit* customModel_ = nullptr;
    QWidget* customModelRow_ = nullptr;
    Platform::Connection modelChanged_;
};

} // namespace Shotmark
