#pragma once

// Qt first: moc cannot read the standard <compare> when it comes before any other standard header.
#include <QScrollArea>

#include "Shotmark/project/ProjectFilesActions.h"
#include "Shotmark/project/ProjectFilesModel.h"

#include <QStringList>

class QLabel;

namespace Shotmark {

class AudioSourcesSection;
class ConsolidationSection;
class EmbeddedTracksSection;
class PrimarySourceSection;

// The project media panel: the primary media file, the audio tracks embedded in the video, the extra
// audio files and the gathering of outside files into one folder. It shows a ProjectFilesModel and
// asks for everything through ProjectFilesActions.
class ProjectFilesView final : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int panelWidth = 480;
    static constexpr int minimumPanelHeight = 200;
    static constexpr int maximumPanelHeight = 600;

    explicit ProjectFilesView(ProjectFilesActions actions, QWidget* parent = nullptr);

    void setModel(const ProjectFilesModel& model);
    const ProjectFilesModel& model() const { return model_; }
    QSize sizeHint() const override;

    PrimarySourceSection* primarySection() const { return primary_; }
    EmbeddedTracksSection* tracksSection() const { return tracks_; }
    AudioSourcesSection* sourcesSection() const { return sources_; }
    // Every symbol the panel draws.
    static QStringList symbolNames();

private:
    QWidget* buildHeader(QWidget* parent);

    ProjectFilesActions actions_;
    ProjectFilesModel model_;
    bool presented_ = false;
    QLabel* unsaved_;
    PrimarySourceSection* primary_;
    QWidget* tracksDivider_;
    EmbeddedTracksSection* tracks_;
    QWidget* sourcesDivider_;
    AudioSourcesSection* sources_;
    QWidget* consolidationDivider_;
    ConsolidationSection* consolidation_;
};

} // namespace Shotmark
