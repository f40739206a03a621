#pragma once

#include "Shotmark/toolbar/ToolbarFace.h"

#include <QPalette>

#include <cstdint>

namespace Shotmark {

// The faces the toolbar's buttons share: the accent colour when a control is on, the secondary
// colour when it is off, on a rounded rectangle tinted with the accent while on.
class ToolbarFaces {
public:
    static QColor accent(const QPalette& palette) { return palette.color(QPalette::Highlight); }
    static QColor secondary(const QPalette& palette) { return palette.color(QPalette::PlaceholderText); }

    // A symbol alone in a 28-point square.
    static ToolbarFace icon(const QString& symbol, bool active, const QPalette& palette);
    // A symbol and a short label.
    static ToolbarFace label(const QString& symbol, const QString& text, bool active,
                             const QPalette& palette);
    static ToolbarFace addSubtitle(const QPalette& palette);
    // Orange and filled while an extra audio file plays.
    static ToolbarFace audioSource(bool externalActive, const QPalette& palette);
    // The clock, and the pending offset while it is not 0.
    static ToolbarFace timeOffset(double offset, const QPalette& palette);
    // The project's files: orange while some media file lies outside the project folder.
    static ToolbarFace projectFiles(bool hasExternalMedia, const QPalette& palette);
    // The camera, and the number of snapshots while there is one.
    static ToolbarFace snapshots(std::int64_t count, const QPalette& palette);
    // The film (or the waveform of an audio-only project) and the media's name, cut in the middle.
    static ToolbarFace media(bool audioOnly, const QString& name, const QPalette& palette);

    static constexpr int iconSide = 28;
    static constexpr int addSide = 26;
    static constexpr int mediaNameMaxWidth = 200;
};

} // namespace Shotmark
