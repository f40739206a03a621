/*
 * Intercepts Qt's tooltip events for the whole application and replaces their immediate display
 * with a delayed one. A tooltip event records the widget and hands the scheduler a callback; when
 * that fires, the text is built from the widget's tooltip and the shortcuts bound at that moment.
 * Leaving the widget, clicking, scrolling or deactivating a window cancels or hides it again.
 */
#include "Shotmark/services/TooltipManager.h"

#include "Shotmark/services/KeyBindingManager.h"
#include "Shotmark/services/KeyCodeTable.h"

#include "Platform/Clock.h"
#include "Platform/Defaults.h"
#include "Platform/Scheduler.h"

#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace Shotmark {

namespace {

// Below the pointer, clear of it.
constexpr int gapBelowPointer = 4;

} // namespace

// The first call must come after the QApplication exists, because the filter is installed on it.
// The application is also the parent and deletes the manager, so the reference must not be used
// after that.
TooltipManager& TooltipManager::shared() {
    static auto* manager = new TooltipManager(Platform::Defaults::standard(), Platform::Scheduler::shared(),
                                              Platform::Clock::shared(), qApp);
    return *manager;
}

TooltipManager::TooltipManager(Platform::Defaults& defaults, Platform::Scheduler& scheduler,
                               Platform::Clock& clock, QObject* parent)
    : QObject(parent), scheduler_(defaults, scheduler, clock) {
    scheduler_.setOnHide([] { QToolTip::hideText(); });
    qApp->installEventFilter(this);
}

// Only the action ids are stored, not their keys, so a later rebinding shows without attaching
// again.
void TooltipManager::attach(QWidget* widget, const QString& text, const std::string& actionID) {
    if (text.isEmpty()) return;
    widget->setToolTip(text);
    widget->setAccessibleDescription(text);
    widget->setProperty(actionProperty, QString::fromStdString(actionID));
}

QString TooltipManager::displayText(const QWidget& widget) {
    const QString text = widget.toolTip().toHtmlEscaped();
    // Several actions (separated by blanks) show their shortcuts side by side, two spaces apart.
    const QStringList actionIDs = widget.property(actionProperty).toString().split(' ', Qt::SkipEmptyParts);
    if (actionIDs.isEmpty()) return text;
    QStringList shortcuts;
    for (const QString& actionID : actionIDs)
        shortcuts << KeyCodeTable::text(KeyBindingManager::shared().binding(actionID.toStdString()));
    // Actions without a key yield empty texts; removing them avoids stray gaps between the others.
    shortcuts.removeAll(QString());
    if (shortcuts.isEmpty()) return text;
    const QString shortcut = shortcuts.join(QStringLiteral("  "));
    // HTML collapses runs of blanks, hence the non-breaking spaces. Passing both values to one arg
    // call keeps a "%2" inside the tooltip text from being replaced.
    return QStringLiteral(
               "<span style='font-weight:500'>%1</span>&nbsp;&nbsp;"
               "<span style='background:rgba(255,255,255,20); border-radius:4px;'>&nbsp;%2&nbsp;</span>")
        .arg(text, shortcut.toHtmlEscaped().replace(QStringLiteral("  "), QStringLiteral("&nbsp;&nbsp;")));
}

bool TooltipManager::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || widget->toolTip().isEmpty()) return false;
        // Qt may repeat the event while the pointer stays on the widget; swallowing it keeps the
        // running delay from starting over.
        if (widget == owner_ && (scheduler_.isVisible() || scheduler_.currentOwner() == widget)) return true;
        owner_ = widget;
        const QPoint anchor = static_cast<QHelpEvent*>(event)->globalPos() + QPoint(0, gapBelowPointer);
        scheduler_.show(widget, [this, anchor] {
            // The guarded pointer is null if the widget was destroyed during the delay.
            if (owner_) QToolTip::showText(anchor, displayText(*owner_), owner_);
        });
        return true;
    }
    case QEvent::Leave:
        // Leave events of other widgets are ignored. The hide comes before the clear because it
        // needs the pointer to compare.
        if (watched == owner_) {
            scheduler_.hide(owner_.data());
            owner_.clear();
        }
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
        // The check skips the many clicks and scrolls that happen with no tooltip around. The
        // event itself is passed on.
        if (scheduler_.isVisible() || owner_) {
            scheduler_.hideNow();
            owner_.clear();
        }
        return false;
    default:
        return false;
    }
}

} // namespace Shotmark

#include "moc_TooltipManager.cpp"
