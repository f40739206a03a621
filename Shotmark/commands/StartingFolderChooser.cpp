/*
 * Wraps another file chooser and fills in the starting folder of requests that name none. Each
 * choose method passes the completed request on, then stores the folder of the result in the
 * defaults under a key for its kind, where the next dialog of that kind finds it. A cancelled
 * dialog stores nothing. The project, the defaults and the wrapped chooser are held without
 * ownership and must outlive this object.
 */
#include "Shotmark/commands/StartingFolderChooser.h"

#include "Shotmark/document/SubtitleProject.h"

#include <cstdlib>
#include <system_error>

namespace Shotmark {

namespace {

// The names end up in the stored defaults keys, so changing one loses the folder remembered under
// the old name.
const char* kindName(FileKind kind) {
    switch (kind) {
    case FileKind::unspecified:
        return "";
    case FileKind::media:
        return "media";
    case FileKind::subtitles:
        return "subtitles";
    case FileKind::editList:
        return "editList";
    case FileKind::movie:
        return "movie";
    case FileKind::overlayPictures:
        return "overlayPictures";
    case FileKind::report:
        return "report";
    case FileKind::dcp:
        return "dcp";
    case FileKind::font:
        return "font";
    case FileKind::project:
        return "project";
    }
    return "";
}

// With an error code the check does not throw for a failing file system query; a missing or
// unreachable path simply counts as no folder.
bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

} // namespace

StartingFolderChooser::StartingFolderChooser(FileChooserPort& dialogs, const SubtitleProject& project,
                                             Platform::Defaults& defaults, Path home)
    : dialogs_(dialogs), project_(&project), defaults_(defaults), home_(std::move(home)) {}

// The null project makes projectFolder return nothing, which leaves the remembered folder and then
// home.
StartingFolderChooser::StartingFolderChooser(FileChooserPort& dialogs, Platform::Defaults& defaults,
                                             Path home)
    : dialogs_(dialogs), project_(nullptr), defaults_(defaults), home_(std::move(home)) {}

std::string StartingFolderChooser::defaultsKey(FileKind kind) {
    // The empty key tells rememberedFolder and rememberFolder to leave the defaults alone.
    if (kind == FileKind::unspecified) return {};
    return std::string("lastFolder.") + kindName(kind);
}

StartingFolderChooser::Path StartingFolderChooser::userHome() {
    const char* home = std::getenv("HOME");
    // A HOME that is set but empty counts as unset.
    return home && *home ? Path(home) : Path("/");
}

std::optional<StartingFolderChooser::Path> StartingFolderChooser::rememberedFolder(FileKind kind) const {
    const std::string key = defaultsKey(kind);
    if (key.empty()) return std::nullopt;
    const std::string folder = defaults_.stringValue(key);
    // A folder since removed or unmounted is passed over rather than opening an empty dialog.
    if (folder.empty() || !isFolder(folder)) return std::nullopt;
    return Path(folder);
}

std::optional<StartingFolderChooser::Path> StartingFolderChooser::projectFolder() const {
    if (project_ == nullptr) return std::nullopt;
    const auto& projectFile = project_->projectFileURL();
    if (!projectFile || !isFolder(projectFile->parent_path())) return std::nullopt;
    return projectFile->parent_path();
}

// With /a remembered and the project in /b, subtitles start in /a but a project file in /b.
// Without a project folder, a project file also falls back to /a.
std::optional<StartingFolderChooser::Path> StartingFolderChooser::usualFolder(FileKind kind) const {
    auto project = projectFolder();
    // A project file is saved or looked for next to the project first, not where the last one went.
    if (kind == FileKind::project && project) return project;
    if (auto remembered = rememberedFolder(kind)) return remembered;
    return project;
}

FileChooserRequest StartingFolderChooser::startingWhereExpected(FileChooserRequest request) const {
    // The home folder is used without a check that it exists.
    if (!request.directory) request.directory = usualFolder(request.kind).value_or(home_);
    return request;
}

void StartingFolderChooser::rememberFolder(Platform::Defaults& defaults, FileKind kind, const Path& folder) {
    const std::string key = defaultsKey(kind);
    // An empty folder, such as the parent of a bare file name, would erase the remembered one. An
    // unchanged folder is not written again.
    if (key.empty() || folder.empty() || defaults.stringValue(key) == folder.string()) return;
    defaults.set(key, folder.string());
}

std::vector<StartingFolderChooser::Path>
StartingFolderChooser::chooseFilesToOpen(const FileChooserRequest& request) {
    auto files = dialogs_.chooseFilesToOpen(startingWhereExpected(request));
    // When several files are chosen, the first one decides the folder.
    if (!files.empty()) rememberFolder(defaults_, request.kind, files.front().parent_path());
    return files;
}

std::optional<StartingFolderChooser::Path>
StartingFolderChooser::chooseFileToSave(const FileChooserRequest& request) {
    auto file = dialogs_.chooseFileToSave(startingWhereExpected(request));
    if (file) rememberFolder(defaults_, request.kind, file->parent_path());
    return file;
}

std::optional<StartingFolderChooser::Path>
StartingFolderChooser::chooseFolder(const FileChooserRequest& request) {
    auto folder = dialogs_.chooseFolder(startingWhereExpected(request));
    // The chosen folder itself is remembered, not its parent as for files.
    if (folder) rememberFolder(defaults_, request.kind, *folder);
    return folder;
}

} // namespace Shotmark
