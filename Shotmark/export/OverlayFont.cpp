/*
 * Turns a subtitle style into a QFont that Qt can draw with. Family names go through FontResolver,
 * and both public functions end in the same helper, so size, hinting and smoothing agree between
 * subtitles and other text.
 */
#include "Shotmark/export/OverlayFont.h"

#include "Shotmark/export/OverlayImage.h"

#include "Shotmark/formats/FontResolver.h"

#include <QFontDatabase>

namespace Shotmark {

namespace {

QFont::Weight weightOf(CodableFontWeight weight) {
    switch (weight) {
    case CodableFontWeight::regular:
        return QFont::Normal;
    case CodableFontWeight::medium:
        return QFont::Medium;
    case CodableFontWeight::semibold:
        return QFont::DemiBold;
    case CodableFontWeight::bold:
        return QFont::Bold;
    case CodableFontWeight::heavy:
        return QFont::Black;
    }
    return QFont::Normal;
}

QString systemFamily() {
    // Resolved on the first call and kept for the life of the process; the fallback name is kept
    // just the same.
    static const QString family = [] {
        const auto font = FontResolver::makeFont("system");
        return font ? QString::fromStdString(font->family) : QStringLiteral("DejaVu Sans");
    }();
    return family;
}

// Some families name their slanted face "Oblique", so the style's name is looked at besides Qt's
// italic flag.
bool hasItalicFace(const QString& family) {
    const QStringList styles = QFontDatabase::styles(family);
    return std::any_of(styles.begin(), styles.end(), [&](const QString& style) {
        return QFontDatabase::italic(family, style) ||
               style.contains(QLatin1String("Oblique"), Qt::CaseInsensitive);
    });
}

QFont makeFont(const QString& family, QFont::Weight weight, double pixelSize) {
    QFont font(family);
    font.setWeight(weight);
    // Points equal pixels at 72 dots per inch, so 22.5 pixels become 22.5 points; a QFont pixel
    // size would have to be a whole number. It holds only on devices set to that resolution.
    font.setPointSizeF(pixelSize * 72.0 / OverlayImage::dotsPerInch);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

} // namespace

QFont systemFont(QFont::Weight weight, double pixelSize) {
    return makeFont(systemFamily(), weight, pixelSize);
}

QFont overlayFont(const SubtitleStyleProfile& style, bool italic, double pixelSize) {
    QFont font = systemFont(weightOf(style.fontWeight), pixelSize);
    if (style.fontFamily != "system") {
        const auto named = FontResolver::makeFont(style.fontFamily);
        font = makeFont(named ? QString::fromStdString(named->family) : systemFamily(), QFont::Normal,
                        pixelSize);
    }
    // Asks the family the font ended up with, which may be the system's after a fallback.
    if (italic && hasItalicFace(font.family())) font.setItalic(true);
    return font;
}

} // namespace Shotmark
