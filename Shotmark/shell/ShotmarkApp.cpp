/*
 * Assembles the program's long-lived objects and runs its start. The constructor creates them and
 * connects the settings window, the documents, the channel between instances and the session
 * manager to one another. `start` first tries to hand its paths to an instance already running;
 * only if that fails does it listen, migrate old settings, check for updates and launch.
 * `configure` sets the application-wide name, style and colours, and `pathsFromArguments` prepares
 * the paths that `start` can take.
 */
#include "Shotmark/shell/ShotmarkApp.h"

#include "Shotmark/ai/AIServices.h"
#include "Shotmark/norms/ValidationWarmUp.h"
#include "Shotmark/project/WelcomeCoordinator.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/services/TooltipManager.h"
#include "Shotmark/shell/AppDelegate.h"
#include "Shotmark/shell/DocumentController.h"
#include "Shotmark/shell/PreferenceMigration.h"
#include "Shotmark/shell/QtEventLoopBinding.h"
#include "Shotmark/shell/QtLocalization.h"
#include "Shotmark/shell/SettingsWindowController.h"
#include "Shotmark/shell/SingleInstanceChannel.h"
#include "Shotmark/shell/UpdateController.h"

#include "Platform/Defaults.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QPalette>
#include <QSessionManager>
#include <QStyleFactory>

#include <clocale>

namespace Shotmark {

namespace {

// The program prefers the dark look whatever the desktop's.
QPalette darkPalette() {
    QPalette palette;
    const QColor window(40, 40, 42);
    const QColor base(30, 30, 32);
    const QColor text(235, 235, 235);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::ToolTipBase, base);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(150, 150, 155));
    palette.setColor(QPalette::Highlight, QColor(10, 132, 255));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Colours set without a group apply to all groups, so the disabled ones must come after them.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    return palette;
}

} // namespace

// Later members are built from earlier ones: `settings_` takes `*updates_`, and `delegate_` takes
// `*documents_` and `*settings_`. They must therefore be declared in this order, since C++
// initialises members in order of declaration.
ShotmarkApp::ShotmarkApp(QApplication& app)
    : binding_(std::make_unique<QtEventLoopBinding>(app)), localization_(std::make_unique<QtLocalization>()),
      channel_(std::make_unique<SingleInstanceChannel>()),
      documents_(std::make_unique<DocumentController>(AIServices::shared())),
      updates_(std::make_unique<UpdateController>(Platform::Defaults::standard())),
      settings_(std::make_unique<SettingsWindowController>(*updates_, AIServices::shared())),
      delegate_(std::make_unique<AppDelegate>(*documents_, WelcomeCoordinator::shared(), *settings_,
                                              environment())) {
    // The commands come from the delegate, which itself needs `settings_`, so they can be passed
    // on only once both exist.
    settings_->setMenuCommands(delegate_->applicationCommands());
    documents_->setOnOpenSettings([this] { settings_->open(SettingsNavigation::Pane::ai); });
    QObject::connect(channel_.get(), &SingleInstanceChannel::pathsReceived, delegate_.get(),
                     [this](const QStringList& paths) { delegate_->openPaths(paths); });
    // Logging out asks about unsaved changes like Quit does, and may be cancelled.
    QObject::connect(&app, &QGuiApplication::commitDataRequest, delegate_.get(),
                     [this](QSessionManager& session) {
                         // If the session allows no questions, `closeAll` is not called and the
                         // logout goes on. Otherwise a false answer from it cancels the logout.
                         if (session.allowsInteraction() && !documents_->closeAll()) session.cancel();
                     });
}

// Defined here because destroying the unique_ptr members needs their complete types.
ShotmarkApp::~ShotmarkApp() = default;

void ShotmarkApp::configure(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Shotmark"));
    QApplication::setApplicationVersion(QStringLiteral(SHOTMARK_VERSION));
    QApplication::setOrganizationDomain(QStringLiteral("orvane.com"));
    QApplication::setDesktopFileName(QStringLiteral("com.orvane.shotmark"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/WelcomeLogo.svg")));
    // Closing the last window does not end the event loop; quitting has to be asked for.
    QApplication::setQuitOnLastWindowClosed(false);
    // The media player reads numbers in the C form; Qt set the user's locale when it started.
    std::setlocale(LC_NUMERIC, "C");
    // Fusion draws with the palette, where native styles may use their own colours and ignore the
    // dark ones.
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setPalette(darkPalette());
}

QStringList ShotmarkApp::pathsFromArguments(int argc, char** argv) {
    QStringList paths;
    for (int index = 1; index < argc; ++index) {
        // Made absolute because the instance that receives the path may have another working
        // directory. From /home/u, "../a.srt" becomes /home/a.srt. Each argument after the program
        // name is taken as a path.
        paths << QDir::cleanPath(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[index])));
    }
    return paths;
}

AppDelegate::Environment ShotmarkApp::environment() {
    // Starts from the system's environment and replaces three of its entries. The update ones hold
    // `this`, so they may run only while this object exists.
    AppDelegate::Environment environment = AppDelegate::systemEnvironment();
    environment.about = [] {
        QMessageBox::about(
            nullptr, localized("menu.about"),
            QStringLiteral("<b>Shotmark %1</b><p>%2</p>")
                .arg(QApplication::applicationVersion(), localized("about.credits").toHtmlEscaped()));
    };
    environment.checkForUpdates = [this] { updates_->checkForUpdates(); };
    environment.canCheckForUpdates = [this] { return updates_->manager().canCheckForUpdates(); };
    return environment;
}

bool ShotmarkApp::start(const QStringList& paths) {
    // True means another instance took the paths: nothing is started here and false tells the
    // caller so.
    if (channel_->handOff(paths)) return false;
    warmUpValidationInBackground();
    channel_->listen();
    // Runs before `checkAtLaunch` because the migrated keys include the updater's settings, such
    // as whether checks are automatic.
    PreferenceMigration(Platform::Defaults::standard(), QDir::homePath().toStdString()).run();
    TooltipManager::shared();
    updates_->checkAtLaunch();
    delegate_->applicationDidFinishLaunching(paths);
    return true;
}

} // namespace Shotmark
