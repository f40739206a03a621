#pragma once

#include "Shotmark/list/EntryRowActions.h"
#include "Shotmark/list/EntryRowData.h"

#include <QWidget>

#include <functional>
#include <string>

class QFrame;
class QHBoxLayout;
class QToolButton;

namespace Shotmark {

class IssueBadge;
class NotePopoverButton;
class SmeColorButton;

// The tool bar of a card in edit mode: style toggles, placement menus (SME profiles and free-burn
// projects), fixing tools, note, issue badge, and split, timing fix, insert and delete. Changes of
// the card's own subtitle go through `edit`, one undo step each; the rest through the actions.
class EntryRowToolbar : public QWidget {
public:
    using Edit =
        std::function<void(const std::string& actionName, const std::function<void(SubtitleEntry&)>& change)>;

    explicit EntryRowToolbar(QWidget* parent = nullptr);

    void setEdit(Edit edit) { edit_ = std::move(edit); }
    void setActions(const EntryRowActions& actions);
    void present(const EntryRowData& data);
    bool hasOpenPopover() const;

    // Whether the AI rewrite button is highlighted: an AI review issue, or an issue the rewrite helps with.
    static bool suggestsAIRewrite(const EntryRowData& data);
    static QStringList symbolNames();

    IssueBadge* issueBadge() const { return issueBadge_; }
    NotePopoverButton* noteButton() const { return noteButton_; }
    SmeColorButton* colorButton() const { return colorButton_; }
    QToolButton* button(const char* objectName) const;

private:
    QToolButton* addIconButton(const char* name, std::function<void()> onClick);
    QToolButton* addMenu(const char* name, const char* tooltipKey);
    QFrame* addDivider();
    void fillPositionMenu(std::uint8_t position);
    void fillChoiceMenus();
    void setIcon(QToolButton* button, const QString& symbol, const QColor& color);
    void change(const std::string& name, const std::function<void(SubtitleEntry&)>& edit);

    Edit edit_;
    EntryRowActions actions_;
    EntryRowData data_;
    QHBoxLayout* row_;
    QToolButton* italic_;
    QToolButton* dialogue_;
    QToolButton* topBottom_;
    QToolButton* lock_;
    QFrame* placementDivider_;
    QToolButton* alignment_;
    QToolButton* position_;
    QToolButton* kind_;
    SmeColorButton* colorButton_;
    QFrame* directionDivider_;
    QToolButton* direction_;
    QToolButton* autoFix_;
    QToolButton* aiRewrite_;
    NotePopoverButton* noteButton_;
    IssueBadge* issueBadge_;
    QToolButton* split_;
    QToolButton* fixTiming_;
    QToolButton* insert_;
    QToolButton* delete_;
};

} // namespace Shotmark
