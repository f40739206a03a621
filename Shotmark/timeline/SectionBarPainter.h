#pragma once

#include "Shotmark/document/WorkSection.h"
#include "Shotmark/timeline/SectionBarEditor.h"

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace Shotmark {

// The section bar's drawing: its coarse time ruler, the status-coloured sections with their
// labels, the dashed span of a section being drawn and the playhead. `s` is the bar's scale in
// points per second; time t is drawn at x = s × t. They change nothing.
namespace SectionBarPainter {

struct RulerSteps {
    double minor;
    double major;
};

// Tick spacing for a media duration, coarser for longer media.
RulerSteps rulerSteps(double duration);
// "m:ss", from one hour on "h:mm:ss", of whole seconds.
QString rulerLabel(double seconds);
// What a section block of `width` points shows: nothing when narrow, then its status, its title,
// then both.
QString blockLabel(const WorkSection& section, double width);
QColor statusColor(WorkSection::Status status);

void drawTimeRuler(QPainter& painter, double w, double h, double s, double duration);
void drawSectionBlocks(QPainter& painter, double h, double s, const std::vector<WorkSection>& sections);
void drawCreationPreview(QPainter& painter, double h,
                         const std::optional<SectionBarEditor::CreationDrag>& drag);
// The playhead at time `t`, drawn only when it falls on the bar.
void drawPlayhead(QPainter& painter, double w, double h, double s, double duration, double t);

} // namespace SectionBarPainter

} // namespace Shotmark
