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

Platform::Error failure(const std::string& key, const std::string& detail) {
    return Platform::Error{key, {}, detail};
}

std::optional<QByteArray> tiffBytes(const QImage& picture) {
    const QImage deep = picture.convertToFormat(QImage::Format_RGBA64_Premultiplied);
    if (deep.isNull()) return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "tiff");
    if (!writer.write(deep)) return std::nullopt;
    return bytes;
}

} // namespace

Platform::Result<TIFFOverlayExporter::ExportResult, Platform::Error>
TIFFOverlayExporter::exportOverlays(const Options& options) {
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

    const int width = static_cast<int>(options.width);
    const int height = static_cast<int>(options.height);
    const SubtitleSpriteRenderer renderer(options.style, options.margins, width, height);
    ExportResult result{0, options.outputDirectory};
    for (const auto& planned : planTIFFOverlays(options.entries, options.composite)) {
        QImage picture = OverlayImage::make(width, height);
        if (picture.isNull()) return Platform::fail(failure("export.pictureFailed", planned.fileName));
        for (const auto& entry : planned.entries) {
            const auto sprite = renderer.render(entry);
            if (sprite && sprite->image.isNull())
                return Platform::fail(failure("export.pictureFailed", planned.fileName));
            if (sprite) drawSprite(picture, *sprite);
        }
        const auto bytes = tiffBytes(picture);
        if (!bytes) return Platform::fail(failure("export.pictureFailed", planned.fileName));
        auto written = Platform::AtomicFile::write(options.outputDirectory / planned.fileName,
                                                   std::string_view(bytes->constData(), bytes->size()));
        if (!written) return Platform::fail(written.error());
        ++result.filesWritten;
    }
    return result;
}

} // namespace Shotmark
