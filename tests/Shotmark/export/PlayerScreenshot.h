#pragma once

#include <QImage>

#include <filesystem>

namespace ExportTest {

// The first picture of a file as a plain libmpv shows it, at the picture's own size: its screenshot of the
// video, converted by libmpv itself from the colours it reads in the file (its tags, or its guess where
// the file names none). A null image when it shows no picture.
QImage playerScreenshot(const std::filesystem::path& file);

} // namespace ExportTest
