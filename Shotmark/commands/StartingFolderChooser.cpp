#include "Shotmark/commands/StartingFolderChooser.h"

#include "Shotmark/document/SubtitleProject.h"

#include <cstdlib>
#include <system_error>

namespace Shotmark {

namespace {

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
    }
    return "";
}

bool isFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

} // namespace

StartingFolderChooser::StartingFolderChooser(FileChooserPort& dialogs, const SubtitleProject& project,
                                             Platform::Defaults& defaults, Path home)
    : dialogs_(dialogs), project_(project), defaults_(defaults), home_(std::move(home)) {}

std::string StartingFolderChooser::defaultsKey(FileKind kind) {
    if (kind == FileKind::unspecified) return {};
    return std::string("lastFolder.") + kindName(kind);
}

StartingFolderChooser::Path StartingFolderChooser::userHome() {
    const char* home = std::getenv("HOME");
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

FileChooserRequest StartingFolderChooser::startingWhereExpected(FileChooserRequest request) const {
    if (request.directory) return request;
    if (auto remembered = rememberedFolder(request.kind)) {
        request.directory = std::move(remembered);
    } else if (const auto& projectFile = project_.projectFileURL();
               projectFile && isFolder(projectFile->parent_path())) {
        request.directory = projectFile->parent_path();
    } else {
        request.directory = home_;
    }
    return request;
}

void StartingFolderChooser::remember(FileKind kind, const Path& folder) {
    const std::string key = defaultsKey(kind);
    if (key.empty() || folder.empty() || defaults_.stringValue(key) == folder.string()) return;
    defaults_.set(key, folder.string());
}

std::vector<StartingFolderChooser::Path>
StartingFolderChooser::chooseFilesToOpen(const FileChooserRequest& request) {
    auto files = dialogs_.chooseFilesToOpen(startingWhereExpected(request));
    if (!files.empty()) remember(request.kind, files.front().parent_path());
    return files;
}

std::optional<StartingFolderChooser::Path>
StartingFolderChooser::chooseFileToSave(const FileChooserRequest& request) {
    auto file = dialogs_.chooseFileToSave(startingWhereExpected(request));
    if (file) remember(request.kind, file->parent_path());
    return file;
}

std::optional<StartingFolderChooser::Path>
StartingFolderChooser::chooseFolder(const FileChooserRequest& request) {
    auto folder = dialogs_.chooseFolder(startingWhereExpected(request));
    if (folder) remember(request.kind, *folder);
    return folder;
}

} // namespace Shotmark
