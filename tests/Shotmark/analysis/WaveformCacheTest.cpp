/*
 * Checks how waveform levels are kept on disk between runs. fileName() builds a name from the
 * media's name, size, modification time and bucket count, location() places it in the cache
 * folder, and write() and read() move the levels as raw floats. Because the name carries the size
 * and time, a changed media file leads to a different cache file and the old levels are not picked
 * up.
 */
#include "Shotmark/analysis/WaveformCache.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utime.h>

using Shotmark::WaveformCache;
using TestSupport::TempDir;

namespace {

// Sets access and modification time alike, in whole seconds. The function returns void because
// ASSERT_EQ needs that, and a failure leaves only this helper.
void setModificationTime(const std::filesystem::path& file, time_t seconds) {
    utimbuf times{seconds, seconds};
    ASSERT_EQ(::utime(file.c_str(), &times), 0);
}

} // namespace

TEST(WaveformCache, NameHoldsFileNameSizeTimeAndBucketsWithSpacesReplaced) {
    TempDir dir;
    const auto media = dir.write("Ep 01 final.mov", std::string(1234, 'x'));
    setModificationTime(media, 1700000000);
    EXPECT_EQ(WaveformCache::fileName(media, 8000), "Ep_01_final.mov_1234_1700000000_8000_v7.wave");
}

TEST(WaveformCache, UnreadableAttributesCountAsZero) {
    TempDir dir;
    EXPECT_EQ(WaveformCache::fileName(dir / "gone.wav", 9000), "gone.wav_0_0_9000_v7.wave");
}

TEST(WaveformCache, TouchingTheMediaGivesAnotherName) {
    TempDir dir;
    const auto media = dir.write("a.wav", "abc");
    setModificationTime(media, 1000);
    const auto before = WaveformCache::fileName(media, 8000);
    // Content and size stay the same, so only the time can make the names differ.
    setModificationTime(media, 2000);
    EXPECT_NE(WaveformCache::fileName(media, 8000), before);
}

TEST(WaveformCache, ATooLongNameIsShortenedWithAHashOnlyThen) {
    TempDir dir;
    // With é taking two bytes in UTF-8, this is 256 bytes, one more than common Linux file systems
    // allow in a name. The two names differ only near the end, where shortening could drop the
    // difference, so the hash has to keep them apart.
    const std::string longName = std::string(200, 'a') + "é" + std::string(50, 'b') + ".mov";
    const std::string otherLongName = std::string(200, 'a') + "é" + std::string(50, 'c') + ".mov";
    const auto name = WaveformCache::fileName(dir / longName, 8000);
    EXPECT_LE(name.size(), WaveformCache::longestFileName);
    EXPECT_TRUE(name.ends_with("_0_0_8000_v7.wave"));
    EXPECT_NE(name, WaveformCache::fileName(dir / otherLongName, 8000));
    EXPECT_EQ(name, WaveformCache::fileName(dir / longName, 8000)) << "stable from run to run";

    // The shortened name leaves room for the atomic writer's temporary sibling.
    TempDir cache;
    EXPECT_TRUE(WaveformCache::write({1.0f}, cache / name));

    // The ending adds 17 bytes to these 200, and 217 still fits, so the name is kept whole and
    // without a hash.
    const std::string fitting(200, 'f');
    EXPECT_EQ(WaveformCache::fileName(dir / fitting, 8000), fitting + "_0_0_8000_v7.wave");
}

TEST(WaveformCache, LocationIsInTheCacheFolderWhichItCreates) {
    TempDir cacheHome;
    const char* previous = std::getenv("XDG_CACHE_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string restore = previous ? previous : "";
    ::setenv("XDG_CACHE_HOME", cacheHome.path().c_str(), 1);
    const auto folder = WaveformCache::folder();
    ASSERT_TRUE(folder);
    EXPECT_EQ(*folder, cacheHome / "ShotmarkWaveforms");
    const auto location = WaveformCache::location("/nowhere/x.wav", 8000);
    ASSERT_TRUE(location);
    EXPECT_EQ(location->parent_path(), *folder);
    EXPECT_TRUE(std::filesystem::is_directory(*folder));
    if (previous)
        ::setenv("XDG_CACHE_HOME", restore.c_str(), 1);
    else
        ::unsetenv("XDG_CACHE_HOME");
}

TEST(WaveformCache, WritesRawFloatsAndReadsThemBack) {
    TempDir dir;
    const std::vector<float> levels = {0.0f, 0.5f, 1.0f, 0.25f};
    ASSERT_TRUE(WaveformCache::write(levels, dir / "x.wave"));
    // Four floats of 4 bytes each and nothing else: the file has no header.
    EXPECT_EQ(std::filesystem::file_size(dir / "x.wave"), 16u);
    EXPECT_EQ(WaveformCache::read(dir / "x.wave"), levels);
}

TEST(WaveformCache, ReadIgnoresTrailingBytesAndRefusesTinyOrMissingFiles) {
    TempDir dir;
    const float one = 1.0f;
    std::string sevenBytes(reinterpret_cast<const char*>(&one), 4);
    // Seven bytes hold one whole float and three bytes left over, which are ignored. The
    // three-byte file below holds no whole float, so it counts as unreadable.
    sevenBytes += "xyz";
    EXPECT_EQ(WaveformCache::read(dir.write("seven.wave", sevenBytes)), std::vector<float>{1.0f});
    EXPECT_FALSE(WaveformCache::read(dir.write("three.wave", "abc")));
    EXPECT_FALSE(WaveformCache::read(dir / "missing.wave"));
}

TEST(WaveformCache, AWriteThatCannotHappenReportsFailure) {
    TempDir dir;
    // write() does not create missing folders; it returns false.
    EXPECT_FALSE(WaveformCache::write({0.5f, 0.5f}, dir / "no-such-folder" / "x.wave"));
}
