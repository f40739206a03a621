#pragma once

class QPainter;

namespace Shotmark {

struct LaneFrame;

// Every visible subtitle as a block over its time: coloured by its validation level, with resize
// handles, cut-danger marks at its edges, the SME colour strip, the text-issue bar and its text.
// During a drag the blocks that neither move nor neighbour the selection are drawn plainly in
// three batches.
namespace BlockPainter {

void paint(QPainter& painter, const LaneFrame& frame);

} // namespace BlockPainter

} // namespace Shotmark
