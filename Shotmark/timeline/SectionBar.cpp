/*
 * Turns Qt's mouse and menu events into calls on the section editor and paints what the editor
 * gives back. State flows in through setState, which keeps it and passes on the parts the editor
 * needs. Gestures flow the other way, from press through move to release, and end in the editor's
 * callbacks, so a finished edit shows only once the owner hands the new list to setState. A
 * playing playhead is drawn by its own layer, a still one by paintEvent.
 */
#include "Shotmark/timeline/SectionBar.h"

#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/timeline/PlaybackRef.h"
#include "Shotmark/timeline/PointerCursorShape.h"
#include "Shotmark/timeline/SectionBarPainter.h"
#include "Shotmark/timeline/SectionBarPlayhead.h"
#include "Shotmark/timeline/SectionRenameDialog.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <cmath>

namespace Shotmark {

namespace {

using Status = WorkSection::Status;

struct StatusItem {
    Status status;
    const char* symbol;
};

// The order here is the order of the status items in the menu. symbolNames reads the same table,
// so an entry added here reaches both.
constexpr std::array statusItems{
    StatusItem{Status::todo, "circle"},
    StatusItem{Status::inProgress, "circle.lefthalf.filled"},
    StatusItem{Status::reviewed, "eye.circle"},
    StatusItem{Status::done, "checkmark.circle.fill"},
};

constexpr double menuSymbolSize = 13;

// On macOS Qt reports the Command key as ControlModifier by default, so one test serves there too.
bool commandHeld(const QInputEvent& event) {
    return event.modifiers().testFlag(Qt::ControlModifier);
}

} // namespace

SectionBar::SectionBar(SectionBarEditor::Callbacks callbacks, Platform::Clock& mediaClock, QWidget* parent)
    : QWidget(parent), editor_(std::move(callbacks)) {
    setObjectName(QStringLiteral("sectionBar"));
    setAccessibleName(localized("timelinesections.bar"));
    setFixedHeight(barHeight);
    // Without tracking, Qt sends move events only while a button is down, and hovering would not
    // update the cursor.
    setMouseTracking(true);
    // The lambda reads state_ at each call, so a new state needs no new playhead. With no play
    // reference, or when it yields no time, currentTime is used as it was last set.
    playhead_ = new SectionBarPlayhead(
        [this](QPainter& painter, double now) {
            const double t =
                state_.playRef != nullptr
                    ? state_.playRef
                          ->interpolatedTime(now, state_.loopRegion, state_.isLooping, state_.duration)
                          .value_or(state_.currentTime)
                    : state_.currentTime;
            SectionBarPainter::drawPlayhead(painter, width(), height(), editor_.scale(), state_.duration, t);
        },
        mediaClock, this);
}

QStringList SectionBar::symbolNames() {
    QStringList names;
    for (const auto& item : statusItems)
        names << QString::fromLatin1(item.symbol);
    return names;
}

// The comparison must run before state_ is overwritten. Changes to playRef, the loop region or
// isLooping ask for no repaint, because only the playhead's lambda reads them. A change of
// isPlaying does, since paintEvent then gains or loses its still playhead.
void SectionBar::setState(State state) {
    // While playing, the moving playhead has its own layer: the ruler and the sections stay put.
    const bool redraw = state.sections != state_.sections || state.duration != state_.duration ||
                        state.isPlaying != state_.isPlaying ||
                        (!state.isPlaying && state.currentTime != state_.currentTime);
    state_ = std::move(state);
    editor_.setInputs(
        {.sections = state_.sections, .duration = state_.duration, .currentTime = state_.currentTime});
    playhead_->setPlaying(state_.isPlaying);
    if (redraw) update();
}

void SectionBar::resizeEvent(QResizeEvent* event) {
    editor_.setWidth(width());
    playhead_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void SectionBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = width();
    const double h = height();
    const double s = editor_.scale();
    SectionBarPainter::drawTimeRuler(painter, w, h, s, state_.duration);
    SectionBarPainter::drawSectionBlocks(painter, h, s, editor_.previewSections());
    SectionBarPainter::drawCreationPreview(painter, h, editor_.creationDrag());
    if (!state_.isPlaying)
        SectionBarPainter::drawPlayhead(painter, w, h, s, state_.duration, state_.currentTime);
}

void SectionBar::applyCursor() {
    setCursor(cursorShape(editor_.cursor()));
}

void SectionBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    pressPoint_ = event->position();
    dragging_ = false;
}

// With no press pending, a move is a hover. After a press it remains a possible click until it has
// travelled dragThreshold: 2 across and 2 down is about 2.8 and still a click, while 3 across
// starts a drag. Once dragging_ is set, moving back near the press point does not end the drag.
void SectionBar::mouseMoveEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    if (!pressPoint_) {
        editor_.hover(point.x(), commandHeld(*event));
        return applyCursor();
    }
    if (!dragging_ && std::hypot(point.x() - pressPoint_->x(), point.y() - pressPoint_->y()) < dragThreshold)
        return;
    dragging_ = true;
    editor_.dragChanged(pressPoint_->x(), point.x(), commandHeld(*event));
    applyCursor();
    update();
}

void SectionBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressPoint_) return QWidget::mouseReleaseEvent(event);
    const double startX = std::exchange(pressPoint_, std::nullopt)->x();
    if (dragging_)
        editor_.dragEnded(startX, event->position().x());
    else
        editor_.tap(event->position().x());
    dragging_ = false;
    update();
    // A drag that created a section leaves a rename pending in the editor, so its dialog opens
    // right after the release.
    presentRename();
}

void SectionBar::leaveEvent(QEvent* event) {
    editor_.hover(std::nullopt, false);
    applyCursor();
    QWidget::leaveEvent(event);
}

void SectionBar::contextMenuEvent(QContextMenuEvent* event) {
    // The menu is built for the hovered section, so the hover must first be moved to the point of
    // the click.
    editor_.hover(event->pos().x(), event->modifiers().testFlag(Qt::ControlModifier));
    QMenu* menu = contextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QMenu* SectionBar::contextMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("sectionMenu"));
    menu->setAccessibleName(localized("timelinesections.bar"));
    const auto& hovered = editor_.hoveredSectionID();
    const auto& sections = state_.sections;
    const auto section = std::find_if(sections.begin(), sections.end(),
                                      [&](const WorkSection& s) { return hovered && s.id == *hovered; });
    if (section == sections.end()) return menu;
    // The actions keep the section as it was when the menu opened.
    const Platform::Uuid id = section->id;
    const QColor tint = palette().color(QPalette::WindowText);
    for (const auto& item : statusItems) {
        QAction* action = menu->addAction(SymbolRegistry::icon(item.symbol, menuSymbolSize, tint),
                                          localized(titleKey(item.status)));
        action->setObjectName(QStringLiteral("sectionStatus.") +
                              QString::fromStdString(std::string(rawValue(item.status))));
        action->setEnabled(item.status != section->status);
        // popup returns at once and the action fires later, so the id is captured by value. If the
        // section is gone by then, the editor finds no match and reports nothing.
        connect(action, &QAction::triggered, this,
                [this, id, status = item.status] { editor_.setStatus(id, status); });
    }
    menu->addSeparator();
    QAction* rename = menu->addAction(localized("section.rename"));
    rename->setObjectName(QStringLiteral("sectionRename"));
    connect(rename, &QAction::triggered, this, [this, id] {
        editor_.beginRename(id);
        presentRename();
    });
    menu->addSeparator();
    QAction* remove = menu->addAction(localized("section.delete"));
    remove->setObjectName(QStringLiteral("sectionDelete"));
    connect(remove, &QAction::triggered, this, [this, id] { editor_.deleteSection(id); });
    return menu;
}

// The dialog deletes itself on closing, which turns the QPointer null and lets the next rename
// open a new one.
void SectionBar::presentRename() {
    if (!editor_.renamingID() || renameDialog_) return;
    renameDialog_ = new SectionRenameDialog(QString::fromStdString(editor_.renameText()), this);
    renameDialog_->setAttribute(Qt::WA_DeleteOnClose);
    connect(renameDialog_, &QDialog::accepted, this, [this] {
        editor_.setRenameText(renameDialog_->text().toStdString());
        editor_.commitRename();
    });
    // A rename left pending would open the dialog again at the next left-button release, so
    // dismissing it also cancels the rename in the editor.
    connect(renameDialog_, &QDialog::rejected, this, [this] { editor_.cancelRename(); });
    renameDialog_->open();
}

} // namespace Shotmark
