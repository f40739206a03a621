#pragma once

#include "Shotmark/commands/FileChooserPort.h"

#include "Platform/Defaults.h"

#include <string>

namespace Shotmark {

class SubtitleProject;

// A window's file dialogs, opening where the user expects rather than in the process's working
// folder: the folder last chosen for the same kind of file (kept in the user defaults), else the
// project's folder, else the home folder; project files start in the project's folder. A request
// that names its folder keeps it.
class StartingFolderChooser final : public FileChooserPort {
public:
    StartingFolderChooser(FileChooserPort& dialogs, const SubtitleProject& project,
                          Platform::Defaults& defaults, Path home);
    // Dialogs that belong to no project (the application's own).
    StartingFolderChooser(FileChooserPort& dialogs, Platform::Defaults& defaults, Path home);

    // "lastFolder.subtitles" and the like; empty for an unspecified kind.
    static std::string defaultsKey(FileKind kind);
    // $HOME, or the root when it is not set.
    static Path userHome();
    // Keeps the folder as the one of its kind, for the dialogs that open there next.
    static void rememberFolder(Platform::Defaults& defaults, FileKind kind, const Path& folder);

    std::vector<Path> chooseFilesToOpen(const FileChooserRequest& request) override;
    std::optional<Path> chooseFileToSave(const FileChooserRequest& request) override;
    std::optional<Path> chooseFolder(const FileChooserRequest& request) override;
    // Where the dialogs of the kind start, unless at home.
    std::optional<Path> usualFolder(FileKind kind) const override;

private:
    FileChooserRequest startingWhereExpected(FileChooserRequest request) const;
    std::optional<Path> rememberedFolder(FileKind kind) const;
    std::optional<Path> projectFolder() const;

    FileChooserPort& dialogs_;
    const SubtitleProject* project_;
    Platform::Defaults& defaults_;
    Path home_;
};

} // namespace Shotmark
