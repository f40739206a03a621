/*
 * Builds the popover once and afterwards replaces only its rows. A new model, or a rename starting
 * or ending, goes through rebuildRows, which ends in presentAlert to choose between list, empty
 * state and restore question. Button clicks either change the popover's own state or call an
 * action; the result of an action shows up when a new model is set. Because an action may set that
 * model before it returns, the popover settles its own state before calling one.
 */
#include "Shotmark/project/SnapshotListPopover.h"

#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/Divider.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/look/ElidedLabel.h"
#include "Shotmark/project/PlainLabel.h"
#include "Shotmark/project/ProjectFilesPieces.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>

namespace Shotmark {

namespace Typography = FramewrightCore::Typography;
namespace Pieces = ProjectFilesPieces;
using Trigger = ProjectSnapshot::SnapshotTrigger;

namespace {

struct TriggerLook {
    const char* symbol;
    QColor color;
};

// Gives each trigger its symbol and colour. The switch has no default label, so a compiler that
// checks enum switches can point out a trigger added later; until it gets a case, it would look
// like a manual one.
TriggerLook lookOf(Trigger trigger, const QPalette& palette) {
    switch (trigger) {
    case Trigger::beforeImport:
        return {"square.and.arrow.down", ColorPalette::orange()};
    case Trigger::beforeAIRewrite:
        return {"sparkles", ColorPalette::violet()};
    case Trigger::beforeBatchEdit:
        return {"clock.arrow.2.circlepath", Pieces::secondary(palette)};
    case Trigger::manual:
        break;
    }
    return {"camera", Pieces::accent(palette)};
}

// Multiplies the alpha the colour already has instead of replacing it: a colour at 0.8 faded by
// 0.5 ends at 0.4.
QColor faded(QColor color, double opacity) {
    color.setAlphaF(static_cast<float>(color.alphaF() * opacity));
    return color;
}

QLabel* text(const QString& content, double points, QFont::Weight weight, const QColor& color,
             QWidget* parent) {
    return PlainLabel::make(content, TypeScale::font(points, weight), color, parent);
}

} // namespace

SnapshotListPopover::SnapshotListPopover(SnapshotListActions actions, QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)) {
    setObjectName("snapshotListPopover");
    setAccessibleName(localized("snapshot.title"));
    setFixedWidth(popoverWidth);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    column->addWidget(Divider::inset(0, this));
    list_ = new QScrollArea(this);
    list_->setObjectName("snapshotList");
    list_->setFrameShape(QFrame::NoFrame);
    // The rows' holder follows the width of the visible area. With the horizontal bar off, a long
    // name has to be shortened inside its row, as it cannot be scrolled to.
    list_->setWidgetResizable(true);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* rowsHolder = new QWidget(list_);
    rows_ = new QVBoxLayout(rowsHolder);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    list_->setWidget(rowsHolder);
    column->addWidget(list_);
    empty_ = buildEmptyState();
    column->addWidget(empty_);
    alert_ = buildAlert();
    column->addWidget(alert_);
    column->addWidget(Divider::inset(0, this));
    column->addWidget(buildFooter());
    // Last, because it also runs presentAlert, which uses the list, the empty state and the alert;
    // those pointers have no value until the lines above have set them.
    rebuildRows();
}

QWidget* SnapshotListPopover::buildHeader() {
    auto* header = new QWidget(this);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 14, 16, 10);
    row->addWidget(text(localized("snapshot.title"), Typography::size13(), QFont::DemiBold,
                        palette().color(QPalette::WindowText), header));
    row->addStretch(1);
    QPushButton* save = Pieces::miniButton(localized("snapshot.save"), "saveSnapshotButton", header);
    save->setFont(TypeScale::font(Typography::size12()));
    save->setIcon(
        SymbolRegistry::icon("camera", Typography::size12(), palette().color(QPalette::ButtonText)));
    connect(save, &QPushButton::clicked, this, [this] {
        if (actions_.createManualSnapshot) actions_.createManualSnapshot();
    });
    row->addWidget(save);
    return header;
}

QWidget* SnapshotListPopover::buildEmptyState() {
    auto* empty = new QWidget(this);
    empty->setObjectName("emptyState");
    auto* column = new QVBoxLayout(empty);
    column->setContentsMargins(16, 24, 16, 24);
    column->setSpacing(8);
    const QColor secondary = Pieces::secondary(palette());
    // The popover's 360 less the column's margins of 16 on either side: 328.
    QLabel* symbol = Pieces::symbolLabel(empty, popoverWidth - 32);
    Pieces::setSymbol(*symbol, "clock.arrow.circlepath", 28, faded(secondary, 0.5));
    QLabel* title =
        text(localized("snapshot.noSnapshots"), Typography::size12(), QFont::Normal, secondary, empty);
    QLabel* description = text(localized("snapshot.description"), Typography::size10(), QFont::Normal,
                               faded(secondary, 0.7), empty);
    description->setWordWrap(true);
    for (QLabel* label : {title, description})
        label->setAlignment(Qt::AlignCenter);
    column->addWidget(symbol);
    column->addWidget(title);
    column->addWidget(description);
    return empty;
}

QWidget* SnapshotListPopover::buildAlert() {
    auto* alert = new QFrame(this);
    alert->setObjectName("restoreAlert");
    auto* column = new QVBoxLayout(alert);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    column->addWidget(text(localized("snapshot.restoreTitle"), Typography::size13(), QFont::DemiBold,
                           palette().color(QPalette::WindowText), alert));
    // Empty for now; presentAlert writes the message with the snapshot's name each time a restore
    // is asked for.
    alertMessage_ =
        text({}, Typography::size11(), QFont::Normal, palette().color(QPalette::WindowText), alert);
    alertMessage_->setObjectName("restoreMessage");
    alertMessage_->setWordWrap(true);
    column->addWidget(alertMessage_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* cancel = Pieces::miniButton(localized("common.cancel"), "cancelRestoreButton", alert);
    QPushButton* restore = Pieces::miniButton(localized("common.restore"), "confirmRestoreButton", alert);
    restore->setDefault(true);
    buttons->addWidget(cancel);
    buttons->addWidget(restore);
    column->addLayout(buttons);
    // Both buttons end in answerRestore, so the question is cleared in one place whatever the
    // answer.
    connect(cancel, &QPushButton::clicked, this, [this] { answerRestore(false); });
    connect(restore, &QPushButton::clicked, this, [this] { answerRestore(true); });
    return alert;
}

QWidget* SnapshotListPopover::buildFooter() {
    auto* footer = new QWidget(this);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(16, 8, 16, 8);
    QLabel* saved = text(localized("snapshot.savedIn"), Typography::size9(), QFont::Normal,
                         faded(Pieces::secondary(palette()), 0.6), footer);
    saved->setObjectName("snapshotSavedIn");
    saved->setAlignment(Qt::AlignCenter);
    // Large text or a long language takes two lines rather than losing the end of the sentence.
    saved->setWordWrap(true);
    row->addWidget(saved, 1);
    return footer;
}

void SnapshotListPopover::setModel(const SnapshotListModel& model) {
    // An equal model keeps the widgets there are, and with them the focus and cursor of a name
    // being typed. The date texts are part of the comparison, so a row going from one minute to
    // two is a change.
    if (model == model_ && rows_->count() > 0) return;
    model_ = model;
    rebuildRows();
}

// Every row anew: a change of the list, or of the row being renamed.
void SnapshotListPopover::rebuildRows() {
    // The old field is about to be deleted, so the pointer is dropped first. makeTitle sets it
    // again if the row being renamed is still in the model; otherwise it stays null.
    nameField_ = nullptr;
    // takeAt hands over the layout item but not its widget, so the two are disposed of separately.
    // The closing stretch is an item without a widget.
    while (QLayoutItem* item = rows_->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Later, as a row's button may be reporting the click that changed the list.
            widget->hide();
            // Until the deletion happens the widget is still a child of the holder; hidden, it
            // does not show through the new rows.
            widget->deleteLater();
        }
        delete item;
    }
    // Each row is followed by a separator, the last one included. Both start as children of the
    // popover, and addWidget moves them to the rows' holder.
    for (const auto& row : model_.rows) {
        QWidget* separator = Divider::inset(0, this);
        separator->setContentsMargins(40, 0, 0, 0);
        for (QWidget* widget : {makeRow(row), separator}) {
            rows_->addWidget(widget);
            // At once, not when the event loop next turns, so that the list is measured with them.
            widget->show();
        }
    }
    // Takes up any height beyond the rows, so that they stay together at the top.
    rows_->addStretch(1);
    // The list is as tall as its rows, up to its most; the scroll area alone would keep the height
    // it first had.
    list_->setFixedHeight(std::min(list_->widget()->sizeHint().height(), listMaxHeight));
    // The list may have become empty or stopped being so, which changes what has to be visible.
    presentAlert();
}

// Builds a row as symbol, title and three buttons. The title has the only stretch, so the buttons
// keep their own width and the title gives way.
QWidget* SnapshotListPopover::makeRow(const SnapshotListModel::Row& row) {
    auto* widget = new QWidget(this);
    // The id in the object name tells rows apart even when two snapshots share a name.
    widget->setObjectName(QString::fromStdString("snapshot:" + row.id.string()));
    widget->setAccessibleName(QString::fromStdString(row.name));
    auto* line = new QHBoxLayout(widget);
    line->setContentsMargins(16, 8, 16, 8);
    line->setSpacing(10);
    const TriggerLook look = lookOf(row.trigger, palette());
    QLabel* symbol = Pieces::symbolLabel(widget, 20);
    symbol->setObjectName("triggerSymbol");
    Pieces::setSymbol(*symbol, look.symbol, Typography::size13(), look.color);
    line->addWidget(symbol);
    line->addWidget(makeTitle(row, widget), 1);
    // One table describes the three buttons. The actions capture a copy of the id, as the row
    // reference belongs to a model that may be replaced while the button still exists.
    const struct {
        const char* name;
        const char* symbol;
        double points;
        QColor color;
        const char* hover;
        std::function<void()> action;
    } buttons[] = {{"renameSnapshotButton", "pencil", Typography::size11(), Pieces::secondary(palette()),
                    "snapshot.rename", [this, id = row.id] { beginRename(id); }},
                   {"restoreSnapshotButton", "arrow.counterclockwise", Typography::size11(),
                    Pieces::accent(palette()), "snapshot.restore", [this, id = row.id] { askToRestore(id); }},
                   {"deleteSnapshotButton", "xmark", Typography::size10(),
                    faded(Pieces::secondary(palette()), 0.6), "snapshot.deleteSnapshot", [this, id = row.id] {
                        // Deleting asks nothing first, unlike restoring, which goes through the
                        // alert.
                        if (actions_.remove) actions_.remove(id);
                    }}};
    for (const auto& each : buttons) {
        QToolButton* button = Pieces::symbolButton(each.name, widget);
        Pieces::setSymbol(*button, each.symbol, each.points, each.color, localized(each.hover));
        // connect copies the action, so it outlives the local table.
        connect(button, &QToolButton::clicked, this, each.action);
        line->addWidget(button);
    }
    return widget;
}

// Builds the name above a line with the date and the subtitle count. For the row being renamed the
// name is a text field, for the others a label.
QWidget* SnapshotListPopover::makeTitle(const SnapshotListModel::Row& row, QWidget* parent) {
    auto* holder = new QWidget(parent);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    const QFont nameFont = TypeScale::font(Typography::size12(), QFont::Medium);
    // An empty editingID_ compares unequal to every id, so without a rename all rows get labels.
    if (editingID_ == row.id) {
        // Filled from editingName_, not from the row, so what was typed survives when a new model
        // rebuilds the list during a rename.
        nameField_ = new QLineEdit(QString::fromStdString(editingName_), holder);
        nameField_->setObjectName("snapshotNameField");
        nameField_->setPlaceholderText(localized("snapshot.namePlaceholder"));
        nameField_->setAccessibleName(nameField_->placeholderText());
        nameField_->setFont(nameFont);
        connect(nameField_, &QLineEdit::textEdited, this,
                [this](const QString& typed) { editingName_ = typed.toStdString(); });
        connect(nameField_, &QLineEdit::returnPressed, this, [this] { commitRename(); });
        column->addWidget(nameField_);
    } else {
        // A long name is cut where the row's buttons begin.
        auto* name = new ElidedLabel(Qt::ElideMiddle, holder);
        name->setFont(nameFont);
        name->setFullText(QString::fromStdString(row.name));
        name->setObjectName("snapshotName");
        column->addWidget(name);
    }
    const QColor secondary = Pieces::secondary(palette());
    auto* info = new QHBoxLayout;
    info->setSpacing(6);
    QLabel* date =
        text(QString::fromStdString(row.dateText), Typography::size10(), QFont::Normal, secondary, holder);
    date->setObjectName("snapshotDate");
    QLabel* count = text(localized("snapshot.subtitleCount ", {std::to_string(row.subtitleCount)}),
                         Typography::size10(), QFont::Normal, secondary, holder);
    count->setObjectName("snapshotCount");
    info->addWidget(date);
    info->addWidget(
        text(QStringLiteral("\u00B7"), Typography::size10(), QFont::Normal, faded(secondary, 0.5), holder));
    info->addWidget(count);
    info->addStretch(1);
    column->addLayout(info);
    return holder;
}

// Another row's rename replaces this one's, dropping what was typed there.
void SnapshotListPopover::beginRename(const Platform::Uuid& id) {
    const auto row = std::find_if(model_.rows.begin(), model_.rows.end(),
                                  [&id](const SnapshotListModel::Row& each) { return each.id == id; });
    if (row == model_.rows.end()) return;
    // The rename starts from the name in the model. Both members must be set before rebuildRows,
    // which reads them to decide which row gets the field and with what text.
    editingName_ = row->name;
    editingID_ = id;
    rebuildRows();
    // The field exists only after the rebuild. All its text is selected, so typing replaces the
    // old name.
    if (nameField_) {
        nameField_->setFocus();
        nameField_->selectAll();
    }
}

// Ends the rename and hands over the typed text as it is, even when blank or unchanged. Without a
// rename under way it does nothing.
void SnapshotListPopover::commitRename() {
    if (!editingID_) return;
    const Platform::Uuid id = *editingID_;
    // Cleared before the action runs, which may set a new model at once; the rebuild would
    // otherwise bring the field back. The id is copied first for the same reason.
    editingID_.reset();
    if (actions_.rename) actions_.rename(id, editingName_);
    // Needed even after the action: a refused or unchanged name may bring no new model, and the
    // field would stay.
    rebuildRows();
}

void SnapshotListPopover::askToRestore(const Platform::Uuid& id) {
    const auto row = std::find_if(model_.rows.begin(), model_.rows.end(),
                                  [&id](const SnapshotListModel::Row& each) { return each.id == id; });
    if (row == model_.rows.end()) return;
    // A copy of the whole row, so the question keeps its id and name if the model changes before
    // the answer.
    confirmRestore_ = *row;
    presentAlert();
}

// Acts only on a yes to a question that was really asked; a second call finds nothing waiting and
// does nothing more.
void SnapshotListPopover::answerRestore(bool restore) {
    const auto asked = confirmRestore_;
    // The question is withdrawn before the action, so that a model set during the restore shows
    // the list and not the alert again.
    confirmRestore_.reset();
    presentAlert();
    if (restore && asked && actions_.restore) actions_.restore(asked->id);
}

// The alert stands in the list's place while a restore waits for its answer.
void SnapshotListPopover::presentAlert() {
    const bool asking = confirmRestore_.has_value();
    if (asking) alertMessage_->setText(localized("snapshot.restoreMessage ", {confirmRestore_->name}));
    // Exactly one of the three is shown: the alert while asking, otherwise the list when there are
    // rows and the empty state when there are none.
    Pieces::setShown(alert_, asking);
    Pieces::setShown(list_, !asking && !model_.rows.empty());
    Pieces::setShown(empty_, !asking && model_.rows.empty());
    // The visible part, and so the preferred height, may have changed; the surrounding layout is
    // told to ask again.
    updateGeometry();
}

// Repeats the symbols used in this popover, the camera once although two places show it. A symbol
// added or changed above has to be changed here as well.
QStringList SnapshotListPopover::symbolNames() {
    return {
        "camera", "square.and.arrow.down",  "sparkles", "clock.arrow.2.circlepath", "clock.arrow.circlepath",
        "pencil", "arrow.counterclockwise", "xmark"};
}

} // namespace Shotmark

#include "moc_SnapshotListPopover.cpp"
