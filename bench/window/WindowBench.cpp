/*
 * Redirects Qt's platform and the XDG folders through environment variables, then builds the
 * application and the AI services.
 */
#include "WindowBench.h"

// Members initialise in declaration order: folder_ comes first, so the environment is set before
// app_ is constructed.
WindowBench::WindowBench(int& argc, char** argv, const char* folderName)
    : folder_(preparedFolder(folderName)), app_(argc, argv), aiDefaults_(folder_ / "defaults.json"),
      ai_(secrets_, aiDefaults_) {}

WindowBench::~WindowBench() {
    std::filesystem::remove_all(folder_);
}

// Set before the application starts, which reads them.
std::filesystem::path WindowBench::preparedFolder(const char* folderName) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto folder = std::filesystem::temp_directory_path() / folderName;
    // Succeeds too when the folder already exists, keeping its contents.
    std::filesystem::create_directories(folder);
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, QByteArray::fromStdString(folder.string()));
    return folder;
}
