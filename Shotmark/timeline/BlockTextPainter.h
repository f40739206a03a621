#pragma once

#include "Shotmark/timeline/BlockTextCache.h"

#include "Shotmark/document/SubtitleEntry.h"
#include "Shotmark/norms/ATAAIssue.h"

#include <QRectF>

#include <optional>

class QPainter;

namespace Shotmark {

struct LaneFrame;

// The content of a subtitle block: laid out live with its number, flags, lines and figures, or
// placed from the pre-rendered lines during playback and in tiles. Callers save and restore the
// painter around these, since both clip.
namespace BlockTextPainter {

// `textArea` is the visible part of the block inside its handles; `centreX` the centre of the whole
// block; `details` adds the header, flag glyphs, figures and timecodes.
void paintEntryInfo(QPainter& painter, const LaneFrame& frame, const QRectF& textArea, bool details,
                    const SubtitleEntry& entry, std::optional<ATAAIssue::Level> shownLevel, double centreX);
// The cached lines of the block `block`, centred on `centreX`, clipped clear of the handles.
void paintTextImages(QPainter& painter, const QRectF& block, const BlockTextCache::CachedEntry& text,
                     double centreX);

} // namespace BlockTextPainter

} // namespace Shotmark
