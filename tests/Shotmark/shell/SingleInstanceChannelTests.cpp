#include "Shotmark/shell/SingleInstanceChannel.h"

#include "tests/support/TempDir.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using Shotmark::SingleInstanceChannel;

namespace {

QStringList receiveOne(SingleInstanceChannel& channel, const std::function<void()>& send) {
    QStringList received;
    bool arrived = false;
    QObject::connect(&channel, &SingleInstanceChannel::pathsReceived, [&](const QStringList& paths) {
        received = paths;
        arrived = true;
    });
    send();
    for (int round = 0; round < 100000 && !arrived; ++round)
        QCoreApplication::processEvents();
    EXPECT_TRUE(arrived);
    return received;
}

} // namespace

TEST(SingleInstanceChannel, LaterStartHandsItsPathsToTheRunningOne) {
    TestSupport::TempDir folder;
    const QString name = QString::fromStdString((folder / "channel").string());
    SingleInstanceChannel running(name);
    ASSERT_TRUE(running.listen());
    SingleInstanceChannel later(name);

    const QStringList paths{"/films/Le film.shotmark", "/films/line\nbreak.shotmark"};
    EXPECT_EQ(receiveOne(running, [&] { EXPECT_TRUE(later.handOff(paths)); }), paths);
}

TEST(SingleInstanceChannel, NobodyListeningMeansThisStartRuns) {
    TestSupport::TempDir folder;
    SingleInstanceChannel alone(QString::fromStdString((folder / "nobody").string()));
    EXPECT_FALSE(alone.handOff({"/x.shotmark"}, 200));
}
