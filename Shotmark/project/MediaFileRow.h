#pragma once

#include "Shotmark/project/MediaStatus.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>

class QBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QToolButton;

namespace Shotmark {

class MediaStatusLabel;
class ElidedLabel;
class RenameEditor;

// One media file of the project media panel: its symbol, name and status, then its place, the
// rename editor, its length with the comparison toggle, reveal and rename, the copy into the project
// and the progress of a rename or copy under way. The rows that use it add their own controls.
class MediaFileRow final : public QWidget {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> toggleComparison;
        std::function<void()> reveal;
        std::function<void()> beginRename;
        std::function<void()> commitRename;
        std::function<void()> cancelRename;
        std::function<void(const std::string& text)> renameEdited;
        std::function<void()> copyIntoProject;
    };
    struct Shown {
        QString symbol;
        QColor symbolColor;
        QString name;
        bool nameIsPlaceholder = false;
        MediaStatus status = MediaStatus::undefined;
        // None hides the place, the rename editor, "reveal", "rename" and the copy.
        std::optional<std::string> location;
        bool showsActions = true;
        bool isRenaming = false;
        std::optional<std::string> duration;
        bool isComparing = false;
        bool canRename = false;
        bool canCopy = false;
        std::optional<double> transfer;
    };

    MediaFileRow(Actions actions, QWidget* parent = nullptr);

    void present(const Shown& shown, const std::string& renameText);

    // Controls of the rows that use this one: after the name, before "reveal", at the end of the actions.
    void addToTitle(QWidget* widget);
    void addBeforeReveal(QWidget* widget);
    void addAfterActions(QWidget* widget);
    // Below the title, whatever the file: the choice of a file when there is none.
    void addBelowTitle(QWidget* widget);

private:
    QWidget* buildTitle();
    QWidget* buildActions(QWidget* parent);
    QWidget* indented(QWidget* content);
    void presentActions(const Shown& shown);

    Actions actions_;
    QBoxLayout* column_;
    QBoxLayout* title_;
    QBoxLayout* actionLine_;
    QLabel* icon_;
    ElidedLabel* name_;
    MediaStatusLabel* status_;
    QWidget* locationLine_;
    ElidedLabel* location_;
    QWidget* editorLine_;
    RenameEditor* editor_;
    QWidget* actionsLine_;
    QLabel* duration_;
    QToolButton* comparison_;
    QPushButton* reveal_;
    QPushButton* rename_;
    QWidget* copyLine_;
    QPushButton* copy_;
    QProgressBar* transfer_;
};

} // namespace Shotmark
