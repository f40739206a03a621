#pragma once

// Qt first: moc cannot read the standard <compare> when it comes before any other standard header.
#include <QWidget>

#include "Shotmark/project/ProjectFilesActions.h"
#include "Shotmark/project/ProjectFilesModel.h"

class QPushButton;

namespace Shotmark {

class CapsuleBadge;
class MediaFileRow;

// One extra audio file of the project: the media row with the "active" mark, the button that plays
// it (or returns to the video's sound) and the one that removes it from the project.
class AudioSourceRow final : public QWidget {
    Q_OBJECT
public:
    AudioSourceRow(const ProjectFilesActions& actions, const Platform::Uuid& id, QWidget* parent = nullptr);

    void present(const ProjectFilesModel::Source& source, const std::string& renameText);
    MediaFileRow* row() const { return row_; }

private:
    MediaFileRow* row_;
    CapsuleBadge* badge_;
    QPushButton* activation_;
    QPushButton* remove_;
};

} // namespace Shotmark
