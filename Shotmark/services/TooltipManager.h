#pragma once

#include "Shotmark/services/TooltipScheduler.h"

#include <QObject>
#include <QPointer>

#include <string>

class QWidget;

namespace Shotmark {

// Every tooltip of the program goes through here: an application-wide filter takes Qt's tooltip
// events (plain setToolTip included), shows them after the delays of TooltipScheduler, follows
// "tooltipsEnabled", adds the current shortcut of a widget's action, and hides them on a click,
// a scroll or a window losing the focus.
class TooltipManager final : public QObject {
    Q_OBJECT
public:
    static constexpr const char* actionProperty = "shortcutActionID";

    // The application's manager, installed on first use.
    static TooltipManager& shared();
    TooltipManager(Platform::Defaults& defaults, Platform::Scheduler& scheduler, Platform::Clock& clock,
                   QObject* parent = nullptr);

    // A tooltip with, when `actionID` names rebindable actions (separated by blanks), their shortcuts; the
    // text is also the widget's accessible description. An empty text attaches nothing.
    static void attach(QWidget* widget, const QString& text, const std::string& actionID = {});
    // The text shown for a widget: its tooltip and the shortcut pill.
    static QString displayText(const QWidget& widget);

    TooltipScheduler& scheduler() { return scheduler_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TooltipScheduler scheduler_;
    QPointer<QWidget> owner_;
};

} // namespace Shotmark
