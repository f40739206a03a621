#pragma once

#include "Platform/Signal.h"

#include <QColor>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QButtonGroup;

namespace Shotmark {

class ElidedLabel;
class FindReplaceState;
struct SubtitleMatch;

// The find and replace strip: a search row (field, case, whole-word and pattern toggles, line
// choice, previous and next, status, replace-row toggle, close) and on demand a replace row (field,
// replace, replace all, quick fixes). Every control edits the window's state; the three actions
// that change the document or move the window go to the owner. The bar never searches itself.
class FindReplaceBar : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void(const SubtitleMatch&)> onNavigateToMatch;
        std::function<void()> onReplace;
        std::function<void()> onReplaceAll;
    };

    FindReplaceBar(FindReplaceState& state, Actions actions, QWidget* parent = nullptr);

    void setFreeBurnMode(bool freeBurn);
    // The symbol names the bar draws.
    static QStringList symbolNames();

    QLineEdit* searchField() const { return searchField_; }
    QLineEdit* replaceField() const { return replaceField_; }
    ElidedLabel* statusLabel() const { return status_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void applyTextSizes();
    QWidget* makeSearchRow();
    QWidget* makeReplaceRow();
    QToolButton* makeToggle(const QString& label, const char* tooltipKey, const QString& name);
    QToolButton* makeIconButton(const QString& symbol, const char* tooltipKey, const QString& name,
                                double size);
    void navigate(bool forward);
    void showState();
    QColor statusColor() const;

    FindReplaceState& state_;
    Actions actions_;
    bool freeBurn_ = false;
    QLineEdit* searchField_ = nullptr;
    ElidedLabel* status_ = nullptr;
    QToolButton* caseToggle_ = nullptr;
    QToolButton* wordToggle_ = nullptr;
    QToolButton* regexToggle_ = nullptr;
    QWidget* fieldPicker_ = nullptr;
    QButtonGroup* fieldButtons_ = nullptr;
    QLabel* allLinesLabel_ = nullptr;
    QToolButton* previous_ = nullptr;
    QToolButton* next_ = nullptr;
    QToolButton* replaceToggle_ = nullptr;
    QWidget* replaceRow_ = nullptr;
    QLineEdit* replaceField_ = nullptr;
    QPushButton* replace_ = nullptr;
    QPushButton* replaceAll_ = nullptr;
    Platform::Connection stateConnection_;
    Platform::Connection textSizeConnection_;
};

} // namespace Shotmark
