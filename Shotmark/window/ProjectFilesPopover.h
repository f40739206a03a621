#pragma once

// Qt first: moc cannot read the standard <compare> when it comes before any other standard header.
#include <QWidget>

#include "Shotmark/project/ProjectFilesController.h"

#include "Platform/Signal.h"

#include <memory>

namespace FramewrightPlayer {
class PlayerViewModel;
}

namespace Shotmark {

class ProjectFilesView;

// The content of the toolbar's project files popover: the panel's controller for as long as the
// popover is open, and its view, drawn again once per turn of the event loop after the project, the
// panel's state or the player changed.
class ProjectFilesPopover final : public QWidget {
    Q_OBJECT
public:
    ProjectFilesPopover(SubtitleProject& project, ProjectMediaCommands& media,
                        FramewrightPlayer::PlayerViewModel& player,
                        ProjectFilesController::Callbacks callbacks, QWidget* parent = nullptr);
    ~ProjectFilesPopover() override;

    ProjectFilesController& controller() { return *controller_; }
    ProjectFilesView* view() const { return view_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void scheduleRefresh();
    void refresh();
    void fitFrame();

    std::unique_ptr<ProjectFilesController> controller_;
    ProjectFilesView* view_;
    Platform::Connection connection_;
    bool refreshPending_ = false;
};

} // namespace Shotmark
