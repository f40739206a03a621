#pragma once

// Qt first: moc cannot read the standard <compare> when it comes before any other standard header.
#include <QWidget>

#include "Shotmark/project/ProjectFilesActions.h"
#include "Shotmark/project/ProjectFilesModel.h"

#include <map>
#include <vector>

class QVBoxLayout;

namespace Shotmark {

class AudioSourceRow;

// The project's extra audio files, one row each in the project's order, and the button that adds
// more. A row stays the same widget for as long as its source is listed, so an open rename editor
// keeps its text and focus while the panel redraws.
class AudioSourcesSection final : public QWidget {
    Q_OBJECT
public:
    AudioSourcesSection(const ProjectFilesActions& actions, QWidget* parent = nullptr);

    void present(const std::vector<ProjectFilesModel::Source>& sources, const std::string& renameText);
    AudioSourceRow* row(const Platform::Uuid& id) const;

private:
    void arrange(const std::vector<ProjectFilesModel::Source>& sources);

    const ProjectFilesActions& actions_;
    QVBoxLayout* rows_;
    std::map<Platform::Uuid, AudioSourceRow*> byID_;
    std::vector<Platform::Uuid> order_;
};

} // namespace Shotmark
