/*
 * Keeps one window per open project and carries the project from opening through saving to
 * closing. show() ties project, undo manager, autosave timer and window together, and the close
 * handler it installs leads to remove(). Menu saves, saves before closing and the autosave meet in
 * write(), which notes the undo manager's save point and hands a record to the saver;
 * finishWrite() takes the outcome, at once or later, and decides whether the document counts as
 * saved. The ChangedFile value passed along settles what happens when the file on disk is not the
 * one the saver knows. Documents are looked up in documents_, so one taken off that list is closed
 * for later lookups.
 */
#include "Shotmark/shell/DocumentController.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightPlayer/DetachedVideoManager.h"
#include "Platform/AtomicFile.h"
#include "Platform/FileIdentity.h"
#include "Platform/Localizer.h"
#include "Platform/OneShotTimer.h"
#include "Platform/UndoManager.h"
#include "Shotmark/commands/QtConfirmPort.h"
#include "Shotmark/commands/QtFileChooserPort.h"
#include "Shotmark/commands/StartingFolderChooser.h"
#include "Shotmark/document/SubtitleProject.h"
#include "Shotmark/document/SubtitleStyleStore.h"
#include "Shotmark/document/UndoCoordinator.h"
#include "Shotmark/shell/FocusedAppActions.h"
#include "Shotmark/shell/MenuBarBuilder.h"
#include "Shotmark/window/ContentView.h"
#include "Shotmark/window/DocumentWindow.h"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

#include <algorithm>

namespace Shotmark {

namespace {

// With the dot, as path::extension() returns it; the filter below lists the same extension without
// it.
constexpr const char* projectExtension = ".shotmark";
const FileFilter projectFiles{"Shotmark", {"shotmark"}, {}};

// Appends and does not replace, so a dot in the chosen name survives: "take.1" becomes
// "take.1.shotmark", while "take.shotmark" stays as it is.
std::filesystem::path withProjectExtension(std::filesystem::path file) {
    if (file.extension() != projectExtension) file += projectExtension;
    return file;
}

// Brings the different spellings of a path to one form, because documentAt() compares paths with a
// plain ==. weakly_canonical resolves the part that exists and only normalizes the rest, so it
// also works for a save target that is not there yet.
std::filesystem::path canonicalPath(const std::filesystem::path& file) {
    std::error_code error;
    auto canonical = std::filesystem::weakly_canonical(std::filesystem::absolute(file, error), error);
    // The fallback tidies the text alone, "/a/b/../c" to "/a/c", and leaves symbolic links
    // unresolved.
    return error ? std::filesystem::absolute(file).lexically_normal() : canonical;
}

// Runs a modal box over the window. An answer other than the two buttons kept in variables counts
// as cancel, so dismissing the box never discards edits.
DocumentController::SaveChoice askToSaveChanges(QWidget& window, const std::string& documentName) {
    QMessageBox box(QMessageBox::Warning, localized("document.unsavedChanges"),
                    localized("document.saveChanges ", {documentName}), QMessageBox::NoButton, &window);
    box.setInformativeText(localized("document.saveChangesDetail"));
    QPushButton* save = box.addButton(localized("document.save"), QMessageBox::AcceptRole);
    QPushButton* dontSave = box.addButton(localized("document.dontSave"), QMessageBox::DestructiveRole);
    box.addButton(localized("document.cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.exec();
    if (box.clickedButton() == save) return DocumentController::SaveChoice::save;
    if (box.clickedButton() == dontSave) return DocumentController::SaveChoice::dontSave;
    return DocumentController::SaveChoice::cancel;
}

// Has no parent window, since the file that failed to open never got one. Blocks until the user
// dismisses it.
void reportOpenFailure(const std::filesystem::path& file, const Platform::Error& error) {
    QMessageBox box(QMessageBox::Warning, localized("error.openProjectTitle"),
                    localized("error.openProjectFailed ", {file.filename().string()}));
    box.setInformativeText(localized(error));
    box.exec();
}

// The window that a popup, menu, dialog or tool window was opened from.
QWindow* openerOf(QWindow& window) {
    // The window system's own links come first; the search through the widgets below is for
    // windows that have neither a transient parent nor a parent window.
    if (QWindow* opener = window.transientParent()) return opener;
    if (QWindow* parent = window.parent()) return parent;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() != &window) continue;
        // Climbs past parents whose top-level widget has no native window yet, up to the first one
        // that has.
        for (QWidget* parent = widget->parentWidget(); parent != nullptr; parent = parent->parentWidget())
            if (QWindow* opener = parent->window()->windowHandle()) return opener;
        // The widget of this window was found and has no opener, so no other widget needs a look.
        return nullptr;
    }
    return nullptr;
}

} // namespace

// The state of one open project. It lives on the heap and keeps its address for life, which the
// timer, undo and save callbacks rely on when they capture it by reference. Members go in reverse
// order: first the saver, then the undo connection and the timer, last the undo manager and the
// project.
struct DocumentController::Document {
    std::shared_ptr<SubtitleProject> project;
    std::shared_ptr<Platform::UndoManager> undoManager;
    // Not owned through this pointer: the controller's destructor deletes the window, or remove()
    // schedules its deletion.
    DocumentWindow* window = nullptr;
    std::unique_ptr<Platform::OneShotTimer> autosave;
    Platform::Connection undoChanges;
    // Told (by the autosave's note or the question) that another program changed the file, and not
    // saved since: the autosave then leaves it alone in silence.
    bool changedFileTold = false;
    // True while the question's event loop runs, so that a second refused save returns false and
    // does not open another question on top.
    bool askingAboutChangedFile = false;
    // Last, so that it goes first: no save completion runs for a document that is gone.
    std::unique_ptr<ProjectSaver> saver = std::make_unique<ProjectSaver>();
};

DocumentController::DocumentController(AIServices& ai, Platform::Scheduler& scheduler,
                                       Platform::Defaults& defaults, QObject* parent)
    : QObject(parent), ai_(ai), scheduler_(scheduler), defaults_(defaults), prompts_(defaultPrompts()) {
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &DocumentController::focusMoved);
}

// The menus act on the focused document: the document window that is active, or whose popup, menu,
// tooltip or dialog is. Only another document window replaces it; another main window of the
// program (welcome, settings) leaves the menus without one.
void DocumentController::focusMoved(QWindow* focus) {
    // No window of the program has the focus, for instance while another program is in front. The
    // menus keep the document they had.
    if (focus == nullptr) return;
    if (Document* document = documentShowing(*focus)) {
        ContentView& content = document->window->content();
        FocusedAppActions& focused = FocusedAppActions::shared();
        // Moving between a document and its own dialogs or detached video keeps the same owner, so
        // nothing is published again.
        if (focused.owner() != &content) focused.publish(&content, content.appActions());
        return;
    }
    // Reached when no document was found for the window. Only a plain, non-modal top-level window
    // takes the document from the menus; a popup, tooltip or modal dialog with no known opener
    // leaves them as they are.
    if (focus->type() == Qt::Window && focus->modality() == Qt::NonModal) FocusedAppActions::shared().clear();
}

// The document of a window: its own, or that of the window it was opened from.
DocumentController::Document* DocumentController::documentShowing(QWindow& window) const {
    // Walks outward one opener at a time: a menu opened from a document's dialog leads to the
    // dialog, then to the document window, where the search ends.
    for (QWindow* each = &window; each != nullptr; each = openerOf(*each)) {
        for (const auto& document : documents_) {
            ContentView& content = document->window->content();
            // The detached video is a window of its own but counts as its document's. There may be
            // none, hence the null check below.
            const QWidget* video = content.detachedVideo().window();
            if (document->window->windowHandle() == each ||
                (video != nullptr && video->windowHandle() == each))
                return document.get();
        }
    }
    return nullptr;
}

// The windows are deleted while each Document in the list is still whole; the documents follow
// when documents_ itself is destroyed.
DocumentController::~DocumentController() {
    // Windows refer to their documents: they go first.
    for (auto& document : documents_)
        delete document->window;
}

DocumentController::Prompts DocumentController::defaultPrompts() const {
    return {askToSaveChanges, reportOpenFailure};
}

// Starts without a file, so the autosave stays idle until a successful Save As gives the window
// one.
DocumentWindow* DocumentController::newDocument() {
    auto document = std::make_unique<Document>();
    document->project = std::make_shared<SubtitleProject>();
    return show(std::move(document), std::nullopt);
}

DocumentWindow* DocumentController::openDocument(const Path& file) {
    const Path path = canonicalPath(file);
    // A path that is already open is not read again, so edits in its window are kept; the window
    // is only brought forward.
    if (Document* open = documentAt(path)) {
        open->window->show();
        open->window->raise();
        open->window->activateWindow();
        return open->window;
    }
    // Looked at before reading: a file replaced in between is then taken for a change, never the reverse.
    const auto readFile = Platform::FileIdentity::of(path);
    auto read = SubtitleProject::open(path);
    if (!read) {
        if (prompts_.reportOpenFailure) prompts_.reportOpenFailure(path, read.error());
        return nullptr;
    }
    auto document = std::make_unique<Document>();
    document->project = std::move(read.value());
    // Gives the saver the identity taken before the read. The first ordinary save compares against
    // it to tell whether the file is still the one that was opened.
    document->saver->knowFileRead(path, readFile);
    return show(std::move(document), path);
}

// Completes a Document that has only its project (and, for an opened file, what its saver knows),
// builds its window and puts it in the list. Both newDocument() and openDocument() end here.
DocumentWindow* DocumentController::show(std::unique_ptr<Document> document, std::optional<Path> file) {
    // Must come before `file` is moved into the content view below.
    if (file) StartingFolderChooser::rememberFolder(defaults_, FileKind::project, file->parent_path());
    // Stays valid after `document` is moved into the list: the move passes on the pointer, and the
    // object keeps its place.
    Document& shown = *document;
    shown.undoManager = std::make_shared<Platform::UndoManager>(scheduler_);
    shown.autosave = std::make_unique<Platform::OneShotTimer>(scheduler_);
    auto* content = new ContentView(shown.project, std::move(file), shown.undoManager, ai_, scheduler_);
    content->setOnFileShown(onProjectFileShown_);
    content->setOnOpenSettings(onOpenSettings_);
    shown.window = new DocumentWindow(content);
    DocumentWindow* window = shown.window;
    // Decides whether the window may close: true lets it go, false keeps it. The handler looks the
    // document up by window and holds no pointer to it, so a document already off the list simply
    // lets its window close.
    window->setCloseRequestHandler([this, window, content] {
        Document* closing = documentOf(*window);
        if (closing == nullptr) return true;
        if (isEdited(*window)) {
            const auto name = content->fileURL() ? content->fileURL()->stem().string()
                                                 : Platform::Localizer::text("document.untitled");
            // Timers run while the question waits: an autosave must not write what the user may discard.
            closing->autosave->cancel();
            // With no prompt installed the answer is cancel: an edited document stays open and is
            // not dropped unasked.
            const SaveChoice choice =
                prompts_.askToSaveChanges ? prompts_.askToSaveChanges(*window, name) : SaveChoice::cancel;
            // save() waits for the file here, so its result is known before the window goes. A
            // failed write, or a Save As dialog the user cancels, keeps the window just as cancel
            // does, and the autosave stopped above is scheduled again.
            if (choice == SaveChoice::cancel || (choice == SaveChoice::save && !save(*window))) {
                scheduleAutosave(*closing);
                return false;
            }
        }
        remove(*closing);
        return true;
    });
    // Lets scheduleAutosave() judge afresh after each change the undo manager reports, whether it
    // came from an edit, an undo or a redo.
    shown.undoChanges = shown.undoManager->changed().connect([this, &shown] { scheduleAutosave(shown); });
    // Refreshes the menus only while this content owns them. Without the check, a document in the
    // background could take the menus from the focused one.
    connect(content, &ContentView::appActionsInvalidated, this, [content] {
        FocusedAppActions& focused = FocusedAppActions::shared();
        if (focused.owner() == content) focused.publish(content, content->appActions());
    });
    MenuBarBuilder::build(*window->menuBar(), commandsFor(*window));
    // On the list before the window is shown, so that focusMoved() can find the document once its
    // window takes the focus.
    documents_.push_back(std::move(document));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// Copies the application's commands as they are now and adds those bound to this window. The menu
// bar is built once, in show(), so commands set later reach only windows opened afterwards.
MenuCommands DocumentController::commandsFor(DocumentWindow& window) {
    MenuCommands commands = applicationCommands_;
    commands.save = [this, &window] { save(window, Writing::inBackground); };
    commands.saveAs = [this, &window] { saveAs(window, Writing::inBackground); };
    commands.openProject = [this, &window] { openWithDialog(&window); };
    // Goes through the window's close handler, and so through the question about unsaved changes.
    commands.close = [&window] { window.close(); };
    commands.undo = [&window] { window.content().undoCoordinator().undo(); };
    commands.redo = [&window] { window.content().undoCoordinator().redo(); };
    commands.undoManager = &window.content().undoManager();
    return commands;
}

void DocumentController::openWithDialog(DocumentWindow* from) {
    if (!hasDocumentWithFile()) {
        // Queued, so the refusal action runs after the current event has been handled and not
        // inside the menu command that asked. With no action set, the request does nothing.
        if (onOpenRefused_)
            QMetaObject::invokeMethod(
                this, [this] { onOpenRefused_(); }, Qt::QueuedConnection);
        return;
    }
    chooseAndOpen(from);
}

void DocumentController::chooseAndOpen(DocumentWindow* from) {
    if (const auto file = chooseProjectToOpen(from)) openDocument(*file);
}

// Never the process's working folder: the project's own, else the last project's, else the home folder.
std::unique_ptr<FileChooserPort> DocumentController::projectDialogs(FileChooserPort& desktop,
                                                                    DocumentWindow* from) const {
    // The returned chooser works through this object, so a caller's `desktop` has to outlive it.
    // Both callers keep theirs as a local until the dialog has answered.
    FileChooserPort& dialogs = fileChooser_ ? *fileChooser_ : desktop;
    const auto home = StartingFolderChooser::userHome();
    if (from == nullptr) return std::make_unique<StartingFolderChooser>(dialogs, defaults_, home);
    return std::make_unique<StartingFolderChooser>(dialogs, from->content().project(), defaults_, home);
}

std::optional<DocumentController::Path> DocumentController::chooseProjectToOpen(DocumentWindow* from) {
    QtFileChooserPort desktop(from);
    return projectDialogs(desktop, from)
        ->chooseFileToOpen({.title = Platform::Localizer::text("menu.openProject"),
                            .filters = {projectFiles},
                            .kind = FileKind::project});
}

std::optional<DocumentController::Path> DocumentController::chooseSaveLocation(DocumentWindow& window) {
    const auto& current = window.content().fileURL();
    // The stem drops the extension that is added again below: "Talk.shotmark" gives "Talk" and is
    // suggested as "Talk.shotmark".
    const std::string name =
        current ? current->stem().string() : Platform::Localizer::text("document.untitled");
    QtFileChooserPort desktop(&window);
    return projectDialogs(desktop, &window)
        ->chooseFileToSave({.title = Platform::Localizer::text("document.saveProject"),
                            .filters = {projectFiles},
                            .suggestedName = name + projectExtension,
                            .kind = FileKind::project});
}

bool DocumentController::save(DocumentWindow& window, Writing writing) {
    Document* document = documentOf(window);
    if (document == nullptr) return false;
    const auto& file = window.content().fileURL();
    // The first save of a document without a file becomes a Save As, with the same choice of
    // waiting or not.
    if (!file) return saveAs(window, writing);
    // The user asked for this save, so a file changed by another program leads to a question. The
    // autosave passes `keep` for the same case and only posts a note.
    return write(*document, *file, writing, ChangedFile::ask);
}

void DocumentController::finishSaves() {
    for (const auto& document : documents_)
        document->saver->finish();
}

bool DocumentController::saveAs(DocumentWindow& window, Writing writing) {
    Document* document = documentOf(window);
    if (document == nullptr) return false;
    const auto chosen = chooseSaveLocation(window);
    // Cancelling the dialog counts as not saved, which also stops a close that was waiting for
    // this save.
    if (!chosen) return false;
    // The extension is added first, so the path compared with the open documents is the one that
    // would be written: choosing "Talk" is refused when another window shows "Talk.shotmark" in
    // that folder.
    const Path target = canonicalPath(withProjectExtension(*chosen));
    // A file stays open in one window only.
    if (const Document* other = documentAt(target); other != nullptr && other != document) {
        window.content().notifier().post(Platform::Localizer::text("error.saveProjectFailed"),
                                         Platform::Localizer::text("error.projectAlreadyOpen"),
                                         AppNote::Kind::error);
        return false;
    }
    // The target need not be a file the saver knows, so it may be replaced whatever is there. The
    // window takes the new path only in finishWrite(), after the write has succeeded.
    return write(*document, target, writing, ChangedFile::replace);
}

// Only the copy of the project's state runs here; encoding and writing follow on the saver's thread.
bool DocumentController::write(Document& document, const Path& file, Writing writing, ChangedFile changed) {
    // The file keeps the application's current style, which the window took from the project. The
    // project lets go first the snapshots its file could no longer hold beside a list grown since.
    auto record = document.project->recordToSave(SubtitleStyleStore::shared().style());
    // Taken right after the record on the same thread, so both describe the same state.
    // finishWrite() marks this point as saved, not whatever state the document has reached by
    // then.
    const std::uint64_t savePoint = document.undoManager->savePoint();
    // This write covers what a pending autosave would have written; a later edit schedules a new
    // one.
    document.autosave->cancel();
    // `ask` and `keep` both restrict the saver to the known file. They differ only in
    // finishWrite(), in how a refusal is handled.
    const auto replacing = changed == ChangedFile::replace ? ProjectSaver::Replacing::anyFile
                                                           : ProjectSaver::Replacing::knownFileOnly;
    if (writing == Writing::waitForIt)
        return finishWrite(document, file, savePoint, writing, changed,
                           document.saver->save(std::move(record), file, replacing));
    // The completion holds the document by reference, which works because the saver belongs to
    // that document and is destroyed before its other members. The path is captured by value, as
    // the caller's reference need not last until the outcome arrives.
    document.saver->saveInBackground(
        std::move(record), file,
        [this, &document, file, savePoint, changed](const ProjectSaver::Outcome& outcome) {
            finishWrite(document, file, savePoint, Writing::inBackground, changed, outcome);
        },
        replacing);
    // Says only that the save has started. A failure reaches the user later, through
    // finishWrite().
    return true;
}

// Edits made while the file was written stay unsaved.
bool DocumentController::finishWrite(Document& document, const Path& file, std::uint64_t savePoint,
                                     Writing writing, ChangedFile changed,
                                     const ProjectSaver::Outcome& outcome) {
    // The saver refused because the file is not the one it knows. For `ask`, the result is that of
    // whatever the user chooses; the autosave leaves the file as it is.
    if (!outcome && outcome.error().key == Platform::AtomicFile::changedOnDiskKey) {
        if (changed == ChangedFile::ask) return askAboutChangedFile(document, file, writing);
        tellOnceOfChangedFile(document, file);
        return false;
    }
    if (!outcome) {
        // The save point is not marked and the window keeps its path, so after a failure the
        // document still counts as edited.
        document.window->content().notifier().post(Platform::Localizer::text("error.saveProjectFailed"),
                                                   Platform::Localizer::text(outcome.error()),
                                                   AppNote::Kind::error);
        return false;
    }
    // The file on disk is now the one just written, so the autosave may write to it again.
    document.changedFileTold = false;
    document.undoManager->markSaved(savePoint);
    // For a Save As this is the moment the window changes files; later saves and autosaves go to
    // the new path.
    document.window->content().setFileURL(file);
    StartingFolderChooser::rememberFolder(defaults_, FileKind::project, file.parent_path());
    return true;
}

// The question runs its own event loop: timers and other saves' outcomes arrive while it waits, so the
// autosave waits too, and a second refused save does not ask over it.
bool DocumentController::askAboutChangedFile(Document& document, const Path& file, Writing writing) {
    if (document.askingAboutChangedFile) return false;
    // Set before the answer is known. If the user cancels, the autosave stays away from the file,
    // without a further note, until a save succeeds.
    document.changedFileTold = true;
    document.autosave->cancel();
    DocumentWindow& window = *document.window;
    QtConfirmPort desktop(&window);
    ConfirmPort& confirm = confirm_ ? *confirm_ : desktop;
    document.askingAboutChangedFile = true;
    // The answer is the index of a button, so the order of this list and the checks below belong
    // together: 0 is save as, 1 is overwrite, and the rest counts as cancel.
    const auto answer = confirm.ask({.style = ConfirmRequest::Style::warning,
                                     .title = Platform::Localizer::text("document.fileChangedOnDisk"),
                                     .message = Platform::Localizer::text("document.fileChangedOnDiskDetail ",
                                                                          {file.filename().string()}),
                                     .buttons = {Platform::Localizer::text("document.saveAsInstead"),
                                                 Platform::Localizer::text("document.overwrite"),
                                                 Platform::Localizer::text("document.cancel")}});
    // The window may have been closed from elsewhere while the question waited.
    if (documentOf(window) != &document) return false;
    // Touched only after the check above, because a document closed during the question may no
    // longer exist.
    document.askingAboutChangedFile = false;
    if (answer == std::size_t{0}) return saveAs(window, writing);
    // Writes again with `replace`, which lifts the known-file restriction, so the same refusal
    // does not bring the question back. `writing` is passed on so that a save before closing still
    // waits.
    if (answer == std::size_t{1}) return write(document, file, writing, ChangedFile::replace);
    return false;
}

void DocumentController::tellOnceOfChangedFile(Document& document, const Path& file) {
    // The flag is shared with the question: a user who has already been asked about this file gets
    // no note as well.
    if (document.changedFileTold) return;
    document.changedFileTold = true;
    document.window->content().notifier().post(
        Platform::Localizer::text("document.autosaveLeftFile"),
        Platform::Localizer::text("document.autosaveLeftFileDetail ", {file.filename().string()}),
        AppNote::Kind::warning);
}

// Starts the timer for a modified document that has a file and stops it otherwise. Needs the
// document's window to be set, since the file path is read from it.
void DocumentController::scheduleAutosave(Document& document) {
    const auto& file = document.window->content().fileURL();
    if (!file || !document.undoManager->isModified()) {
        document.autosave->cancel();
        return;
    }
    document.autosave->start(autosaveDelaySeconds, [this, &document] {
        // Read again when the timer fires: in the meantime a Save As may have changed the path, or
        // the document may have stopped counting as modified.
        const auto& target = document.window->content().fileURL();
        if (target && document.undoManager->isModified() && !document.changedFileTold)
            write(document, *target, Writing::inBackground, ChangedFile::keep);
    });
}

bool DocumentController::close(DocumentWindow& window) {
    return window.close();
}

bool DocumentController::closeAll() {
    // Walks the copy that windows() returns, because each close takes its document off documents_.
    // Windows closed before the first kept one stay closed.
    for (DocumentWindow* window : windows()) {
        if (!window->close()) return false;
    }
    return true;
}

void DocumentController::closeUnsavedUneditedDocuments() {
    for (DocumentWindow* window : windows()) {
        // Both conditions count: a new project with edits stays open, and so does an unedited one
        // that has a file.
        if (!window->content().fileURL() && !isEdited(*window)) window->close();
    }
}

// Takes the document off the list at once but keeps it alive until its window is destroyed. A
// second call for the same document finds nothing and returns.
void DocumentController::remove(Document& document) {
    auto found = std::find_if(documents_.begin(), documents_.end(),
                              [&](const auto& each) { return each.get() == &document; });
    if (found == documents_.end()) return;
    // Ownership leaves the list before the erase and becomes shared, so that the callback on the
    // window's destruction can hold it. A background save that finishes in between still finds a
    // living document.
    std::shared_ptr<Document> closing(std::move(*found));
    documents_.erase(found);
    // The timer and the undo connection are stopped first, so neither can schedule a write for a
    // document that is closing.
    closing->autosave->cancel();
    closing->undoChanges.reset();
    DocumentWindow* window = closing->window;
    // Takes the menus off this document's actions before its window goes away.
    FocusedAppActions::shared().withdraw(&window->content());
    window->setCloseRequestHandler({});
    window->hide();
    // The window's views refer to the project and its undo manager until the window is gone.
    connect(window, &QObject::destroyed, this, [closing]() mutable { closing.reset(); });
    // Deferred, because remove() is called from inside this window's own close handler, and
    // deleting the window there would destroy it under the running call.
    window->deleteLater();
    // Emitted last, so a listener that asks windows() or hasVisibleWindow() no longer sees the
    // closed document.
    Q_EMIT windowClosed();
}

// Returns a separate list, so callers can close windows while walking through it.
std::vector<DocumentWindow*> DocumentController::windows() const {
    std::vector<DocumentWindow*> result;
    for (const auto& document : documents_)
        result.push_back(document->window);
    return result;
}

bool DocumentController::hasVisibleWindow() const {
    return std::any_of(documents_.begin(), documents_.end(),
                       [](const auto& document) { return document->window->isVisible(); });
}

bool DocumentController::hasDocumentWithFile() const {
    return std::any_of(documents_.begin(), documents_.end(), [](const auto& document) {
        // A Save As still being written does not count yet; the path is set once the write
        // succeeds.
        return document->window->content().fileURL().has_value();
    });
}

bool DocumentController::isEdited(const DocumentWindow& window) const {
    const Document* document = documentOf(window);
    // A window that is no longer on the list counts as unedited.
    return document != nullptr && document->undoManager->isModified();
}

// Compares addresses and never looks into the window passed in, so it can also tell whether a
// window is still listed after an event loop has run.
DocumentController::Document* DocumentController::documentOf(const DocumentWindow& window) const {
    for (const auto& document : documents_)
        if (document->window == &window) return document.get();
    return nullptr;
}

// Compares exact paths, so callers pass the result of canonicalPath(). A document without a file
// matches no path.
DocumentController::Document* DocumentController::documentAt(const Path& file) const {
    for (const auto& document : documents_)
        if (document->window->content().fileURL() == file) return document.get();
    return nullptr;
}

} // namespace Shotmark

#include "moc_DocumentController.cpp"
