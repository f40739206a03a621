#pragma once

// Qt first: moc cannot read the standard <compare> when it comes before any other standard header.
#include <QWidget>

#include "Shotmark/project/ProjectFilesActions.h"
#include "Shotmark/project/ProjectFilesModel.h"

class QPushButton;

namespace Shotmark {

class MediaFileRow;

// The project media panel's first section: the video, or the audio-only file of a project without
// video, with its status, place and length, and what can be done with it.
class PrimarySourceSection final : public QWidget {
    Q_OBJECT
public:
    PrimarySourceSection(const ProjectFilesActions& actions, QWidget* parent = nullptr);

    void present(const ProjectFilesModel::Primary& primary, const std::string& renameText);
    MediaFileRow* row() const { return row_; }

private:
    MediaFileRow* row_;
    QWidget* chooseLine_;
    QPushButton* replace_;
};

} // namespace Shotmark
