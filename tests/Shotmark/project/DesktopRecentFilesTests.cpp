/*
 * Pins how the desktop's list of recently used files becomes a list of local paths: which
 * bookmarks count, how they are ordered, and that a list which cannot be read gives an empty
 * result.
 */
#include "Shotmark/project/DesktopRecentFiles.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using Shotmark::DesktopRecentFiles;

// The later of modified and visited decides the order: seen.srt was modified in 2023 but visited
// in February 2024, so it lands between Le Film (March) and old (January). The skipped entries are
// dated 2025, so accepting one would put it first.
TEST(DesktopRecentFiles, ReadsLocalFilesMostRecentFirst) {
    TestSupport::TempDir folder;
    const auto list = folder.write("recently-used.xbel", R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0">
  <bookmark href="file:///films/old.shotmark" added="2024-01-01T10:00:00Z" modified="2024-01-01T10:00:00Z" visited="2024-01-01T10:00:00Z"/>
  <bookmark href="file:///films/Le%20Film.shotmark" added="2024-01-01T10:00:00Z" modified="2024-03-01T10:00:00Z" visited="2024-01-01T10:00:00Z"/>
  <bookmark href="https://example.org/remote.shotmark" modified="2025-01-01T10:00:00Z"/>
  <bookmark href="file://host/share/x.shotmark" modified="2025-01-01T10:00:00Z"/>
  <bookmark href="file:///films/bad%2.shotmark" modified="2025-01-01T10:00:00Z"/>
  <bookmark href="file:///films/seen.srt" modified="2023-01-01T10:00:00Z" visited="2024-02-01T10:00:00Z"/>
</xbel>)");
    const auto paths = DesktopRecentFiles::read(list);
    EXPECT_EQ(paths, (std::vector<std::filesystem::path>{"/films/Le Film.shotmark", "/films/seen.srt",
                                                         "/films/old.shotmark"}));
}

TEST(DesktopRecentFiles, MissingOrBrokenListGivesNothing) {
    TestSupport::TempDir folder;
    EXPECT_TRUE(DesktopRecentFiles::read(folder / "absent.xbel").empty());
    EXPECT_TRUE(DesktopRecentFiles::read(folder.write("broken.xbel", "<xbel><bookmark")).empty());
}
