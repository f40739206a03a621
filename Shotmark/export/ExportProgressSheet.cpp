/*
 * Shows a modal sheet that polls an export through functions the caller supplies and redraws
 * itself from what they report. A timer calls refresh, which turns the state it reads into one of
 * three faces, and present dresses the widgets for that face. The face kept by present then
 * decides whether the button, or Escape, runs onCancel or onDone.
 */
#include "Shotmark/export/ExportProgressSheet.h"

#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

constexpr double symbolSize = 32;
constexpr double headlineSize = 13;
constexpr double calloutSize = 12;
constexpr double progressBodySize = 13;

QLabel* label(const char* name, QWidget* parent) {
    auto* made = new QLabel(parent);
    made->setObjectName(name);
    made->setAlignment(Qt::AlignCenter);
    return made;
}

} // namespace

ExportProgressSheet::ExportProgressSheet(Actions actions, QWidget* parent)
    : QDialog(parent), actions_(std::move(actions)) {
    setObjectName("exportProgressSheet");
    setWindowModality(Qt::WindowModal);
    setFixedWidth(width);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 32, 32, 32);
    layout->setSpacing(16);
    symbol_ = label("exportSymbol", this);
    title_ = label("exportTitle", this);
    title_->setFont(TypeScale::font(headlineSize, QFont::DemiBold));
    error_ = label("exportError", this);
    error_->setWordWrap(true);
    error_->setFont(TypeScale::font(calloutSize));
    error_->setForegroundRole(QPalette::PlaceholderText);
    error_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    bar_ = new QProgressBar(this);
    bar_->setObjectName("exportProgressBar");
    bar_->setRange(0, 1000);
    bar_->setTextVisible(false);
    percent_ = label("exportPercent", this);
    percent_->setFont(TypeScale::monospacedFont(progressBodySize));
    percent_->setForegroundRole(QPalette::PlaceholderText);
    button_ = new QPushButton(this);
    button_->setObjectName("exportButton");
    connect(button_, &QPushButton::clicked, this, &ExportProgressSheet::pressButton);
    for (QWidget* item : std::initializer_list<QWidget*>{symbol_, title_, error_, bar_, percent_})
        layout->addWidget(item);
    layout->addWidget(button_, 0, Qt::AlignCenter);
    poll_ = new QTimer(this);
    poll_->setInterval(pollMilliseconds);
    connect(poll_, &QTimer::timeout, this, &ExportProgressSheet::refresh);
    poll_->start();
    // Fills the sheet at once instead of leaving it blank until the first timeout. The state
    // function is therefore called during construction, and must already report isExporting by
    // then or the sheet opens as completed.
    refresh();
}

ExportProgressSheet::Face ExportProgressSheet::faceOf(const State& state) {
    if (state.error) return Face::failed;
    return state.isExporting ? Face::running : Face::completed;
}

namespace {
double fractionOf(double progress) {
    // std::clamp passes NaN through, and converting NaN to an integer has no defined result, so a
    // progress that is not finite counts as 0.
    return std::isfinite(progress) ? std::clamp(progress, 0.0, 1.0) : 0.0;
}
} // namespace

QString ExportProgressSheet::percentText(double progress) {
    const double percent = std::trunc(fractionOf(progress) * 100);
    return localized("%lld%%", {std::to_string(static_cast<long long>(percent))});
}

void ExportProgressSheet::refresh() {
    const State state = actions_.state ? actions_.state() : State{};
    present(faceOf(state), state);
}

void ExportProgressSheet::present(Face face, const State& state) {
    // Kept so that the button acts on the face the user sees, even if the export has moved on
    // since the last poll.
    face_ = face;
    struct Look {
        const char* symbol;
        QColor colour;
        const char* title;
        const char* button;
    };
    const Look look = face == Face::failed      ? Look{"exclamationmark.triangle.fill", ColorPalette::red(),
                                                     "export.error", "common.close"}
                      : face == Face::completed ? Look{"checkmark.circle.fill", ColorPalette::green(),
                                                       "export.completed", "common.ok"}
                                                : Look{"film", palette().color(QPalette::Highlight),
                                                       "export.inProgress", "common.cancel"};
    symbol_->setPixmap(SymbolRegistry::pixmap(look.symbol, symbolSize, look.colour, devicePixelRatioF()));
    symbol_->setAccessibleName(localized(look.title));
    title_->setText(localized(look.title));
    setWindowTitle(title_->text());
    setAccessibleName(title_->text());
    error_->setVisible(face == Face::failed);
    error_->setText(QString::fromStdString(state.error.value_or("")));
    bar_->setVisible(face == Face::running);
    // The bar rounds where the percentage truncates: 0.9996 gives 1000 of 1000 here, while
    // percentText still arrives at 99.
    bar_->setValue(static_cast<int>(std::lround(fractionOf(state.progress) * bar_->maximum())));
    percent_->setVisible(face == Face::running);
    percent_->setText(percentText(state.progress));
    button_->setText(localized(look.button));
    button_->setAccessibleName(button_->text());
    // Return presses OK or close; it never cancels a running export.
    button_->setDefault(face != Face::running);
    // Push buttons in a dialog are auto-default unless told otherwise, so clearing the default
    // alone would still let Return press Cancel.
    button_->setAutoDefault(face != Face::running);
    // The error, bar and percentage come and go with the face, so the height is fitted again; the
    // width is fixed.
    adjustSize();
}

// QDialog::reject is not called, so the sheet stays open until one of the caller's actions closes
// it.
void ExportProgressSheet::reject() {
    pressButton();
}

void ExportProgressSheet::pressButton() {
    const auto& action = face_ == Face::running ? actions_.onCancel : actions_.onDone;
    if (action) action();
}

} // namespace Shotmark

#include "moc_ExportProgressSheet.cpp"
