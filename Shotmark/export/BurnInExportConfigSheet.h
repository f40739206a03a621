#pragma once

#include "Platform/Signal.h"

#include <QDialog>

#include <functional>

class QAbstractButton;
class QCheckBox;
class QColor;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QSlider;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace Shotmark {

// Declared only: their headers hold C++20 concepts, which Qt's moc cannot read.
enum class ExportPreset;
struct WatermarkSettings;
class WatermarkStore;

// The sheet before a burned-in export: the movie format, the whole film or the loop, and the
// watermark. Format and scope start afresh each time; the watermark controls edit the store, which
// saves every change at once. The window closes the sheet through the two callbacks.
class BurnInExportConfigSheet final : public QDialog {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> onCancel;
        std::function<void(ExportPreset, bool useLoop, WatermarkSettings)> onContinue;
    };

    static constexpr int width = 520;
    static constexpr int minimumHeight = 380;

    BurnInExportConfigSheet(bool hasLoop, WatermarkStore& store, Actions actions, QWidget* parent = nullptr);

    // "#RRGGBB" of a colour in sRGB, each component rounded half away from zero; alpha is dropped.
    static std::string colorHexString(const QColor& color);
    // The colour the picker shows for a stored text: white when the text is no colour.
    static QColor shownColor(const std::string& colorHex);
    // The value labels of the sliders: "28 pt", "56%", "2.5 %".
    static QString fontSizeText(double size);
    static QString opacityText(double opacity);
    static QString marginText(double percent);

    ExportPreset preset() const;
    bool useLoop() const;
    // The colour well's choice, as a click on it and a pick in the colour dialog would make it.
    void chooseColor(const QColor& color);

protected:
    void accept() override;
    void reject() override;

private:
    QWidget* buildHeader();
    QWidget* buildForm(bool hasLoop);
    QWidget* buildFooter();
    QWidget* buildScope();
    QWidget* buildWatermark();
    QWidget* buildAdvanced();
    QSlider* addSliderRow(QVBoxLayout* column, const char* name, const char* labelKey, int minimum,
                          int maximum, QLabel*& valueLabel, int valueWidth);
    void edit(const std::function<void(WatermarkSettings&)>& change);
    void showSettings();
    void fitHeight();
    void pickColor();

    WatermarkStore& store_;
    Actions actions_;
    bool hasLoop_;
    QComboBox* preset_ = nullptr;
    QAbstractButton* loopOnly_ = nullptr;
    QCheckBox* enabled_ = nullptr;
    QWidget* watermarkDetails_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QComboBox* position_ = nullptr;
    QToolButton* advancedToggle_ = nullptr;
    QWidget* advanced_ = nullptr;
    QSlider* fontSize_ = nullptr;
    QSlider* opacity_ = nullptr;
    QSlider* margin_ = nullptr;
    QLabel* fontSizeValue_ = nullptr;
    QLabel* opacityValue_ = nullptr;
    QLabel* marginValue_ = nullptr;
    QToolButton* color_ = nullptr;
    Platform::Connection storeConnection_;
};

} // namespace Shotmark
