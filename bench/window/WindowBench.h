#pragma once

#include "Shotmark/ai/AIServices.h"
#include "Shotmark/ai/MemorySecretStore.h"

#include "Platform/Defaults.h"

#include <QApplication>

#include <filesystem>

// What a benchmark of whole document windows runs in: an offscreen application whose settings go to
// a private folder, never to the user's, removed at the end, and the AI services a window needs.
class WindowBench {
public:
    // `folderName` names the private folder in the temporary directory.
    WindowBench(int& argc, char** argv, const char* folderName);
    ~WindowBench();
    WindowBench(const WindowBench&) = delete;
    WindowBench& operator=(const WindowBench&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    Shotmark::AIServices& ai() { return ai_; }

private:
    static std::filesystem::path preparedFolder(const char* folderName);

    std::filesystem::path folder_;
    QApplication app_;
    Platform::Defaults aiDefaults_;
    Shotmark::MemorySecretStore secrets_;
    Shotmark::AIServices ai_;
};
