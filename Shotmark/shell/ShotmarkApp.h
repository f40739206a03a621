#pragma once

#include "Shotmark/shell/AppDelegate.h"

#include <QStringList>

#include <memory>

class QApplication;

namespace Shotmark {

class DocumentController;
class QtEventLoopBinding;
class QtLocalization;
class SettingsWindowController;
class SingleInstanceChannel;
class UpdateController;

// The process entry: binds the engine to the Qt event loop, loads the translations, keeps one
// running program per user and starts the launch sequence. One per process.
class ShotmarkApp {
public:
    // The QApplication must exist and outlive this object.
    explicit ShotmarkApp(QApplication& app);
    ~ShotmarkApp();
    ShotmarkApp(const ShotmarkApp&) = delete;
    ShotmarkApp& operator=(const ShotmarkApp&) = delete;

    // Sets the application's name, version and look before any window exists.
    static void configure(QApplication& app);
    // Absolute paths from the arguments after the program name; nothing else is read from them.
    static QStringList pathsFromArguments(int argc, char** argv);

    // False when another running program took the paths: this start should end.
    bool start(const QStringList& paths);

    DocumentController& documents() { return *documents_; }
    AppDelegate& delegate() { return *delegate_; }

private:
    AppDelegate::Environment environment();

    std::unique_ptr<QtEventLoopBinding> binding_;
    std::unique_ptr<QtLocalization> localization_;
    std::unique_ptr<SingleInstanceChannel> channel_;
    std::unique_ptr<DocumentController> documents_;
    std::unique_ptr<UpdateController> updates_;
    std::unique_ptr<SettingsWindowController> settings_;
    std::unique_ptr<AppDelegate> delegate_;
};

} // namespace Shotmark
