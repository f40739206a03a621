#include "tests/FramewrightPlayer/CommandLineMedia.h"

#include <QProcess>

#include <stdexcept>

namespace CommandLineMedia {

std::string run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() +
                                 " failed: " + process.readAllStandardError().toStdString());
    return process.readAllStandardOutput().toStdString();
}

void writeTone(const std::filesystem::path& file, double seconds) {
    run("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i",
                   QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds), "-ac", "2",
                   QString::fromStdString(file.string())});
}

double probedDuration(const std::filesystem::path& file) {
    return std::stod(run("ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0",
                                     QString::fromStdString(file.string())}));
}

} // namespace CommandLineMedia
