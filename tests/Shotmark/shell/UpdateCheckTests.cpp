#include "Shotmark/services/UpdaterManager.h"
#include "Shotmark/shell/QtReleaseFeedClient.h"

#include "Shotmark/services/WebAddress.h"

#include "Platform/Defaults.h"
#include "tests/Shotmark/shell/StreamingFeed.h"
#include "tests/support/TempDir.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <functional>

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

// A server on 127.0.0.1 that hands the socket of each request, with the request's path, to `answer`.
class ScriptedFeed {
public:
    using Answer = std::function<void(QTcpSocket*, const QByteArray& path)>;
    explicit ScriptedFeed(Answer answer) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this, answer] {
            QTcpSocket* socket = server_.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, answer] {
                const QByteArray request = socket->readAll();
                answer(socket, request.split(' ').value(1));
            });
        });
    }
    std::string address(const std::string& path = "/feed.json") const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }
    quint16 port() const { return server_.serverPort(); }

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

// A server that trickled one byte at a time used to keep a check alive for ever, and one that sent
// without end to fill memory.
TEST_F(UpdateCheckTest, ATrickleOrAnEndlessAnswerEndsTheCheckInTime) {
    QtReleaseFeedClient quick(nullptr, std::chrono::milliseconds(1000));
    UpdaterManager quickUpdater{defaults, quick, "1.4.0", [this] { return today; }};
    const auto checkWith = [&](const std::string& address) {
        EXPECT_TRUE(quickUpdater.setFeedAddress(address));
        std::optional<UpdaterManager::Result> result;
        quickUpdater.checkForUpdates([&](const UpdaterManager::Result& answer) { result = answer; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 8000)) << address;
        return result;
    };

    ScriptedFeed trickle([](QTcpSocket* socket, const QByteArray&) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n{");
        auto* drip = new QTimer(socket);
        QObject::connect(drip, &QTimer::timeout, socket, [socket] { socket->write(" "); });
        drip->start(100);
    });
    const auto slow = checkWith(trickle.address());
    ASSERT_TRUE(slow);
    EXPECT_EQ(slow->outcome, Outcome::unreachable);

    const QByteArray chunk(60000, ' ');
    ScriptedFeed endless([chunk](QTcpSocket* socket, const QByteArray&) {
        socket->write("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
        const auto more = [socket, chunk] {
            if (socket->bytesToWrite() < 1'000'000)
                socket->write(QByteArray::number(chunk.size(), 16) + "\r\n" + chunk + "\r\n");
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
    });
    // The standard time limit: only the size cap may end this one, however loaded the machine.
    const auto large = check(endless.address());
    ASSERT_TRUE(large);
    EXPECT_EQ(large->outcome, Outcome::unreachable);
    EXPECT_EQ(large->failure, "answer too large");
}

// Qt's network thread read on while the main thread was busy, holding the whole answer; now it holds
// no more than the cap, and the server cannot send far beyond it.
TEST_F(UpdateCheckTest, ABusyMainThreadLeavesNoRoomForAnEndlessAnswer) {
    constexpr std::size_t endless = 32u << 20;
    ShellTesting::StreamingFeed feed(endless);
    std::optional<Shotmark::ReleaseFeedClient::Response> response;
    client.fetch(feed.address(), [&](Shotmark::ReleaseFeedClient::Response answer) { response = answer; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return feed.requested(); }, 10000));
    feed.waitUntilStalledOrSent(); // the main thread runs no events meanwhile

    ASSERT_TRUE(QTest::qWaitFor([&] { return response.has_value(); }, 10000));
    EXPECT_FALSE(response->reached);
    EXPECT_EQ(response->failure, "answer too large");
    EXPECT_LT(feed.sentWhenClosed(), endless / 4);
}

TEST_F(UpdateCheckTest, RedirectsAreFollowedOnlyToHttpsOrTheSameLoopbackServer) {
    ScriptedFeed other([](QTcpSocket* socket, const QByteArray&) { socket->write("HTTP/1.1 404 X\r\n\r\n"); });
    const std::string otherPort = std::to_string(other.port());
    struct Case {
        std::string location;
        Outcome outcome;
    };
    const Case cases[] = {
        {"/final.json", Outcome::newer},
        {"http://127.0.0.1:" + otherPort + "/final.json", Outcome::unreachable},
        {"http://example.org/final.json", Outcome::unreachable},
        {"file:///etc/passwd", Outcome::unreachable},
        {"ftp://127.0.0.1/final.json", Outcome::unreachable},
    };
    for (const Case& c : cases) {
        ScriptedFeed feed([&c](QTcpSocket* socket, const QByteArray& path) {
            const QByteArray body = R"({"version": "2.0"})";
            if (path == "/final.json")
                socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                              "\r\nConnection: close\r\n\r\n" + body);
            else
                socket->write("HTTP/1.1 302 Found\r\nLocation: " + QByteArray::fromStdString(c.location) +
                              "\r\nContent-Length: 0\r\n\r\n");
        });
        const auto result = check(feed.address());
        ASSERT_TRUE(result) << c.location;
        EXPECT_EQ(result->outcome, c.outcome) << c.location;
    }

    const std::pair<std::string, bool> redirects[] = {
        {"https://example.org/feed.json", true},
        {"http://127.0.0.1:8000/other.json", true},
        {"http://127.0.0.1:8001/feed.json", false},
        {"http://localhost:8000/feed.json", false},
        {"http://example.org:8000/feed.json", false},
    };
    for (const auto& [to, allowed] : redirects)
        EXPECT_EQ(Shotmark::WebAddress::isSafeRedirect("http://127.0.0.1:8000/feed.json", to), allowed) << to;
}

TEST_F(UpdateCheckTest, AddressesAndTheBackgroundCheckRules) {
    EXPECT_FALSE(updater.canCheckForUpdates()) << "no address by default";
    for (const char* refused : {"http://example.org/feed", "ftp://127.0.0.1/x", "file:///etc/passwd",
                                "https://", "https://user@example.org/feed"}) {
        EXPECT_FALSE(updater.setFeedAddress(refused)) << refused;
    }
    EXPECT_TRUE(UpdaterManager::isUsableFeedAddress("https://example.org/feed.json"));
    // Loopback in any of its spellings, as for the AI keys, and nothing that only looks like it.
    const std::pair<const char*, bool> addresses[] = {
        {"http://[::ffff:127.0.0.1]:8000/feed.json", true}, {"http://[::1]/feed.json", true},
        {"http://127.1.2.3/feed.json", true},               {"http://[::ffff:10.0.0.1]/feed.json", false},
        {"http://127.0.0.1.example.org/feed", false},       {"http://[::2]/feed.json", false},
    };
    for (const auto& [address, usable] : addresses) {
        EXPECT_EQ(UpdaterManager::isUsableFeedAddress(address), usable) << address;
        EXPECT_EQ(Shotmark::WebAddress::keepsSecretsPrivate(address), usable) << address;
    }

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
