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

// A name near the file system's limit of 255 bytes used to get a temporary name beyond it.
TEST(AtomicFile, namesUpToTheFileSystemsLimitAreWrittenAndTheirTemporariesKnownAsStale) {
    TempDir dir;
    const std::string accented = "é";
    std::string longStem;
    while (longStem.size() < 255 - std::string(".shotmark").size() - 1)
        longStem += longStem.size() % 3 ? "a" : accented;
    for (const std::string& name : {std::string(255 - 9, 'x') + ".shotmark", longStem + ".shotmark"}) {
        ASSERT_LE(name.size(), 255u);
        const auto target = dir / name;
        const auto temporary = AtomicFile::temporaryPath(target);
        EXPECT_LE(temporary.filename().string().size(), 255u);
        EXPECT_NE(temporary.filename().string().find(".shotmark.tmp-"), std::string::npos);
        ASSERT_TRUE(AtomicFile::write(target, "contents")) << name;
        EXPECT_EQ(TestSupport::readFile(target), "contents");

        // What an interrupted write leaves is removed once it has aged.
        dir.write(temporary.filename().string(), "partial");
        AtomicFile::removeStaleTemporaries(dir.path(), ".shotmark", std::chrono::seconds(-1));
        EXPECT_FALSE(std::filesystem::exists(temporary)) << name;
        EXPECT_TRUE(std::filesystem::exists(target));
    }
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
