/*
 * Builds the faces of the toolbar's buttons from a state and a palette. Each function picks one
 * colour for the state, gives it to the symbol and any plain text, and returns a fresh ToolbarFace
 * by value. Nothing is kept between calls, so a change of state or palette shows only once the
 * face is built again. Faces with a fixed size stay the same size in both states, while those with
 * padding grow with their text or count.
 */
#include "Shotmark/toolbar/ToolbarFaces.h"

#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/toolbar/SignedDecimal.h"

#include "FramewrightCore/Typography.h"

namespace Shotmark {

namespace Typography = FramewrightCore::Typography;

namespace {

constexpr double activeFill = 0.12;
const QMargins labelPadding(6, 4, 6, 4);

// Sets the fill in both states, replacing whatever fill the face came with. It suits only faces
// whose active colour is the accent; the orange ones set their own fill.
ToolbarFace tinted(ToolbarFace face, bool active, const QPalette& palette) {
    face.fill = active ? withOpacity(ToolbarFaces::accent(palette), activeFill) : Qt::transparent;
    return face;
}

} // namespace

ToolbarFace ToolbarFaces::icon(const QString& symbol, bool active, const QPalette& palette) {
    const QColor color = active ? accent(palette) : secondary(palette);
    // The fixed size keeps the button at 28 by 28 whichever symbol it shows, so switching it does
    // not move its neighbours.
    return tinted(ToolbarFace{.parts = {FacePart::symbol(symbol, Typography::size12(), color)},
                              .fixedSize = QSize(iconSide, iconSide)},
                  active, palette);
}

ToolbarFace ToolbarFaces::label(const QString& symbol, const QString& text, bool active,
                                const QPalette& palette) {
    const QColor color = active ? accent(palette) : secondary(palette);
    return tinted(
        ToolbarFace{
            .parts = {FacePart::symbol(symbol, Typography::size11(), color),
                      FacePart::text(text, TypeScale::font(Typography::size10(), QFont::Medium), color)},
            .padding = labelPadding},
        active, palette);
}

ToolbarFace ToolbarFaces::addSubtitle(const QPalette& palette) {
    FacePart plus = FacePart::symbol("plus", Typography::size10(), accent(palette));
    plus.font.setWeight(QFont::DemiBold);
    return ToolbarFace{
        .parts = {plus}, .fixedSize = QSize(addSide, addSide), .fill = withOpacity(accent(palette), 0.1)};
}

// Three things change together while external audio is active: the symbol takes its filled form,
// the colour turns orange, and a faint orange fill appears behind it.
ToolbarFace ToolbarFaces::audioSource(bool externalActive, const QPalette& palette) {
    const QColor color = externalActive ? ColorPalette::orange() : secondary(palette);
    return ToolbarFace{.parts = {FacePart::symbol(externalActive ? "speaker.wave.2.fill" : "speaker.wave.2",
                                                  Typography::size10(), color)},
                       .fixedSize = QSize(iconSide, iconSide),
                       .fill = externalActive ? withOpacity(ColorPalette::orange(), activeFill)
                                              : QColor(Qt::transparent)};
}

// Keeps the same symbol in both states, so only the colour and the fill tell them apart.
ToolbarFace ToolbarFaces::projectFiles(bool hasExternalMedia, const QPalette& palette) {
    const QColor color = hasExternalMedia ? ColorPalette::orange() : secondary(palette);
    return ToolbarFace{.parts = {FacePart::symbol("folder.badge.gearshape", Typography::size10(), color)},
                       .fixedSize = QSize(iconSide, iconSide),
                       .fill = hasExternalMedia ? withOpacity(ColorPalette::orange(), activeFill)
                                                : QColor(Qt::transparent)};
}

ToolbarFace ToolbarFaces::snapshots(std::int64_t count, const QPalette& palette) {
    const QColor color = count > 0 ? accent(palette) : secondary(palette);
    ToolbarFace face{.parts = {FacePart::symbol("camera.on.rectangle", Typography::size10(), color)},
                     .padding = labelPadding};
    // At 0 the face is the camera symbol alone. From 1 on, the capsule is added, and the face
    // widens by the capsule and one gap, so its button needs a new layout when the count leaves or
    // returns to 0.
    if (count > 0)
        face.parts.push_back(FacePart::capsule(QString::number(count),
                                               TypeScale::monospacedFont(Typography::size8(), QFont::Bold),
                                               Qt::white, accent(palette), QMargins(4, 1, 4, 1)));
    return face;
}

ToolbarFace ToolbarFaces::timeOffset(double offset, const QPalette& palette) {
    // Compares with exactly 0, so a negative shift or a very small one also counts as pending and
    // shows its text, written with two decimals.
    const bool active = offset != 0;
    const QColor color = active ? accent(palette) : secondary(palette);
    ToolbarFace face{.parts = {FacePart::symbol("clock.arrow.circlepath", Typography::size10(), color)},
                     .padding = labelPadding};
    if (active)
        face.parts.push_back(FacePart::text(QString::fromStdString(SignedDecimal::text(offset, 2)) + "s",
                                            TypeScale::font(Typography::size9(), QFont::Medium), color));
    return tinted(std::move(face), active, palette);
}

ToolbarFace ToolbarFaces::media(bool audioOnly, const QString& name, const QPalette& palette) {
    FacePart title =
        FacePart::text(name, TypeScale::font(Typography::size10(), QFont::Medium), accent(palette));
    // A limit above 0 is also what marks the name as a part that fittedTo() may shrink; no other
    // face built here has one. If the face must lose 20 pixels and the name takes 200, the name's
    // limit drops to 180.
    title.maxWidth = mediaNameMaxWidth;
    // Cutting in the middle keeps both ends of the name, which helps to tell apart names that
    // differ only in their last characters.
    title.elide = Qt::ElideMiddle;
    return ToolbarFace{
        .parts = {FacePart::symbol(audioOnly ? "waveform" : "film", Typography::size9(), accent(palette)),
                  title},
        .spacing = 4,
        .padding = QMargins(8, 5, 8, 5)};
}

} // namespace Shotmark
