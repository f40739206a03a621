/*
 * Gives the format tests their sample files and a short way to build a subtitle entry.
 */
#pragma once

#include "Shotmark/document/SubtitleEntry.h"

#include "tests/support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace FormatsTest {

// The bytes of a file under tests/fixtures/formats.
inline std::string fixture(std::string_view name) {
    // Without the variable the path starts at the current directory, so the tests must then run
    // from the root of the sources.
    const char* source = std::getenv("SHOTMARK_SOURCE_DIR");
    return TestSupport::readFile(std::filesystem::path(source ? source : ".") / "tests/fixtures/formats" / name);
}

inline Shotmark::SubtitleEntry entry(std::int64_t position, double start, double end, std::vector<std::string> lines) {
    Shotmark::SubtitleEntry made;
    made.position = position;
    made.timeStart = start;
    made.timeEnd = end;
    made.lines = std::move(lines);
    return made;
}

} // namespace FormatsTest
