/*
 * Checks the steps behind showing a file in its folder: the file manager on the bus is asked
 * first, then the folder is opened, and if that fails too the request is reported as unanswered. A
 * private bus daemon carries the port's connection and, on a second one, a fake file manager,
 * while a URL handler catches the folders that get opened. Bus replies need the event loop, so the
 * tests run it before they read results. Without a daemon the tests are skipped.
 */
#include "Shotmark/commands/QtDesktopPort.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace Shotmark {
namespace {

// A session bus of the test's own, which starts nothing on demand: no file manager of the machine
// is ever reached.
class PrivateBus {
public:
    PrivateBus() {
        const char* source = std::getenv("SHOTMARK_SOURCE_DIR");
        // Leaving here keeps the address empty, which isRunning() reports as no bus.
        if (!source || QStandardPaths::findExecutable("dbus-daemon").isEmpty()) return;
        // Without forking the daemon stays this process's child, so the destructor can end it. It
        // prints its address as a line on its output, which is read below; a timeout leaves the
        // address empty.
        daemon_.start("dbus-daemon",
                      {"--nofork", "--print-address",
                       QString("--config-file=%1/tests/Shotmark/ai/private-session-bus.conf").arg(source)});
        if (daemon_.waitForReadyRead(30000)) address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        // Qt keeps named connections for the whole process. If a name were not released, the next
        // test would get this bus's dead connection back under the same name.
        for (const QString& name : names_)
            QDBusConnection::disconnectFromBus(name);
        daemon_.kill();
        daemon_.waitForFinished();
    }
    bool isRunning() const { return !address_.isEmpty(); }
    // A connection of its own, as another program would have.
    QDBusConnection connect(const QString& name) {
        names_ << name;
        return QDBusConnection::connectToBus(address_, name);
    }

private:
    QProcess daemon_;
    QString address_;
    QStringList names_;
};

// The class info sets the interface name the slots are exported under; without it Qt would derive
// one from the class, and calls to the file manager interface would not match.
class FakeFileManager final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;
    QString startupId;

public Q_SLOTS:
    void ShowItems(const QStringList& uris, const QString& startup) {
        shown = uris;
        startupId = startup;
    }
};

// Takes the place of the desktop's opener of local files.
class OpenedFiles final : public QObject {
    Q_OBJECT
public:
    // The handler is process-wide and finds its slot by name, so open must remain a slot. The
    // destructor unregisters it so that no later URL reaches a destroyed object.
    OpenedFiles() { QDesktopServices::setUrlHandler("file", this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> urls;

public Q_SLOTS:
    void open(const QUrl& url) { urls << url; }
};

class QtDesktopPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping in SetUp also keeps the test body from running, so no test uses a connection
        // that was never made.
        if (!bus.isRunning()) GTEST_SKIP() << "no dbus-daemon";
        client = bus.connect("desktopPortClient");
        ASSERT_TRUE(client.isConnected());
    }

    // Every reply sent before now has reached the port.
    void settle() {
        // This call blocks for its answer on the port's own connection. Messages arrive in order,
        // so earlier replies are in by then, and processing events hands them on.
        client.interface()->serviceOwner("org.freedesktop.DBus");
        QCoreApplication::processEvents();
    }

    PrivateBus bus;
    QDBusConnection client{QString()};
    OpenedFiles opened;
    // The port is built before SetUp opens the connection of this name, so the name must be looked
    // up when a request is made.
    QtDesktopPort port{"desktopPortClient"};
};

TEST_F(QtDesktopPortTest, TheFileManagerShowsTheFileItselfAndNoFolderIsOpenedBeside) {
    QDBusConnection managerBus = bus.connect("fakeFileManager");
    FakeFileManager manager;
    ASSERT_TRUE(managerBus.registerObject("/org/freedesktop/FileManager1", &manager,
                                          QDBusConnection::ExportAllSlots));
    // The name is claimed only after the object is registered, so a caller that sees the service
    // also finds the object.
    ASSERT_TRUE(managerBus.registerService("org.freedesktop.FileManager1"));

    int unanswered = 0;
    port.showInFolder("/media/rushes/film été.mp4", [&] { ++unanswered; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager.shown.isEmpty(); }, 30000));
    // The path is sent as an encoded URI: the space becomes %20 and each é its two UTF-8 bytes,
    // %C3%A9.
    EXPECT_EQ(manager.shown, QStringList{"file:///media/rushes/film%20%C3%A9t%C3%A9.mp4"});
    EXPECT_EQ(manager.startupId, "");
    // The manager has the call, but its reply may still be on the way. Only after it arrives do
    // the checks show that no folder was opened as well.
    settle();
    EXPECT_TRUE(opened.urls.isEmpty());
    EXPECT_EQ(unanswered, 0);
}

TEST_F(QtDesktopPortTest, WithoutAFileManagerOnTheBusTheFolderOpens) {
    int unanswered = 0;
    port.showInFolder("/media/rushes/film.mp4", [&] { ++unanswered; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.urls.isEmpty(); }, 30000));
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile("/media/rushes")});

    // With no connection there is no reply to wait for, so the folder is opened before the call
    // returns and is checked without a wait.
    QtDesktopPort withoutBus{"noSuchConnection"};
    opened.urls.clear();
    withoutBus.showInFolder("/media/other/take.mov", [&] { ++unanswered; });
    EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile("/media/other")});
    EXPECT_EQ(unanswered, 0);
}

// The offscreen platform opens no address: with no handler of its own, nothing takes the folder.
TEST_F(QtDesktopPortTest, WhenNothingOpensTheFolderEitherTheRequestIsUnanswered) {
    QDesktopServices::unsetUrlHandler("file");
    int unanswered = 0;
    port.showInFolder("/media/rushes/film.mp4", [&] { ++unanswered; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return unanswered > 0; }, 30000));
    QtDesktopPort withoutBus{"noSuchConnection"};
    withoutBus.showInFolder("/media/other/take.mov", [&] { ++unanswered; });
    // One count comes from the bus reply that was awaited, the other directly from the port
    // without a connection.
    EXPECT_EQ(unanswered, 2);
}

TEST_F(QtDesktopPortTest, AnAnswerThatComesAfterThePortWentIsDropped) {
    QDesktopServices::unsetUrlHandler("file");
    int unanswered = 0;
    auto shortLived = std::make_unique<QtDesktopPort>("desktopPortClient");
    shortLived->showInFolder("/media/rushes/film.mp4", [&] { ++unanswered; });
    // The port goes before the event loop has run, so its reply is still pending. Settling then
    // delivers that reply, without which the zero below would prove nothing.
    shortLived.reset();
    settle();
    EXPECT_EQ(unanswered, 0);
}

} // namespace
} // namespace Shotmark

#include "QtDesktopPortTests.moc"
