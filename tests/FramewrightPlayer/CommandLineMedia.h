#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>
#include <string>

// Media the FFmpeg libraries of the test fixtures do not write (Vorbis, MP3), made and read with the
// ffmpeg and ffprobe command lines.
namespace CommandLineMedia {

// The program's standard output; throws std::runtime_error when it fails.
std::string run(const QString& program, const QStringList& arguments);
// A 440 Hz stereo tone at 48 kHz, in the format the file's extension names.
void writeTone(const std::filesystem::path& file, double seconds);
// The file's duration as ffprobe reads it from the container.
double probedDuration(const std::filesystem::path& file);

} // namespace CommandLineMedia
