/*
 * Stands in for the file dialogs with a queue of prepared answers. The open, save and folder
 * dialogs draw on the same queue, so answers must be queued in the order in which the dialogs will
 * appear.
 */
#pragma once

#include "Shotmark/commands/FileChooserPort.h"

#include <deque>

namespace Shotmark::Testing {

// Answers each dialog with the next queued answer (nothing queued: cancelled) and keeps the requests.
class FakeFileChooser final : public FileChooserPort {
public:
    // One element per dialog; an empty vector cancels that dialog and still uses up its turn.
    std::deque<std::vector<Path>> answers;
    std::vector<FileChooserRequest> requests;

    void answer(Path file) { answers.push_back({std::move(file)}); }

    std::vector<Path> chooseFilesToOpen(const FileChooserRequest& request) override { return next(request); }
    std::optional<Path> chooseFileToSave(const FileChooserRequest& request) override {
        return first(request);
    }
    std::optional<Path> chooseFolder(const FileChooserRequest& request) override { return first(request); }

private:
    std::vector<Path> next(const FileChooserRequest& request) {
        // Recorded before the queue is looked at, so cancelled dialogs are counted too.
        requests.push_back(request);
        if (answers.empty()) return {};
        auto files = std::move(answers.front());
        answers.pop_front();
        return files;
    }
    std::optional<Path> first(const FileChooserRequest& request) {
        auto files = next(request);
        if (files.empty()) return std::nullopt;
        // A dialog for a single path takes the first file of its answer and drops the rest.
        return files.front();
    }
};

} // namespace Shotmark::Testing
