#include "tests/support/LengthFiles.h"

#include "tests/FramewrightPlayer/CommandLineMedia.h"
#include "tests/FramewrightPlayer/FrameColours.h"
#include "tests/support/TempDir.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace LengthFiles {

namespace {

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::uint64_t bigEndianAt(const std::string& bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int byte = 0; byte < count; ++byte)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + byte));
    return value;
}

void putBigEndian(std::string& bytes, std::size_t at, int count, std::uint64_t value) {
    for (int byte = 0; byte < count; ++byte)
        bytes.at(at + byte) = static_cast<char>(value >> (8 * (count - 1 - byte)));
}

// The duration field of a full box whose payload starts at `payload`: after its version, flags and the
// fields before it, 32 bits wide in version 0 and 64 in version 1.
void scaleDuration(std::string& bytes, std::size_t payload, std::size_t before32, std::size_t before64,
                   double factor) {
    const bool wide = bytes.at(payload) == 1;
    const std::size_t at = payload + (wide ? before64 : before32);
    const int width = wide ? 8 : 4;
    const auto scaled = std::llround(static_cast<double>(bigEndianAt(bytes, at, width)) * factor);
    putBigEndian(bytes, at, width, static_cast<std::uint64_t>(scaled));
}

// Walks the boxes from `from` to `end`, into the movie, its tracks and their media, scaling every header's
// duration; returns how many it scaled.
int scaleHeaders(std::string& bytes, std::size_t from, std::size_t end, double factor) {
    int scaled = 0;
    while (from + 8 <= end) {
        std::size_t size = bigEndianAt(bytes, from, 4);
        std::size_t payload = from + 8;
        if (size == 1) {
            size = bigEndianAt(bytes, from + 8, 8);
            payload += 8;
        } else if (size == 0) {
            size = end - from;
        }
        if (size < payload - from || from + size > end)
            throw std::runtime_error("a box runs past its parent");
        const std::string_view type(bytes.data() + from + 4, 4);
        if (type == "moov" || type == "trak" || type == "mdia") {
            scaled += scaleHeaders(bytes, payload, from + size, factor);
        } else if (type == "mvhd" || type == "mdhd") {
            scaleDuration(bytes, payload, 16, 24, factor);
            ++scaled;
        } else if (type == "tkhd") {
            scaleDuration(bytes, payload, 20, 28, factor);
            ++scaled;
        }
        from += size;
    }
    return scaled;
}

void claimInMp4(const std::filesystem::path& file, double factor) {
    std::string bytes = bytesOf(file);
    // The movie's header and each of its two tracks' two.
    if (scaleHeaders(bytes, 0, bytes.size(), factor) != 5) throw std::runtime_error("headers not found");
    writeBytes(file, bytes);
}

// The segment's Duration: its element id, an 8-byte size, then a big-endian double.
void claimInMatroska(const std::filesystem::path& file, double factor) {
    std::string bytes = bytesOf(file);
    const auto at = bytes.find("\x44\x89\x88");
    if (at == std::string::npos) throw std::runtime_error("no Duration found");
    std::uint64_t bits = bigEndianAt(bytes, at + 3, 8);
    double duration = 0;
    std::memcpy(&duration, &bits, sizeof duration);
    duration *= factor;
    std::memcpy(&bits, &duration, sizeof bits);
    putBigEndian(bytes, at + 3, 8, bits);
    writeBytes(file, bytes);
}

double factorOf(Claim claim) {
    return claim == Claim::eightTimes ? 8 : claim == Claim::aFifth ? 0.2 : 1;
}

QString argumentOf(const std::filesystem::path& file) {
    return QString::fromStdString(file.string());
}

// Each file as made, before any header is edited or its bytes cut, one run of ffmpeg each.
void makeTheTruth(const std::filesystem::path& folder) {
    // Coloured small and scaled up: colouring every pixel costs more than encoding the pictures.
    const auto pictures = [](double seconds) {
        return QString("color=c=black:s=16x9:r=%1:d=%2,format=rgb24,%3,scale=160:90:flags=neighbor,"
                       "format=yuv420p")
            .arg(rate)
            .arg(seconds)
            .arg(FrameColours::colourOfFrameFilter());
    };
    const QStringList h264{"-c:v", "libx264", "-g", QString::number(rate), "-c:a", "aac"};
    const struct {
        const char* name;
        double seconds; // of pictures
        QStringList encoding;
    } truths[] = {
        {"truth.mp4", pictureSeconds, h264},
        {"truth.mkv", pictureSeconds, h264},
        // AVI keeps no presentation times: its pictures are stored in the order they are shown. Moved to
        // make up for the sound's priming, all but its first would lie a frame late.
        {"truth.avi", pictureSeconds, h264 + QStringList{"-bf", "0", "-avoid_negative_ts", "disabled"}},
        {"truth.webm",
         pictureSeconds,
         {"-c:v", "libvpx", "-g", QString::number(rate), "-b:v", "200k", "-c:a", "libopus"}},
        {"truth-to-the-end.mp4", soundSeconds, h264},
    };
    for (const auto& truth : truths)
        CommandLineMedia::run("ffmpeg", QStringList{"-v", "error", "-y", "-nostdin", "-f", "lavfi", "-i",
                                                    pictures(truth.seconds), "-f", "lavfi", "-i",
                                                    beepEachSecond, "-map", "0:v", "-map", "1:a"} +
                                            truth.encoding + QStringList{argumentOf(folder / truth.name)});
}

// A download cut off: the MP4 its pictures come from, copied into the file's container with its index in
// front, the first `keptShare` of its bytes kept.
void cutOff(const std::filesystem::path& folder, const LengthFile& file) {
    const auto made = folder / file.name;
    const auto truth = folder / (file.picturesToTheEnd ? "truth-to-the-end.mp4" : "truth.mp4");
    CommandLineMedia::run("ffmpeg", {"-v", "error", "-y", "-nostdin", "-i", argumentOf(truth), "-c", "copy",
                                     "-movflags", "+faststart", argumentOf(made)});
    const auto kept = static_cast<double>(std::filesystem::file_size(made)) * file.keptShare;
    std::filesystem::resize_file(made, static_cast<std::uintmax_t>(kept));
}

// Every file of the table into `folder`.
void makeAll(const std::filesystem::path& folder) {
    makeTheTruth(folder);
    for (const LengthFile& file : files()) {
        const auto made = folder / file.name;
        if (file.keptShare < 1) {
            cutOff(folder, file);
            continue;
        }
        std::filesystem::copy_file(folder / ("truth" + made.extension().string()), made);
        if (file.claim == Claim::truth) continue;
        if (made.extension() == ".mp4")
            claimInMp4(made, factorOf(file.claim));
        else
            claimInMatroska(made, factorOf(file.claim));
    }
}

const std::filesystem::path& madeFolder() {
    static const auto folder = [] {
        auto made = std::make_unique<TestSupport::TempDir>();
        makeAll(made->path());
        return made;
    }();
    return folder->path();
}

} // namespace

const std::vector<LengthFile>& files() {
    static const std::vector<LengthFile> table{
        {"claims-eight-times.mp4", Claim::eightTimes},
        {"claims-a-fifth.mp4", Claim::aFifth},
        {"claims-a-fifth.mkv", Claim::aFifth},
        {"pictures-end-early.mp4", Claim::truth},
        {"pictures-end-early.mkv", Claim::truth},
        {"pictures-end-early.avi", Claim::truth},
        {"pictures-end-early.webm", Claim::truth},
        {.name = "cut-off.mp4", .claim = Claim::truth, .picturesToTheEnd = true, .keptShare = 0.6},
        {.name = "cut-off.mov", .claim = Claim::truth, .picturesToTheEnd = true, .keptShare = 0.6},
        {.name = "cut-off-pictures-end-early.mp4", .claim = Claim::truth, .keptShare = 0.6},
    };
    return table;
}

std::filesystem::path made(const LengthFile& file) {
    return madeFolder() / file.name;
}

} // namespace LengthFiles
