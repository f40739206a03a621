#pragma once

#include "tests/support/OneRateFile.h"

#include <filesystem>
#include <vector>

// The same pictures in every container's clock: files whose containers round their times (Matroska's whole
// milliseconds), whose muxer writes an average rate, whose pictures pause, drop out or change rate, each
// timed on one rate, the pictures' own; beside them files that always had one.
namespace OneRateMedia {

// Every file of the table, in the order they are made (each source's first container before its copies).
const std::vector<OneRateFile>& files();
// Makes every file of the table into `folder`, named OneRateFile::name(); throws std::runtime_error when
// ffmpeg fails.
void make(const std::filesystem::path& folder);

} // namespace OneRateMedia
