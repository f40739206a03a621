#include "Platform/AtomicFile.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using Platform::AtomicFile;
using TestSupport::TempDir;

TEST(AtomicFile, replacesTheTargetAndLeavesNoTemporaryBehind) {
    TempDir dir;
    const auto target = dir.write("project.shotmark", "old");
    ASSERT_TRUE(AtomicFile::write(target, "new contents"));
    EXPECT_EQ(TestSupport::readFile(target), "new contents");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(AtomicFile, failedWriteReportsAnErrorAndKeepsTheOldFile) {
    TempDir dir;
    const auto target = dir.write("file", "kept");
    std::filesystem::permissions(dir.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto written = AtomicFile::write(target, "lost");
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().key, "error.writeFailed");
    EXPECT_EQ(TestSupport::readFile(target), "kept");
}

TEST(AtomicFile, readRefusesMissingFilesFoldersAndFilesOverTheLimit) {
    TempDir dir;
    EXPECT_EQ(AtomicFile::read(dir / "missing").error().key, "error.readFailed");
    const auto big = dir.write("big", std::string(100, 'x'));
    EXPECT_EQ(AtomicFile::read(big, 99).error().key, "error.fileTooLarge");
    EXPECT_EQ(AtomicFile::read(big, 100).value().size(), 100u);
}

// Opening a named pipe for reading blocks until a writer comes: it must be refused before that.
TEST(AtomicFile, readRefusesNamedPipesAndDevicesWithoutBlocking) {
    TempDir dir;
    const auto pipe = dir / "pipe.shotmark";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(AtomicFile::read(pipe).error().key, "error.notRegularFile");
    EXPECT_EQ(AtomicFile::read("/dev/zero").error().key, "error.notRegularFile");
    EXPECT_EQ(AtomicFile::read(dir.path()).error().key, "error.notRegularFile");
}
