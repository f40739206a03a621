#pragma once

#include "Shotmark/commands/FileKind.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

// One entry of a file dialog's type list. A file matches by extension (compared without case) or,
// when the list names MIME types, by its MIME type.
struct FileFilter {
    std::string name;                    // localised
    std::vector<std::string> extensions; // without the dot
    std::vector<std::string> mimeTypes;

    bool operator==(const FileFilter&) const = default;
};

// What a file dialog shows. Texts arrive localised.
struct FileChooserRequest {
    std::string title{};
    std::string message{};
    std::vector<FileFilter> filters{}; // empty: any file
    std::string suggestedName{};       // save dialogs: the proposed file name
    std::string acceptLabel{};         // the confirm button's text; empty: the dialog's own
    // Where the dialog opens; left empty, the window's chooser fills it from the kind and the project.
    std::optional<std::filesystem::path> directory{};
    FileKind kind = FileKind::unspecified;
    bool multipleSelection = false;

    // What heads the dialog as its title: the title, else the message (in a label of the dialog it
    // would squeeze the folder path and the name field).
    const std::string& heading() const { return title.empty() ? message : title; }

    bool operator==(const FileChooserRequest&) const = default;
};

// The desktop's modal file dialogs. Cancelling gives nothing (an empty list).
class FileChooserPort {
public:
    using Path = std::filesystem::path;

    virtual ~FileChooserPort() = default;

    virtual std::vector<Path> chooseFilesToOpen(const FileChooserRequest& request) = 0;
    virtual std::optional<Path> chooseFileToSave(const FileChooserRequest& request) = 0;
    virtual std::optional<Path> chooseFolder(const FileChooserRequest& request) = 0;
    // Where the user keeps files of a kind, when the dialogs know it: a form can start with it.
    virtual std::optional<Path> usualFolder(FileKind /*kind*/) const { return std::nullopt; }

    // The one file of a dialog without multiple selection.
    std::optional<Path> chooseFileToOpen(const FileChooserRequest& request) {
        auto files = chooseFilesToOpen(request);
        if (files.empty()) return std::nullopt;
        return files.front();
    }
};

} // namespace Shotmark
