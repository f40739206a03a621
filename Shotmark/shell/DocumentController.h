#pragma once

#include "Platform/Defaults.h"
#include "Platform/Error.h"
#include "Platform/Scheduler.h"
#include "Shotmark/document/ProjectSaver.h"
#include "Shotmark/shell/MenuCommands.h"

#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;
class QWindow;

namespace Shotmark {

class AIServices;
class ConfirmPort;
class DocumentWindow;
class FileChooserPort;

// The document machinery: one window per open project, a path opened once (opening it again brings
// its window forward), atomic saves through the project writer, the unsaved-changes question on
// close and quit, and autosave of edited projects that have a file. Its dialogs for project files open
// in the project's folder, else where the last project was opened or saved, else the home folder.
// A save replaces only the file the window read or last wrote: when another program has put another
// there, the user is asked (overwrite, save as, cancel) and the autosave leaves it alone and says so.
// Main thread only.
class DocumentController final : public QObject {
    Q_OBJECT
public:
    using Path = std::filesystem::path;
    enum class SaveChoice { save, dontSave, cancel };
    // A save from the menu or the autosave timer writes in the background; one before closing waits.
    enum class Writing { waitForIt, inBackground };

    // The questions the machinery asks the user; dialogs by default, replaced in tests.
    struct Prompts {
        std::function<SaveChoice(QWidget& window, const std::string& documentName)> askToSaveChanges;
        std::function<void(const Path& file, const Platform::Error& error)> reportOpenFailure;
    };

    static constexpr double autosaveDelaySeconds = 5.0;

    // The AI services every window sends its requests through (and migrates the keys of when shown);
    // the defaults keep the folder of the last project.
    explicit DocumentController(AIServices& ai,
                                Platform::Scheduler& scheduler = Platform::Scheduler::shared(),
                                Platform::Defaults& defaults = Platform::Defaults::standard(),
                                QObject* parent = nullptr);
    ~DocumentController() override;

    void setPrompts(Prompts prompts) { prompts_ = std::move(prompts); }
    // The dialogs for project files; the desktop's own unless replaced (tests).
    void setFileChooser(FileChooserPort& dialogs) { fileChooser_ = &dialogs; }
    // The question about a project file another program changed; the desktop's own unless replaced.
    void setConfirm(ConfirmPort& confirm) { confirm_ = &confirm; }
    // The application's commands, offered in every document window's menu bar.
    void setApplicationCommands(MenuCommands commands) { applicationCommands_ = std::move(commands); }
    // Told of every project file a window shows (to keep the recent list).
    void setOnProjectFileShown(std::function<void(const Path&)> onShown) {
        onProjectFileShown_ = std::move(onShown);
    }
    // Brings up the settings window; a window's AI notes offer it.
    void setOnOpenSettings(std::function<void()> openSettings) { onOpenSettings_ = std::move(openSettings); }
    // Runs instead of the open dialog while no open document has a file.
    void setOnOpenRefused(std::function<void()> onRefused) { onOpenRefused_ = std::move(onRefused); }

    DocumentWindow* newDocument();
    // Nothing when the file cannot be read; the failure is reported.
    DocumentWindow* openDocument(const Path& file);
    // The open dialog, once a saved project is open; before that the refusal action. Over the window
    // it was asked from, in its project's folder; without one, over the whole program.
    void openWithDialog(DocumentWindow* from = nullptr);
    // The open dialog whatever is open; the chosen project is opened.
    void chooseAndOpen(DocumentWindow* from = nullptr);
    // True when the file is written, or for a save in the background, when the save has started.
    bool save(DocumentWindow& window, Writing writing = Writing::waitForIt);
    bool saveAs(DocumentWindow& window, Writing writing = Writing::waitForIt);
    // Waits for the saves under way in the background; their outcomes arrive through the main queue.
    void finishSaves();
    // Asks about unsaved changes first; false when the user kept the window.
    bool close(DocumentWindow& window);
    // For quitting: every window, with the question where needed; stops at the first kept one.
    bool closeAll();
    // Closes, without asking, the never-saved documents that hold no edits.
    void closeUnsavedUneditedDocuments();

    std::vector<DocumentWindow*> windows() const;
    bool hasVisibleWindow() const;
    bool hasDocumentWithFile() const;
    bool isEdited(const DocumentWindow& window) const;

signals:
    void windowClosed();

private:
    struct Document;
    // What a write does when the file at its path is not the one the window knows.
    enum class ChangedFile { replace, ask, keep };

    DocumentWindow* show(std::unique_ptr<Document> document, std::optional<Path> file);
    Document* documentOf(const DocumentWindow& window) const;
    Document* documentAt(const Path& file) const;
    bool write(Document& document, const Path& file, Writing writing, ChangedFile changed);
    bool finishWrite(Document& document, const Path& file, std::uint64_t savePoint, Writing writing,
                     ChangedFile changed, const ProjectSaver::Outcome& outcome);
    bool askAboutChangedFile(Document& document, const Path& file, Writing writing);
    void tellOnceOfChangedFile(Document& document, const Path& file);
    void remove(Document& document);
    void scheduleAutosave(Document& document);
    void focusMoved(QWindow* focus);
    Document* documentShowing(QWindow& window) const;
    MenuCommands commandsFor(DocumentWindow& window);
    Prompts defaultPrompts() const;
    std::unique_ptr<FileChooserPort> projectDialogs(FileChooserPort& desktop, DocumentWindow* from) const;
    std::optional<Path> chooseProjectToOpen(DocumentWindow* from);
    std::optional<Path> chooseSaveLocation(DocumentWindow& window);

    AIServices& ai_;
    Platform::Scheduler& scheduler_;
    Platform::Defaults& defaults_;
    Prompts prompts_;
    FileChooserPort* fileChooser_ = nullptr;
    ConfirmPort* confirm_ = nullptr;
    MenuCommands applicationCommands_;
    std::function<void(const Path&)> onProjectFileShown_;
    std::function<void()> onOpenSettings_;
    std::function<void()> onOpenRefused_;
    std::vector<std::unique_ptr<Document>> documents_;
};

} // namespace Shotmark
