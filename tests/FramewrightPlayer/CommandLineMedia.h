#pragma once

#include <QString>
#include <QStringList>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Media the FFmpeg libraries of the test fixtures do not write (Vorbis, MP3, transport and program
// streams, AVI, edit lists), made and read with the ffmpeg and ffprobe command lines.
namespace CommandLineMedia {

// The program's standard output; throws std::runtime_error when it fails.
std::string run(const QString& program, const QStringList& arguments);
// A 440 Hz stereo tone at 48 kHz, in the format the file's extension names.
void writeTone(const std::filesystem::path& file, double seconds);
// A 160x90 picture at 25 frames a second, each frame in FrameColours::colourOfFrame of its index, with
// a tone as long, encoded with `encoding` (codecs, muxer and their options); `pictureFilter`, when given,
// is an ffmpeg filter applied to the coloured frames (one that drops some, for instance).
void writeColouredFrames(const std::filesystem::path& file, double seconds, const QStringList& encoding,
                         const QString& pictureFilter = {});
// A copy of `source` from `seconds` on without decoding (`ffmpeg -ss seconds -i source -c copy`): a
// MOV or MP4 keeps the pictures before the cut from its key frame on and hides them with an edit list.
void cutWithoutDecoding(const std::filesystem::path& source, double seconds,
                        const std::filesystem::path& cut);
// Every byte of every packet of the file's video stream set to zero: the stream is there, its picture
// cannot be decoded.
void zeroVideoPackets(const std::filesystem::path& file);
// The file's duration as ffprobe reads it from the container.
double probedDuration(const std::filesystem::path& file);
// The time of each picture of the file's video stream in the order they are shown, as ffprobe reads
// them; none for a picture ffprobe gives no time.
std::vector<std::optional<double>> probedPictureTimes(const std::filesystem::path& file);

} // namespace CommandLineMedia
