#pragma once

class QPainter;

namespace Shotmark {

struct LaneFrame;
class StripTileCache;

// One frame of the timeline lane, layer by layer in a fixed order: background, ruler, loop,
// waveform, cut danger bands and markers, blocks, video end, then the snap guide, the drawing
// preview and the marquee. While playing with a waveform it places cached tiles instead when all
// visible ones are ready, and paints only those last three live.
namespace LanePainter {

// `tiles` may be null (no tile path).
void paint(QPainter& painter, const LaneFrame& frame, StripTileCache* tiles);
// What a tile shows, in the tile's frame.
void paintTileContent(QPainter& painter, const LaneFrame& tile);

} // namespace LanePainter

} // namespace Shotmark
