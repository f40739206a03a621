#pragma once

#include "Shotmark/timeline/SectionBarEditor.h"

#include "FramewrightCore/LoopRegion.h"
#include "Platform/Clock.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <optional>
#include <vector>

class QMenu;

namespace Shotmark {

class PlaybackRef;
class SectionBarPlayhead;
class SectionRenameDialog;

// The strip above the timeline that shows the project's work sections over the whole media
// duration, whatever the lane's zoom: a click jumps to a section, a drag moves it or one of its
// edges, a Ctrl-drag draws a new one, and its context menu sets the status, renames or deletes it.
// It never edits the project: every edit hands the new list of sections to its callback.
class SectionBar final : public QWidget {
public:
    static constexpr int barHeight = 24;
    // A press that moves less than this is a click.
    static constexpr double dragThreshold = 3;

    struct State {
        std::vector<WorkSection> sections;
        double duration = 0;
        double currentTime = 0;
        bool isPlaying = false;
        // Where a playing playhead is extrapolated from; may be null.
        const PlaybackRef* playRef = nullptr;
        std::optional<FramewrightCore::LoopRegion> loopRegion;
        bool isLooping = false;
    };

    explicit SectionBar(SectionBarEditor::Callbacks callbacks,
                        Platform::Clock& mediaClock = Platform::Clock::shared(), QWidget* parent = nullptr);

    void setState(State state);
    const State& state() const { return state_; }
    const SectionBarEditor& editor() const { return editor_; }
    // The symbols of the context menu.
    static QStringList symbolNames();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The status, rename and delete items for the hovered section; none over empty space.
    QMenu* contextMenu();
    void applyCursor();
    // Opens the rename dialog when the editor asks for one and none is open.
    void presentRename();

    SectionBarEditor editor_;
    State state_;
    SectionBarPlayhead* playhead_;
    std::optional<QPointF> pressPoint_;
    bool dragging_ = false;
    QPointer<SectionRenameDialog> renameDialog_;
};

} // namespace Shotmark
