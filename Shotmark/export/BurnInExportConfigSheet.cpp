/*
 * Builds the dialog shown before a burned-in export and keeps its watermark controls in step with
 * a shared store. A change to a watermark control goes through edit() into the store, and the
 * store's change signal brings showSettings() back to refresh the widgets, mostly with their
 * signals blocked so that a refresh is not taken for a new edit. Format and scope never reach the
 * store: preset() and useLoop() read them from the widgets when the user continues. The build
 * methods must all have run before the first showSettings(), which uses the watermark widgets
 * without null checks.
 */
#include "Shotmark/export/BurnInExportConfigSheet.h"

#include "Shotmark/export/ExportPreset.h"
#include "Shotmark/export/WatermarkSettings.h"
#include "Shotmark/export/WatermarkStore.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Shotmark {

namespace {

// Sliders hold whole numbers, so these steps turn positions into stored values: opacity positions
// 2 to 20 stand for 0.10 to 1.00, margin positions 0 to 50 for 0 to 25 percent.
constexpr double opacityStep = 0.05;
constexpr double marginStep = 0.5;
constexpr double captionSize = 11;
constexpr double hintSize = 10;
constexpr double bodySize = 13;

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QLabel* secondaryText(const char* name, const char* key, double size, QWidget* parent) {
    auto* label = new QLabel(localized(key), parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    label->setFont(TypeScale::font(size));
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

QGroupBox* section(const char* name, const char* titleKey, QWidget* parent) {
    auto* box = new QGroupBox(localized(titleKey), parent);
    box->setObjectName(name);
    box->setAccessibleName(box->title());
    return box;
}

// Without the blocker, showing a value would store it again, rounded to the slider's step: an
// opacity of 0.33 sits at position 7 (6.6 rounded), which would come back as 0.35.
void setQuietly(QSlider* slider, int value) {
    const QSignalBlocker quiet(slider);
    slider->setValue(value);
}

} // namespace

// The store is kept by reference and must outlive the sheet.
BurnInExportConfigSheet::BurnInExportConfigSheet(bool hasLoop, WatermarkStore& store, Actions actions,
                                                 QWidget* parent)
    : QDialog(parent), store_(store), actions_(std::move(actions)), hasLoop_(hasLoop) {
    setObjectName("burnInExportConfigSheet");
    setWindowTitle(localized("export.burnIn.title"));
    setAccessibleName(windowTitle());
    setWindowModality(Qt::WindowModal);
    setFixedWidth(width);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    layout->addWidget(divider(this));
    layout->addWidget(buildForm(hasLoop), 1);
    layout->addWidget(divider(this));
    layout->addWidget(buildFooter());
    // The widgets are filled before they are measured. showSettings() measures only when it shows
    // or hides the watermark details, so a watermark that is already enabled needs the fitHeight()
    // call of its own. The subscription comes last, when every widget a refresh uses exists.
    showSettings();
    fitHeight();
    storeConnection_ = store_.changed().connect([this] { showSettings(); });
}

// The sheet keeps its width and takes the whole height of what it shows, at once: a window's own
// size pass caps it at two thirds of the screen and would squeeze the open advanced group. A group
// that just opened or closed has only asked for a new layout, one level up at a time, and the levels
// above still hold their old measures: every measure is dropped first, so that the sheet measures
// what it shows now. The height is also its minimum, so that nothing can squeeze the controls later.
void BurnInExportConfigSheet::fitHeight() {
    for (QWidget* control : findChildren<QWidget*>())
        control->updateGeometry();
    layout()->invalidate();
    layout()->activate();
    // Wrapped hints need more lines the narrower they are, so the height is asked for at the
    // sheet's fixed width. Here width and minimumHeight are the class's constants, not QWidget's
    // getters.
    const int content = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                      : layout()->totalSizeHint().height();
    const int height = std::max(minimumHeight, content);
    // The minimum is replaced before resizing, since Qt would hold a smaller size to the old
    // minimum, and the sheet could not shrink when the advanced group closes.
    setMinimumHeight(height);
    resize(width, height);
}

QWidget* BurnInExportConfigSheet::buildHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(20, 18, 20, 12);
    auto* symbol = new QLabel(header);
    symbol->setObjectName("burnInSymbol");
    symbol->setPixmap(SymbolRegistry::pixmap("film", 18, palette().color(QPalette::Highlight), devicePixelRatioF()));
    auto* title = new QLabel(localized("export.burnIn.title"), header);
    title->setObjectName("burnInTitle");
    title->setFont(TypeScale::font(bodySize, QFont::DemiBold));
    row->addWidget(symbol);
    row->addWidget(title);
    row->addStretch(1);
    return header;
}

QWidget* BurnInExportConfigSheet::buildForm(bool hasLoop) {
    auto* form = new QWidget(this);
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(20, 12, 20, 12);
    column->setSpacing(12);
    auto* format = section("formatSection", "export.format", form);
    auto* formatLayout = new QVBoxLayout(format);
    preset_ = new QComboBox(format);
    preset_->setObjectName("presetPicker");
    preset_->setAccessibleName(localized("export.format"));
    // Rows follow the order of the case table, and preset() uses the row number as an index into
    // it, so the list must not be sorted or given extra rows. Labels are passed with their length
    // because a view need not end in a null.
    for (const auto& [preset, label] : RawValues<ExportPreset>::cases)
        preset_->addItem(QString::fromUtf8(label.data(), static_cast<int>(label.size())));
    formatLayout->addWidget(preset_);
    column->addWidget(format);
    // Without a loop the scope section is not built and loopOnly_ stays null, which useLoop()
    // allows for.
    if (hasLoop) column->addWidget(buildScope());
    column->addWidget(buildWatermark());
    column->addStretch(1);
    return form;
}

QWidget* BurnInExportConfigSheet::buildScope() {
    auto* scope = section("scopeSection", "export.scope", this);
    auto* row = new QHBoxLayout(scope);
    auto* group = new QButtonGroup(scope);
    auto* whole = new QRadioButton(localized("export.fullVideo"), scope);
    whole->setObjectName("fullVideoChoice");
    whole->setChecked(true);
    auto* loop = new QRadioButton(localized("export.loopOnly"), scope);
    loop->setObjectName("loopOnlyChoice");
    for (QRadioButton* choice : {whole, loop}) {
        choice->setAccessibleName(choice->text());
        group->addButton(choice);
        row->addWidget(choice);
    }
    row->addStretch(1);
    // Only the loop button is kept: the two exclude each other, so its state alone tells the
    // choice.
    loopOnly_ = loop;
    return scope;
}

// Everything below the checkbox sits in watermarkDetails_, so showSettings() can hide it as one
// piece when the watermark is off.
QWidget* BurnInExportConfigSheet::buildWatermark() {
    auto* box = section("watermarkSection", "watermark.section", this);
    auto* column = new QVBoxLayout(box);
    enabled_ = new QCheckBox(localized("watermark.enable"), box);
    enabled_->setObjectName("watermarkEnabled");
    enabled_->setAccessibleName(enabled_->text());
    connect(enabled_, &QCheckBox::toggled, this, [this](bool on) { edit([on](auto& s) { s.enabled = on; }); });
    column->addWidget(enabled_);

    watermarkDetails_ = new QWidget(box);
    auto* details = new QVBoxLayout(watermarkDetails_);
    details->setContentsMargins(0, 0, 0, 0);
    details->setSpacing(6);
    details->addWidget(secondaryText("watermarkTextCaption", "watermark.text", captionSize, watermarkDetails_));
    text_ = new QPlainTextEdit(watermarkDetails_);
    text_->setObjectName("watermarkText");
    text_->setAccessibleName(localized("watermark.text"));
    text_->setFont(TypeScale::monospacedFont(bodySize));
    text_->setFixedHeight(60);
    text_->setTabChangesFocus(true);
    // This runs on every keystroke. The text is copied out of the editor first, so the change
    // handed to the store does not depend on the widget.
    connect(text_, &QPlainTextEdit::textChanged, this, [this] {
        edit([text = text_->toPlainText().toStdString()](auto& s) { s.text = text; });
    });
    details->addWidget(text_);
    details->addWidget(secondaryText("watermarkTokensHint", "watermark.tokensHint", hintSize, watermarkDetails_));

    position_ = new QComboBox(watermarkDetails_);
    position_->setObjectName("watermarkPosition");
    position_->setAccessibleName(localized("watermark.position"));
    // The raw name of each case completes a localization key, so renaming a case also calls for
    // new keys in the texts.
    for (const auto& [position, name] : RawValues<WatermarkPosition>::cases)
        position_->addItem(localized("watermark.position." + std::string(name)));
    // The activated signal comes only from the user's choice, not from setCurrentIndex(), so
    // showSettings() can set the row without a blocker.
    connect(position_, &QComboBox::activated, this, [this](int index) {
        edit([index](auto& s) { s.position = RawValues<WatermarkPosition>::cases.at(index).first; });
    });
    auto* positionRow = new QHBoxLayout;
    positionRow->addWidget(new QLabel(localized("watermark.position"), watermarkDetails_));
    positionRow->addWidget(position_, 1);
    details->addLayout(positionRow);

    advancedToggle_ = new QToolButton(watermarkDetails_);
    advancedToggle_->setObjectName("watermarkAdvancedToggle");
    advancedToggle_->setText(localized("watermark.advanced"));
    advancedToggle_->setAccessibleName(advancedToggle_->text());
    advancedToggle_->setCheckable(true);
    advancedToggle_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    advancedToggle_->setArrowType(Qt::RightArrow);
    advancedToggle_->setAutoRaise(true);
    details->addWidget(advancedToggle_);
    // The advanced group takes watermarkDetails_ as its parent, so that widget has to exist by
    // now. It starts hidden to match the unchecked toggle and its right-pointing arrow.
    advanced_ = buildAdvanced();
    advanced_->setVisible(false);
    connect(advancedToggle_, &QToolButton::toggled, this, [this](bool open) {
        advancedToggle_->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
        advanced_->setVisible(open);
        // Measured after the visibility changes, so that the new height counts the group as it now
        // stands.
        fitHeight();
    });
    details->addWidget(advanced_);
    column->addWidget(watermarkDetails_);
    return box;
}

QWidget* BurnInExportConfigSheet::buildAdvanced() {
    auto* advanced = new QWidget(watermarkDetails_);
    advanced->setObjectName("watermarkAdvanced");
    auto* column = new QVBoxLayout(advanced);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(12);
    // Font size needs no step: the slider position is the size itself, from 12 to 80.
    fontSize_ = addSliderRow(column, "watermarkFontSize", "watermark.fontSize", 12, 80, fontSizeValue_, 50);
    connect(fontSize_, &QSlider::valueChanged, this,
            [this](int value) { edit([value](auto& s) { s.fontSize = value; }); });
    opacity_ = addSliderRow(column, "watermarkOpacity", "watermark.opacity", 2, 20, opacityValue_, 50);
    connect(opacity_, &QSlider::valueChanged, this,
            [this](int value) { edit([value](auto& s) { s.opacity = value * opacityStep; }); });

    color_ = new QToolButton(advanced);
    color_->setObjectName("watermarkColor");
    color_->setAccessibleName(localized("watermark.color"));
    color_->setFixedSize(44, 22);
    connect(color_, &QToolButton::clicked, this, &BurnInExportConfigSheet::pickColor);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(new QLabel(localized("watermark.color"), advanced));
    colorRow->addStretch(1);
    colorRow->addWidget(color_);
    column->addLayout(colorRow);

    margin_ = addSliderRow(column, "watermarkMargin", "watermark.safeAreaMargin", 0, 50, marginValue_, 60);
    connect(margin_, &QSlider::valueChanged, this,
            [this](int value) { edit([value](auto& s) { s.safeAreaMarginPercent = value * marginStep; }); });
    column->addWidget(secondaryText("watermarkMarginHint", "watermark.safeAreaMarginHint", hintSize, advanced));
    return advanced;
}

// Adds a label, a slider and a value label as one row. The widgets are made without a parent and
// get one when the row joins the column, whose layout is already installed on a widget. The value
// label is handed back through the reference for showSettings() to fill.
QSlider* BurnInExportConfigSheet::addSliderRow(QVBoxLayout* column, const char* name, const char* labelKey,
                                               int minimum, int maximum, QLabel*& valueLabel, int valueWidth) {
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(localized(labelKey)));
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(name);
    slider->setAccessibleName(localized(labelKey));
    // Raising the minimum above the slider's initial 0 makes it emit valueChanged. Callers connect
    // only after this method returns; connected earlier, building the row would overwrite the
    // stored font size with 12.
    slider->setRange(minimum, maximum);
    row->addWidget(slider, 1);
    valueLabel = new QLabel;
    valueLabel->setObjectName(QString(name) + "Value");
    // A fixed width keeps the slider from changing length as the number gains or loses digits.
    valueLabel->setFixedWidth(valueWidth);
    valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valueLabel->setFont(TypeScale::monospacedFont(bodySize));
    valueLabel->setForegroundRole(QPalette::PlaceholderText);
    row->addWidget(valueLabel);
    column->addLayout(row);
    return slider;
}

QWidget* BurnInExportConfigSheet::buildFooter() {
    auto* footer = new QWidget(this);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(20, 14, 20, 14);
    row->addStretch(1);
    auto* cancel = new QPushButton(localized("common.cancel"), footer);
    cancel->setObjectName("cancelButton");
    cancel->setAccessibleName(cancel->text());
    // Dialog buttons take the Enter key when focused unless this is off; so Enter goes to the
    // default button even while Cancel has the focus.
    cancel->setAutoDefault(false);
    // Both slots are virtual, so the clicks end up in this class's accept() and reject().
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* proceed = new QPushButton(localized("export.continue"), footer);
    proceed->setObjectName("continueButton");
    proceed->setAccessibleName(proceed->text());
    proceed->setDefault(true);
    connect(proceed, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(cancel);
    row->addWidget(proceed);
    return footer;
}

// The one way from the controls into the store. It touches no widget itself: labels and swatch are
// brought up to date by the store's change signal.
void BurnInExportConfigSheet::edit(const std::function<void(WatermarkSettings&)>& change) {
    store_.modifySettings(change);
}

// The controls follow the store; a control that already shows the value is left alone, so typing
// keeps its cursor.
void BurnInExportConfigSheet::showSettings() {
    const WatermarkSettings& settings = store_.settings();
    {
        const QSignalBlocker quiet(enabled_);
        enabled_->setChecked(settings.enabled);
    }
    // isVisibleTo() answers for the time when the sheet is shown; isVisible() would be false for
    // everything while the constructor runs. Comparing first avoids measuring the sheet again on
    // each keystroke.
    if (watermarkDetails_->isVisibleTo(this) != settings.enabled) {
        watermarkDetails_->setVisible(settings.enabled);
        fitHeight();
    }
    // Setting the text anew would also clear the undo history.
    if (text_->toPlainText().toStdString() != settings.text) {
        const QSignalBlocker quiet(text_);
        text_->setPlainText(QString::fromStdString(settings.text));
    }
    // The enum value serves as the row number, while the picker's handler looks the row up in the
    // case table; the two agree only while the table lists the positions in enum order, starting
    // at 0.
    position_->setCurrentIndex(static_cast<int>(settings.position));
    // A stored value outside a slider's range shows at the nearest end and stays as it is in the
    // store, because the blocked slider reports nothing back.
    setQuietly(fontSize_, static_cast<int>(std::lround(settings.fontSize)));
    setQuietly(opacity_, static_cast<int>(std::lround(settings.opacity / opacityStep)));
    setQuietly(margin_, static_cast<int>(std::lround(settings.safeAreaMarginPercent / marginStep)));
    // The labels print the stored values, not the slider positions, so the two can differ: a size
    // of 28.7 puts the slider at 29 and reads "28 pt".
    fontSizeValue_->setText(fontSizeText(settings.fontSize));
    opacityValue_->setText(opacityText(settings.opacity));
    marginValue_->setText(marginText(settings.safeAreaMarginPercent));
    QPixmap swatch(36, 14);
    swatch.fill(shownColor(settings.colorHex));
    color_->setIcon(swatch);
    // The icon size is set to the swatch's own, or the style's default would decide how large it
    // is drawn. In the 44 by 22 button, 36 by 14 leaves 4 pixels on each side.
    color_->setIconSize(swatch.size());
}

void BurnInExportConfigSheet::pickColor() {
    const QColor chosen = QColorDialog::getColor(shownColor(store_.settings().colorHex), this,
                                                 localized("watermark.color"), QColorDialog::ShowAlphaChannel);
    // A cancelled dialog returns an invalid colour, and the stored one then stays.
    if (chosen.isValid()) chooseColor(chosen);
}

void BurnInExportConfigSheet::chooseColor(const QColor& color) {
    edit([hex = colorHexString(color)](auto& s) { s.colorHex = hex; });
}

std::string BurnInExportConfigSheet::colorHexString(const QColor& color) {
    // Converts colours given in another model, such as HSV, before their components are read; an
    // invalid colour becomes white.
    QColor srgb = color.toRgb();
    if (!srgb.isValid()) srgb = Qt::white;
    // The clamp keeps each component within 0 to 255, so two hex digits always hold it and the
    // text fits the buffer: a hash, six digits and the closing null make 8. Red 1, green 0.2 and
    // blue 0 give 255, 51 and 0, so "#FF3300".
    const auto component = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0)); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", component(srgb.redF()), component(srgb.greenF()),
                  component(srgb.blueF()));
    return text;
}

QColor BurnInExportConfigSheet::shownColor(const std::string& colorHex) {
    const auto color = colorFromHex(colorHex);
    if (!color) return Qt::white;
    return QColor::fromRgbF(static_cast<float>(color->red), static_cast<float>(color->green),
                            static_cast<float>(color->blue));
}

QString BurnInExportConfigSheet::fontSizeText(double size) {
    return QString::number(static_cast<long long>(std::trunc(size))) + " pt";
}

// The fraction is cut off, not rounded, so an opacity of 0.999 reads 99% and not 100%.
QString BurnInExportConfigSheet::opacityText(double opacity) {
    return QString::number(static_cast<long long>(std::trunc(opacity * 100))) + "%";
}

// One decimal is enough for the slider's half-percent steps: position 5 is 2.5 and reads "2.5 %".
QString BurnInExportConfigSheet::marginText(double percent) {
    return QString::number(percent, 'f', 1) + " %";
}

// A combo box with no current row reports -1, which is raised to 0 and so gives the first preset.
ExportPreset BurnInExportConfigSheet::preset() const {
    return RawValues<ExportPreset>::cases.at(static_cast<std::size_t>(std::max(preset_->currentIndex(), 0))).first;
}

bool BurnInExportConfigSheet::useLoop() const {
    return hasLoop_ && loopOnly_ && loopOnly_->isChecked();
}

// QDialog::accept() is not called, so the sheet stays open and emits no accepted signal; closing
// it is up to the callback. The settings are read from the store at this moment, so they include
// the last edit.
void BurnInExportConfigSheet::accept() {
    if (actions_.onContinue) actions_.onContinue(preset(), useLoop(), store_.settings());
}

// Escape and the window's close button arrive here too. As in accept(), the base method is not
// called. Watermark edits already made stay in the store; cancelling takes none of them back.
void BurnInExportConfigSheet::reject() {
    if (actions_.onCancel) actions_.onCancel();
}

} // namespace Shotmark

#include "moc_BurnInExportConfigSheet.cpp"
