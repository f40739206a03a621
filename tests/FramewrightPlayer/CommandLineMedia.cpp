/*
 * Makes and inspects test media by running ffmpeg and ffprobe as child processes and parsing the
 * text ffprobe prints. The writers and the probes go through one blocking call, so a file is
 * complete when its writer returns, and a failed program surfaces as an exception. No state is
 * kept between calls: the file on disk is what links a writer to a later probe.
 */
#include "tests/FramewrightPlayer/CommandLineMedia.h"

#include "tests/FramewrightPlayer/FrameColours.h"

#include <QProcess>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace CommandLineMedia {

namespace {

QString pathText(const std::filesystem::path& file) {
    return QString::fromStdString(file.string());
}

} // namespace

std::string run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // waitForFinished is false both when the program could not start and when it is still running
    // after 30 seconds.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() +
                                 " failed: " + process.readAllStandardError().toStdString());
    return process.readAllStandardOutput().toStdString();
}

void writeTone(const std::filesystem::path& file, double seconds) {
    run("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                   QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds), "-ac", "2",
                   pathText(file)});
}

void writeColouredFrames(const std::filesystem::path& file, double seconds, const QStringList& encoding,
                         const QString& pictureFilter) {
    // The filter text goes in last, so a percent sign and digit inside it is not taken for a
    // marker.
    const QString coloured = QString("color=c=black:s=160x90:r=25:d=%1,format=rgb24,%2")
                                 .arg(seconds)
                                 .arg(FrameColours::colourOfFrameFilter());
    // The extra filter comes after the colouring, so a picture that survives it still carries the
    // colour of its original index.
    const QString picture =
        (pictureFilter.isEmpty() ? coloured : coloured + "," + pictureFilter) + ",format=yuv420p";
    // `encoding` stands after both inputs and before the path, where ffmpeg reads options as the
    // output's.
    run("ffmpeg", QStringList{"-v", "error", "-y", "-f", "lavfi", "-i", picture, "-f", "lavfi", "-i",
                              QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds)} +
                      encoding + QStringList{pathText(file)});
}

void cutWithoutDecoding(const std::filesystem::path& source, double seconds,
                        const std::filesystem::path& cut) {
    run("ffmpeg", {"-v", "error", "-y", "-ss", QString::number(seconds), "-i", pathText(source), "-c", "copy",
                   pathText(cut)});
}

void zeroVideoPackets(const std::filesystem::path& file) {
    const std::string listed = run("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                                               "packet=pos,size", "-of", "compact=p=0", pathText(file)});
    std::string bytes;
    {
        // The block closes the reader before the same file is truncated below.
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::istringstream lines(listed);
    for (std::string line; std::getline(lines, line);) {
        // Keyed by name, so field order does not matter: "size=100|pos=48" blanks bytes 48 to 147.
        std::map<std::string, std::size_t> fields;
        std::istringstream entries(line);
        for (std::string entry; std::getline(entries, entry, '|');)
            if (const auto equals = entry.find('='); equals != std::string::npos)
                fields[entry.substr(0, equals)] = std::stoul(entry.substr(equals + 1));
        const std::size_t position = fields["pos"];
        const std::size_t size = fields["size"];
        // fill_n checks no bounds. Throwing here leaves the file untouched, as it is rewritten
        // only after the loop.
        if (position + size > bytes.size()) throw std::runtime_error("a packet outside the file: " + line);
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(position), size, '\0');
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

double probedDuration(const std::filesystem::path& file) {
    return std::stod(run(
        "ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", pathText(file)}));
}

std::vector<std::optional<double>> probedPictureTimes(const std::filesystem::path& file) {
    const std::string listed =
        run("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                        "frame=best_effort_timestamp_time", "-of", "compact=p=0", pathText(file)});
    std::vector<std::optional<double>> times;
    std::istringstream lines(listed);
    constexpr std::string_view key = "best_effort_timestamp_time=";
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(key)) continue; // the frame's side data
        // With a bar at 35 and a 27-character key, 8 characters are taken; without a bar, npos
        // keeps the count large enough for the whole rest.
        const std::string value = line.substr(key.size(), line.find('|') - key.size());
        // An untimed picture keeps its slot, so indices still count pictures.
        times.push_back(value == "N/A" ? std::nullopt : std::optional<double>(std::stod(value)));
    }
    return times;
}

} // namespace CommandLineMedia
