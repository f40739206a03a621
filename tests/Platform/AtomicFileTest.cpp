/*
 * Runs file replacement and guarded reading against a real file system, with a temporary folder
 * for each set-up. The write tests compare contents, folder listings and error keys, so that both
 * a lost old file and a leftover temporary show. The last test chains two writes: the identity
 * returned by the first is handed to the second as the file it expects to find, and what happens
 * to the target in between decides whether the second may go through. The read tests cover the
 * size limit and paths that are not regular files.
 */
#include "Platform/AtomicFile.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

using Platform::AtomicFile;
using TestSupport::TempDir;

TEST(AtomicFile, replacesTheTargetAndLeavesNoTemporaryBehind) {
    TempDir dir;
    const auto target = dir.write("project.shotmark", "old");
    ASSERT_TRUE(AtomicFile::write(target, "new contents"));
    EXPECT_EQ(TestSupport::readFile(target), "new contents");
    // The folder held one file before the write, so a count of 1 means the target alone; a
    // leftover temporary would make it 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

// A name near the file system's limit of 255 bytes used to get a temporary name beyond it.
TEST(AtomicFile, namesUpToTheFileSystemsLimitAreWrittenAndTheirTemporariesKnownAsStale) {
    TempDir dir;
    // This letter takes two bytes in UTF-8, which makes the limit one of bytes and not of
    // characters.
    const std::string accented = "é";
    std::string longStem;
    // The bound is 255 - 9 - 1 = 245, one byte short of the room left by the extension, because a
    // step may add two bytes. Steps of two and one bytes alternate (0, 2, 3, 5, 6 and so on up to
    // 243), and the last one ends at 245, giving a name of 254 bytes.
    while (longStem.size() < 255 - std::string(".shotmark").size() - 1)
        longStem += longStem.size() % 3 ? "a" : accented;
    // The first name fills the limit exactly: 246 letters and the 9 bytes of the extension.
    for (const std::string& name : {std::string(255 - 9, 'x') + ".shotmark", longStem + ".shotmark"}) {
        ASSERT_LE(name.size(), 255u);
        const auto target = dir / name;
        const auto temporary = AtomicFile::temporaryPath(target);
        EXPECT_LE(temporary.filename().string().size(), 255u);
        // With these 14 bytes in a name of at most 255, at most 241 are left for the stem, so a
        // stem of 246 has to be shortened. The marker itself must survive, since the clean-up
        // below has to recognise the file.
        EXPECT_NE(temporary.filename().string().find(".shotmark.tmp-"), std::string::npos);
        ASSERT_TRUE(AtomicFile::write(target, "contents")) << name;
        EXPECT_EQ(TestSupport::readFile(target), "contents");

        // What an interrupted write leaves is removed once it has aged.
        dir.write(temporary.filename().string(), "partial");
        // An age of minus one second lets a file made just now count as old enough, so the test
        // need not wait.
        AtomicFile::removeStaleTemporaries(dir.path(), ".shotmark", std::chrono::seconds(-1));
        EXPECT_FALSE(std::filesystem::exists(temporary)) << name;
        // The target has the same extension and is just as old by that measure, so the extension
        // alone must not get a file removed.
        EXPECT_TRUE(std::filesystem::exists(target));
    }
}

TEST(AtomicFile, failedWriteReportsAnErrorAndKeepsTheOldFile) {
    TempDir dir;
    const auto target = dir.write("file", "kept");
    // Without write permission on the folder no new file can be made in it, while the target stays
    // readable.
    std::filesystem::permissions(dir.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto written = AtomicFile::write(target, "lost");
    // The permissions come back before the first check, because a skip or a failed assertion
    // returns at once and would leave a folder whose contents cannot be deleted.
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
    // The limit is inclusive: 100 bytes are refused at 99 and read at 100.
    EXPECT_EQ(AtomicFile::read(big, 99).error().key, "error.fileTooLarge");
    EXPECT_EQ(AtomicFile::read(big, 100).value().size(), 100u);
}

// Opening a named pipe for reading blocks until a writer comes: it must be refused before that.
TEST(AtomicFile, readRefusesNamedPipesAndDevicesWithoutBlocking) {
    TempDir dir;
    const auto pipe = dir / "pipe.shotmark";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    EXPECT_EQ(AtomicFile::read(pipe).error().key, "error.notRegularFile");
    // This device has no end, so reading it until the end of the file would not finish.
    EXPECT_EQ(AtomicFile::read("/dev/zero").error().key, "error.notRegularFile");
    EXPECT_EQ(AtomicFile::read(dir.path()).error().key, "error.notRegularFile");
}

namespace {

// Sets the modification time of `path` to `identity`'s, moved by `nanoseconds`.
void setModified(const std::filesystem::path& path, const Platform::FileIdentity& identity,
                 long nanoseconds) {
    const timespec modified{static_cast<time_t>(identity.modifiedSeconds), identity.modifiedNanoseconds};
    timespec times[2] = {modified, modified};
    // The first entry is the access time and the second the modification time; the shift applies
    // to the second alone.
    times[1].tv_nsec += nanoseconds;
    // The nanoseconds must stay below one billion or the call refuses them, so 999,999,999 moved
    // by 1 becomes 0 in the following second.
    if (times[1].tv_nsec >= 1'000'000'000) {
        times[1].tv_nsec -= 1'000'000'000;
        ++times[1].tv_sec;
    }
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

} // namespace

// Another program's file is told from the one last written however closely it mimics it: same size
// and time on another inode, same inode and size a nanosecond later, or a new file that may reuse the
// inode number. Only the file expected is replaced, and a refusal leaves nothing behind.
TEST(AtomicFile, aWriteExpectingAFileReplacesOnlyThatFile) {
    using Platform::FileIdentity;
    const std::string mine = "written by the window";
    const std::string theirs = "written by another 1."; // the same size
    ASSERT_EQ(mine.size(), theirs.size());
    struct Case {
        const char* name;
        // Stands for the other program: it gets the target and the identity our first write
        // returned, and acts between the two writes.
        std::function<void(const std::filesystem::path&, const FileIdentity&)> change;
        bool replaced;
    };
    const std::vector<Case> cases{
        {"left alone", [](const auto&, const auto&) {}, true},
        {"renamed over, same size and time",
         [&](const std::filesystem::path& target, const FileIdentity& written) {
             // The second file is made while the first still exists, so their inode numbers must
             // differ; size and time are then made equal, which leaves the inode to tell them
             // apart.
             const auto other = target.parent_path() / "other";
             // The unnamed stream closes at the end of this statement. Its bytes are therefore
             // written before the time is set, and no later flush can move that time.
             std::ofstream(other) << theirs;
             setModified(other, written, 0);
             std::filesystem::rename(other, target);
         },
         false},
        {"rewritten in place a nanosecond later",
         [&](const std::filesystem::path& target, const FileIdentity& written) {
             // Truncating keeps the inode, and the text has the same length, so one nanosecond is
             // the whole difference.
             std::ofstream(target, std::ios::trunc) << theirs;
             setModified(target, written, 1);
         },
         false},
        {"deleted and made again",
         [&](const std::filesystem::path& target, const FileIdentity&) {
             std::filesystem::remove(target);
             std::ofstream(target) << theirs;
         },
         false},
        {"removed", [](const std::filesystem::path& target, const auto&) { std::filesystem::remove(target); },
         false},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const auto target = dir / "film.shotmark";
        const std::string_view part = mine;
        // The contents are passed as a span of pieces, here a single one.
        const auto written = AtomicFile::writeIdentified(target, std::span(&part, 1));
        ASSERT_TRUE(written) << c.name;
        // The returned identity must be that of the file now under the target's name, or the
        // second write would refuse even an untouched file.
        ASSERT_EQ(FileIdentity::of(target), written.value()) << c.name;
        c.change(target, written.value());
        // Taken after the change, so that a refusal is measured against the other program's file.
        // It is empty when the target was removed.
        const auto before = FileIdentity::of(target);
        const std::string_view again = "written again";
        const auto rewritten = AtomicFile::writeIdentified(target, std::span(&again, 1),
                                                           AtomicFile::ExpectedFile{written.value()});
        EXPECT_EQ(rewritten.ok(), c.replaced) << c.name;
        const std::size_t files = std::distance(std::filesystem::directory_iterator(dir.path()), {});
        if (c.replaced) {
            EXPECT_EQ(TestSupport::readFile(target), "written again") << c.name;
            EXPECT_EQ(FileIdentity::of(target), rewritten.value()) << c.name;
            continue;
        }
        EXPECT_EQ(rewritten.error().key, AtomicFile::changedOnDiskKey) << c.name;
        EXPECT_EQ(FileIdentity::of(target), before) << c.name;
        // The refused write must not bring a removed file back either: the folder then stays
        // empty.
        EXPECT_EQ(files, before ? 1u : 0u) << c.name << ": no temporary left";
    }

    // Expecting no file: written where there is none, refused where one has appeared.
    TempDir dir;
    const std::string_view part = mine;
    EXPECT_TRUE(AtomicFile::writeIdentified(dir / "new", std::span(&part, 1), AtomicFile::ExpectedFile{}));
    dir.write("appeared", theirs);
    EXPECT_FALSE(
        AtomicFile::writeIdentified(dir / "appeared", std::span(&part, 1), AtomicFile::ExpectedFile{}));
    // The refusal must leave the contents of the file that appeared as they were.
    EXPECT_EQ(TestSupport::readFile(dir / "appeared"), theirs);
}
