#pragma once

#include "Shotmark/document/WorkSection.h"
#include "Shotmark/timeline/PointerCursor.h"

#include "Platform/Uuid.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Shotmark {

// The rules of the section bar above the timeline: which section or edge lies under a point, the
// drags that create, move and resize sections, the status, rename and delete actions, and the
// cursor. The bar maps the whole media duration onto its width. It never keeps the project's
// sections: every edit hands the complete new list to `onSectionsChanged`, and the list comes back
// through the inputs. Main thread only.
class SectionBarEditor {
public:
    // Edges within this distance of the pointer are grabbed, and times within it snap to the playhead.
    static constexpr double edgeDistance = 8;
    static constexpr double snapDistance = 8;
    // A resized section keeps at least this length.
    static constexpr double minimumLength = 0.5;
    // A new section must be longer than this, before and after trimming.
    static constexpr double minimumCreation = 1.0;

    struct Inputs {
        // In the project's order, not necessarily sorted.
        std::vector<WorkSection> sections;
        double duration = 0;
        double currentTime = 0;
    };

    struct Callbacks {
        std::function<void(double)> onSeek;
        std::function<void(const std::vector<WorkSection>&)> onSectionsChanged;
    };

    struct DragMode {
        enum class Kind { resizing, moving, creating };
        Kind kind = Kind::creating;
        Platform::Uuid sectionID;
        bool isLeading = false;

        bool operator==(const DragMode&) const = default;
    };

    struct ActiveDrag {
        enum class Edge { leading, trailing, body };
        Platform::Uuid sectionID;
        Edge edge = Edge::body;
        // The drag's horizontal translation since its start, in points.
        double delta = 0;
    };

    struct CreationDrag {
        double startX = 0;
        double currentX = 0;
    };

    struct EdgeHit {
        Platform::Uuid sectionID;
        bool isLeading = false;
    };

    explicit SectionBarEditor(Callbacks callbacks) : callbacks_(std::move(callbacks)) {}

    void setInputs(Inputs inputs) { inputs_ = std::move(inputs); }
    const Inputs& inputs() const { return inputs_; }
    void setWidth(double width) { width_ = width; }
    // Points per second; 0 without a duration, and then every handler does nothing.
    double scale() const { return inputs_.duration > 0 ? width_ / inputs_.duration : 0.0; }

    // The first section in the project's order whose range holds the time at x, both ends included.
    const WorkSection* sectionAt(double x) const;
    // The first edge closer than `edgeDistance`, start before end for each section in turn.
    std::optional<EdgeHit> edgeAt(double x) const;
    // The sections as the running edge or body drag would leave them, in the project's order.
    std::vector<WorkSection> previewSections() const;

    // The pointer over the bar at x, or leaving it (no x).
    void hover(std::optional<double> x, bool command);
    // A press and release that never became a drag: seeks to the start of the section under x.
    void tap(double x);
    // Every change of a drag from `startX`; `command` is the key's state now.
    void dragChanged(double startX, double currentX, bool command);
    void dragEnded(double startX, double endX);
    // A section between two x positions, clamped, snapped to the playhead and trimmed against the
    // existing sections; the rename opens for it at once.
    void createSection(double x1, double x2);

    void setStatus(Platform::Uuid id, WorkSection::Status status);
    void beginRename(Platform::Uuid id);
    void setRenameText(std::string text) { renameText_ = std::move(text); }
    // Stores the title as typed unless it is blank; closes the rename either way.
    void commitRename();
    void cancelRename() { renamingID_.reset(); }
    void deleteSection(Platform::Uuid id);

    const std::optional<DragMode>& dragMode() const { return dragMode_; }
    const std::optional<ActiveDrag>& activeDrag() const { return activeDrag_; }
    const std::optional<CreationDrag>& creationDrag() const { return creationDrag_; }
    const std::optional<Platform::Uuid>& hoveredSectionID() const { return hoveredSectionID_; }
    const std::optional<Platform::Uuid>& renamingID() const { return renamingID_; }
    const std::string& renameText() const { return renameText_; }
    PointerCursor cursor() const { return cursor_; }

private:
    std::optional<DragMode> chooseMode(double startX, bool command) const;
    PointerCursor cursorAt(double x, bool command) const;
    // `seconds` moved onto the playhead when it lies within `snapDistance` of it (a playhead at 0
    // attracts nothing).
    double snapped(double seconds) const;
    void changeSection(Platform::Uuid id, const std::function<void(WorkSection&)>& change);
    void report(const std::vector<WorkSection>& sections) const;

    Callbacks callbacks_;
    Inputs inputs_;
    double width_ = 0;
    std::optional<DragMode> dragMode_;
    std::optional<ActiveDrag> activeDrag_;
    std::optional<CreationDrag> creationDrag_;
    std::optional<Platform::Uuid> hoveredSectionID_;
    std::optional<Platform::Uuid> renamingID_;
    std::string renameText_;
    PointerCursor cursor_ = PointerCursor::arrow;
};

} // namespace Shotmark
