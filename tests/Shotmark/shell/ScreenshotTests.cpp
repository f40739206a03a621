#include "ApplicationFixture.h"

#include "Shotmark/shell/QtLocalization.h"
#include "Shotmark/shell/ShotmarkApp.h"
#include "Shotmark/window/AppNoteToast.h"

#include <QPixmap>
#include <QPropertyAnimation>

namespace ShellTesting {

namespace {

class ScreenshotTest : public ApplicationFixture {};

// Leaves pictures of the windows in the test output folder, for people to look at.
TEST_F(ScreenshotTest, WelcomeAndEmptyDocumentWindows) {
    Shotmark::ShotmarkApp::configure(*qApp);
    QLocale::setDefault(QLocale("fr_FR"));
    Shotmark::QtLocalization french{QLocale("fr_FR")};
    store.record(folder.write("Court métrage.shotmark", "{}"));
    store.record(folder.write("Documentaire.shotmark", "{}"));
    store.save([&] {
        auto entries = store.load();
        entries.push_back({"A1B2C3D4-0000-4000-8000-000000000000", "/nulle/part/Perdu.shotmark", "Perdu",
                           Platform::Date{0}});
        return entries;
    }());
    welcome.noteRecentProjectsChanged();
    delegate.applicationDidFinishLaunching({});
    advance(0.3);
    ASSERT_TRUE(welcome.isPanelVisible());
    const auto output = TestSupport::testOutputDir();
    const QPixmap welcomePicture = welcome.panel()->grab();
    EXPECT_EQ(welcomePicture.size(), welcome.panel()->size());
    EXPECT_TRUE(welcomePicture.save(QString::fromStdString((output / "welcome-window.png").string())));

    auto* window = documents.newDocument();
    window->content().notifier().post("Projet enregistré",
                                      std::string("Les sous-titres ont été enregistrés."));
    settle();
    // The note slides in on a real-time animation: show where it ends.
    for (auto* slide : window->findChildren<QPropertyAnimation*>())
        slide->setCurrentTime(slide->duration());
    EXPECT_TRUE(window->grab().save(QString::fromStdString((output / "document-window.png").string())));
    QLocale::setDefault(QLocale::c());
}

} // namespace

} // namespace ShellTesting
