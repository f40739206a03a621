#include "Shotmark/services/UpdaterManager.h"
#include "Shotmark/shell/QtReleaseFeedClient.h"

#include "Platform/Defaults.h"
#include "tests/support/TempDir.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

using Shotmark::QtReleaseFeedClient;
using Shotmark::UpdaterManager;
using Outcome = UpdaterManager::Outcome;

namespace {

// A release feed on 127.0.0.1 that answers every request with one body.
class FakeFeed {
public:
    explicit FakeFeed(QByteArray body, int status = 200) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this, body, status] {
            QTcpSocket* socket = server_.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, body, status] {
                socket->readAll();
                socket->write("HTTP/1.1 " + QByteArray::number(status) +
                              " X\r\nContent-Type: application/json\r\n"
                              "Content-Length: " +
                              QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
        });
    }
    std::string address() const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + "/feed.json";
    }

private:
    QTcpServer server_;
};

class UpdateCheckTest : public ::testing::Test {
protected:
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    QtReleaseFeedClient client;
    Platform::Date today = Platform::Date::fromUnixSeconds(1.8e9);
    UpdaterManager updater{defaults, client, "1.4.0", [this] { return today; }};

    std::optional<UpdaterManager::Result> check(const std::string& address) {
        EXPECT_TRUE(updater.setFeedAddress(address));
        std::optional<UpdaterManager::Result> result;
        updater.checkForUpdates([&](const UpdaterManager::Result& answer) { result = answer; });
        EXPECT_FALSE(updater.canCheckForUpdates()) << "one check at a time";
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 10000));
        return result;
    }
};

TEST_F(UpdateCheckTest, TellsANewerVersionTheSameOneAndABrokenFeed) {
    struct Case {
        QByteArray body;
        Outcome outcome;
    };
    const Case cases[] = {
        {R"({"version": "1.10.0", "notes": "https://example.org/1.10"})", Outcome::newer},
        {R"({"version": "1.4"})", Outcome::upToDate},
        {R"({"version": "1.3.9"})", Outcome::upToDate},
        {R"({"version": "one"})", Outcome::malformed},
        {R"(<html>)", Outcome::malformed},
        {R"({"latest": "2.0"})", Outcome::malformed},
    };
    for (const auto& c : cases) {
        FakeFeed feed(c.body);
        const auto result = check(feed.address());
        ASSERT_TRUE(result.has_value()) << c.body.constData();
        EXPECT_EQ(result->outcome, c.outcome) << c.body.constData();
    }
    EXPECT_EQ(updater.lastCheck()->unixSeconds(), today.unixSeconds());
}

TEST_F(UpdateCheckTest, AnUnreachableFeedIsReportedAndLeavesTheLastCheckDate) {
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        closedPort = probe.serverPort();
    }
    const auto result = check("http://127.0.0.1:" + std::to_string(closedPort) + "/feed.json");
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->outcome, Outcome::unreachable);
    EXPECT_FALSE(result->failure.empty());
    EXPECT_FALSE(updater.lastCheck().has_value());

    FakeFeed missing("{}", 404);
    EXPECT_EQ(check(missing.address())->outcome, Outcome::unreachable);
}

TEST_F(UpdateCheckTest, AddressesAndTheBackgroundCheckRules) {
    EXPECT_FALSE(updater.canCheckForUpdates()) << "no address by default";
    for (const char* refused : {"http://example.org/feed", "ftp://127.0.0.1/x", "file:///etc/passwd",
                                "https://", "https://user@example.org/feed"}) {
        EXPECT_FALSE(updater.setFeedAddress(refused)) << refused;
    }
    EXPECT_TRUE(UpdaterManager::isUsableFeedAddress("https://example.org/feed.json"));

    FakeFeed feed(R"({"version": "2.0"})");
    ASSERT_TRUE(updater.setFeedAddress(feed.address()));
    int answers = 0;
    updater.setAutomaticallyChecks(false);
    updater.checkInBackground([&](const auto&) { ++answers; });
    EXPECT_TRUE(updater.canCheckForUpdates()) << "no check started with automatic checks off";

    updater.setAutomaticallyChecks(true);
    defaults.set(UpdaterManager::lastCheckKey, today.unixSeconds() - 3600);
    updater.checkInBackground([&](const auto&) { ++answers; });
    EXPECT_TRUE(updater.canCheckForUpdates()) << "checked an hour ago";

    defaults.set(UpdaterManager::lastCheckKey, today.unixSeconds() - 2 * UpdaterManager::backgroundInterval);
    updater.checkInBackground([&](const auto&) { ++answers; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return answers == 1; }, 10000));
}

} // namespace
