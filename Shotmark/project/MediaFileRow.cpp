/*
 * Lays out one media file as a column of lines that are built once and then shown, hidden and
 * refilled. The constructor creates the widgets and wires the buttons to the callbacks in
 * actions_; present() writes a Shown into them and leaves the action line to presentActions(). A
 * click only goes out through its callback, and the lines change when the owner calls present()
 * again. Owners put in controls of their own through the add methods, which find their place from
 * widgets the constructor has made.
 */
#include "Shotmark/project/MediaFileRow.h"

#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/project/MediaStatusLabel.h"
#include "Shotmark/look/ElidedLabel.h"
#include "Shotmark/project/ProjectFilesPieces.h"
#include "Shotmark/project/RenameEditor.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace Shotmark {

namespace Typography = FramewrightCore::Typography;
namespace Pieces = ProjectFilesPieces;

namespace {

constexpr int indent = 24;
constexpr int progressSteps = 1000;

// Sets the colour for the active, inactive and disabled groups alike and leaves the label's other
// palette roles as they are.
void colorText(QLabel& label, const QColor& color) {
    QPalette colors = label.palette();
    colors.setColor(QPalette::WindowText, color);
    label.setPalette(colors);
}

// Calling an empty std::function throws std::bad_function_call, so an action the owner left unset
// makes its button do nothing.
void call(const std::function<void()>& action) {
    if (action) action();
}

} // namespace

// The order of the indented() calls is the order of the lines from top to bottom, and column_ has
// to exist before the first of them.
MediaFileRow::MediaFileRow(Actions actions, QWidget* parent) : QWidget(parent), actions_(std::move(actions)) {
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(6);
    column_->addWidget(buildTitle());

    location_ = new ElidedLabel(Qt::ElideMiddle, this);
    location_->setObjectName("location");
    location_->setFont(TypeScale::monospacedFont(Typography::size10()));
    colorText(*location_, Pieces::secondary(palette()));
    locationLine_ = indented(location_);

    // Reads the callbacks from actions_, because the constructor's parameter has already been
    // moved from.
    editor_ = new RenameEditor(
        {.edited = actions_.renameEdited, .commit = actions_.commitRename, .cancel = actions_.cancelRename},
        this);
    editor_->setObjectName("renameEditor");
    editorLine_ = indented(editor_);

    actionsLine_ = indented(buildActions(this));

    copy_ = Pieces::copyButton("copyButton", this);
    connect(copy_, &QPushButton::clicked, this, [this] { call(actions_.copyIntoProject); });
    // The stretch in this holder takes the spare width, so the button keeps its natural width.
    auto* copyHolder = new QWidget(this);
    auto* copyRow = new QHBoxLayout(copyHolder);
    copyRow->setContentsMargins(0, 0, 0, 0);
    copyRow->addWidget(copy_);
    copyRow->addStretch(1);
    copyLine_ = indented(copyHolder);

    transfer_ = new QProgressBar(this);
    transfer_->setObjectName("transferProgress");
    transfer_->setAccessibleName(localized("project.transferProgress"));
    transfer_->setRange(0, progressSteps);
    transfer_->setTextVisible(false);
    transfer_->setFixedHeight(4);
    // No field keeps this holder; present() reaches it as the parent of transfer_.
    indented(transfer_);
}

QWidget* MediaFileRow::buildTitle() {
    auto* line = new QWidget(this);
    title_ = new QHBoxLayout(line);
    title_->setContentsMargins(0, 0, 0, 0);
    title_->setSpacing(8);
    icon_ = Pieces::symbolLabel(line);
    icon_->setObjectName("symbol");
    name_ = new ElidedLabel(Qt::ElideMiddle, line);
    name_->setObjectName("name");
    status_ = new MediaStatusLabel(line);
    status_->setObjectName("status");
    title_->addWidget(icon_);
    title_->addWidget(name_, 1);
    title_->addStretch(0);
    title_->addWidget(status_);
    return line;
}

QWidget* MediaFileRow::buildActions(QWidget* parent) {
    auto* line = new QWidget(parent);
    actionLine_ = new QHBoxLayout(line);
    actionLine_->setContentsMargins(0, 0, 0, 0);
    actionLine_->setSpacing(4);
    duration_ = new QLabel(line);
    duration_->setObjectName("duration");
    duration_->setFont(TypeScale::font(Typography::size10()));
    colorText(*duration_, Pieces::secondary(palette()));
    comparison_ = Pieces::symbolButton("comparisonToggle", line);
    reveal_ = Pieces::miniButton(localized("common.reveal"), "revealButton", line);
    rename_ = Pieces::miniButton(localized("common.rename"), "renameButton", line);
    actionLine_->addWidget(duration_);
    actionLine_->addStretch(1);
    actionLine_->addWidget(comparison_);
    actionLine_->addWidget(reveal_);
    actionLine_->addWidget(rename_);
    connect(comparison_, &QToolButton::clicked, this, [this] { call(actions_.toggleComparison); });
    connect(reveal_, &QPushButton::clicked, this, [this] { call(actions_.reveal); });
    connect(rename_, &QPushButton::clicked, this, [this] { call(actions_.beginRename); });
    return line;
}

// Adding the content to the holder's layout also makes the holder its parent, so hiding the
// returned holder takes away the line together with its indent.
QWidget* MediaFileRow::indented(QWidget* content) {
    auto* holder = new QWidget(this);
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(indent, 0, 0, 0);
    row->addWidget(content);
    column_->addWidget(holder);
    return holder;
}

// Goes directly after the name, so of two widgets added here the later one stands nearer to it.
void MediaFileRow::addToTitle(QWidget* widget) {
    title_->insertWidget(title_->indexOf(name_) + 1, widget);
}

// Widgets added here keep the order of the calls, since each goes directly before the button.
void MediaFileRow::addBeforeReveal(QWidget* widget) {
    actionLine_->insertWidget(actionLine_->indexOf(reveal_), widget);
}

void MediaFileRow::addAfterActions(QWidget* widget) {
    actionLine_->addWidget(widget);
}

void MediaFileRow::addBelowTitle(QWidget* widget) {
    // Index 1 is the place under the title line, above the location and whatever was added here
    // earlier.
    column_->insertWidget(1, widget);
}

void MediaFileRow::present(const Shown& shown, const std::string& renameText) {
    const QPalette& colors = palette();
    Pieces::setSymbol(*icon_, shown.symbol, Typography::size12(), shown.symbolColor);
    name_->setFont(
        TypeScale::font(Typography::size12(), shown.nameIsPlaceholder ? QFont::Normal : QFont::Medium));
    colorText(*name_,
              shown.nameIsPlaceholder ? Pieces::secondary(colors) : colors.color(QPalette::WindowText));
    name_->setFullText(shown.name);
    status_->present(shown.status);

    const bool located = shown.location.has_value();
    Pieces::setShown(locationLine_, located);
    if (located) location_->setFullText(QString::fromStdString(*shown.location));
    // Without a location the editor stays closed even when isRenaming is set.
    const bool renaming = located && shown.isRenaming;
    // Has to be read before setShown() opens the editor. It is true only on the change from closed
    // to open, so later updates during a rename don't take the focus again. isVisibleTo() leaves
    // out whether the row's own window is on screen.
    const bool opening = renaming && !editorLine_->isVisibleTo(this);
    Pieces::setShown(editorLine_, renaming);
    if (renaming) editor_->present(renameText);
    Pieces::setShown(actionsLine_, shown.showsActions);
    Pieces::setShown(copyLine_, located && shown.canCopy);
    Pieces::setShown(transfer_->parentWidget(), shown.transfer.has_value());
    // The cast cuts off the remainder: 0.4567 becomes step 456 of 1000.
    if (shown.transfer) transfer_->setValue(static_cast<int>(*shown.transfer * progressSteps));
    presentActions(shown);
    // Last, once the "rename" button that had the focus is hidden.
    if (opening) editor_->takeFocus();
}

void MediaFileRow::presentActions(const Shown& shown) {
    const QString durationText = QString::fromStdString(shown.duration.value_or(""));
    duration_->setText(durationText);
    Pieces::setShown(duration_, shown.duration.has_value());
    const QColor toggleColor = shown.isComparing ? ColorPalette::orange() : Pieces::secondary(palette());
    Pieces::setSymbol(*comparison_, shown.isComparing ? "waveform.circle.fill" : "waveform",
                      Typography::size12(), toggleColor,
                      localized(shown.isComparing ? "project.disableComparison" : "project.compareTimeline"));
    Pieces::setShown(reveal_, shown.location.has_value());
    Pieces::setShown(rename_, shown.location.has_value() && shown.canRename);
    // A file being moved or copied is left alone until that ends.
    const bool idle = !shown.transfer.has_value();
    // Reveal and the comparison toggle are not disabled during a transfer.
    rename_->setEnabled(idle);
    copy_->setEnabled(idle);
    editor_->setEnabled(idle);
}

} // namespace Shotmark

#include "moc_MediaFileRow.cpp"
