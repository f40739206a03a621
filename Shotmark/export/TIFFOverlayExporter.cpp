/*
 * Renders planned groups of subtitles into full-size pictures and writes them as TIFF files in two
 * phases. The size and the folder are checked first; then each picture is drawn, encoded in memory
 * and written under a temporary name. The renaming starts only after the last picture is written
 * and a last look at the cancel flag. An early return destroys the staging object, which removes
 * the temporary files still on its list.
 */
#include "Shotmark/export/TIFFOverlayExporter.h"

#include "Shotmark/export/OverlayImage.h"
#include "Shotmark/export/SubtitleSpriteRenderer.h"
#include "Shotmark/export/TIFFOverlayPlan.h"

#include "Platform/AtomicFile.h"

#include <QBuffer>
#include <QImageWriter>

#include <cmath>
#include <system_error>

namespace Shotmark {

namespace {

// A picture of 8192 × 8192 at 16 bits a channel already takes 512 MB.
constexpr double largestSide = 8192;
// The TIFF writer's compression setting for LZW: an uncompressed 16-bit 1080p picture is 16.6 MB.
constexpr int lzwCompression = 1;

// The empty middle field means the message takes no arguments; the detail carries the specifics.
Platform::Error failure(const std::string& key, const std::string& detail) {
    return Platform::Error{key, {}, detail};
}

// Encodes in memory, so a picture that fails to convert or encode never reaches the disk. The
// conversion widens the channels to 16 bits and keeps the colours multiplied by alpha.
std::optional<QByteArray> tiffBytes(const QImage& picture) {
    const QImage deep = picture.convertToFormat(QImage::Format_RGBA64_Premultiplied);
    if (deep.isNull()) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "tiff");
    writer.setCompression(lzwCompression);
    if (!writer.write(deep)) return std::nullopt;
    return bytes;
}

// Each picture goes to a hidden file beside its target; all are renamed into place at the end.
class StagedPictures {
public:
    explicit StagedPictures(std::filesystem::path folder) : folder_(std::move(folder)) {}
    ~StagedPictures() {
        // A destructor must not throw, so errors go into a variable nobody reads. Removing a name
        // that has no file is not an error either.
        std::error_code ignored;
        for (const auto& name : names_)
            std::filesystem::remove(staged(name), ignored);
    }
    // Two copies would hold the same names, and the first one destroyed would delete the files the
    // other still has to rename.
    StagedPictures(const StagedPictures&) = delete;
    StagedPictures& operator=(const StagedPictures&) = delete;

    Platform::Result<void, Platform::Error> write(const std::string& name, const QByteArray& bytes) {
        // Noted before the write, so that the destructor also cleans up after a write that fails.
        names_.push_back(name);
        return Platform::AtomicFile::write(staged(name), std::string_view(bytes.constData(), bytes.size()));
    }
    Platform::Result<void, Platform::Error> putInPlace() {
        for (const auto& name : names_) {
            std::error_code error;
            // Replaces an older file of the same name.
            std::filesystem::rename(staged(name), folder_ / name, error);
            if (error) return Platform::fail(failure("error.writeFailed", (folder_ / name).string(), error));
        }
        // With the list empty the destructor has nothing left to remove.
        names_.clear();
        return {};
    }

private:
    // "a.tiff" is staged as ".a.tiff.part" in the target folder itself, so the rename stays within
    // one directory.
    std::filesystem::path staged(const std::string& name) const { return folder_ / ("." + name + ".part"); }
    static Platform::Error failure(const std::string& key, const std::string& path, const std::error_code& error) {
        return Platform::Error{key, {path}, path + ": " + error.message()};
    }

    std::filesystem::path folder_;
    std::vector<std::string> names_;
};

} // namespace

Platform::Result<TIFFOverlayExporter::ExportResult, Platform::Error>
TIFFOverlayExporter::exportOverlays(const Options& options) {
    // Serves callers that want neither reports nor a way to cancel; the object ends with the call.
    ExportProgress progress;
    return exportOverlays(options, progress);
}

Platform::Result<TIFFOverlayExporter::ExportResult, Platform::Error>
TIFFOverlayExporter::exportOverlays(const Options& options, ExportProgress& progress) {
    progress.start();
    // The work sits in a function of its own so that each of its early returns still passes
    // through finish.
    auto result = writeOverlays(options, progress);
    progress.finish(result.ok());
    return result;
}

Platform::Result<TIFFOverlayExporter::ExportResult, Platform::Error>
TIFFOverlayExporter::writeOverlays(const Options& options, ExportProgress& progress) {
    // Written as a negated test so that NaN, which fails every comparison, is refused too.
    // Together with the upper limit it keeps the casts to int below in range.
    if (!(options.width >= 1 && options.height >= 1))
        return Platform::fail(failure("export.tiffNoVideoSize", {}));
    if (!(options.width <= largestSide && options.height <= largestSide))
        return Platform::fail(Platform::Error{"export.tiffTooLarge %lld",
                                              {std::to_string(static_cast<int>(largestSide))},
                                              "picture larger than the TIFF limit"});
    std::error_code error;
    if (!std::filesystem::exists(options.outputDirectory, error))
        std::filesystem::create_directories(options.outputDirectory, error);
    if (error) return Platform::fail(failure("export.folderFailed", error.message()));

    // The cast drops a fraction: a width of 1919.9 gives 1919.
    const int width = static_cast<int>(options.width);
    const int height = static_cast<int>(options.height);
    const SubtitleSpriteRenderer renderer(options.style, options.margins, width, height);
    const auto plan = planTIFFOverlays(options.entries, options.composite);
    // Lives outside the loop, because its destructor is what clears up when a return below leaves
    // early.
    StagedPictures staged(options.outputDirectory);
    for (std::size_t index = 0; index < plan.size(); ++index) {
        if (progress.isCancelled()) return Platform::fail(failure("export.cancelled", {}));
        const auto& planned = plan[index];
        QImage picture = OverlayImage::make(width, height);
        if (picture.isNull()) return Platform::fail(failure("export.pictureFailed", planned.fileName));
        for (const auto& entry : planned.entries) {
            const auto sprite = renderer.render(entry);
            // A null image is a failure and ends the export, while an empty optional only means
            // there is no text to draw.
            if (sprite && sprite->image.isNull())
                return Platform::fail(failure("export.pictureFailed", planned.fileName));
            if (sprite) drawSprite(picture, *sprite);
        }
        const auto bytes = tiffBytes(picture);
        if (!bytes) return Platform::fail(failure("export.pictureFailed", planned.fileName));
        if (auto written = staged.write(planned.fileName, *bytes); !written) return Platform::fail(written.error());
        // Counts finished pictures: with four, the first reports 0.25 and the last 1. An empty
        // plan never gets here, so there is no division by zero.
        progress.advance(static_cast<double>(index + 1) / static_cast<double>(plan.size()));
    }
    // Catches a cancel that came during the last picture. Past this point cancelling is no longer
    // looked at.
    if (progress.isCancelled()) return Platform::fail(failure("export.cancelled", {}));
    if (auto placed = staged.putInPlace(); !placed) return Platform::fail(placed.error());
    return ExportResult{static_cast<int>(plan.size()), options.outputDirectory};
}

} // namespace Shotmark
