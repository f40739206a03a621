#pragma once

#include "Shotmark/project/ProjectFilesModel.h"

#include <QWidget>

#include <functional>
#include <vector>

class QVBoxLayout;

namespace Shotmark {

// The audio tracks embedded in the loaded video, the one that plays marked active; another one is
// chosen with its "activate" button.
class EmbeddedTracksSection final : public QWidget {
    Q_OBJECT
public:
    EmbeddedTracksSection(std::function<void(int trackID)> switchTrack, QWidget* parent = nullptr);

    void present(const std::vector<ProjectFilesModel::Track>& tracks);

private:
    QWidget* makeRow(const ProjectFilesModel::Track& track);

    std::function<void(int trackID)> switchTrack_;
    QVBoxLayout* rows_;
    std::vector<ProjectFilesModel::Track> shown_;
};

} // namespace Shotmark
