/*
 * Lays out the media panel as one scrolling column of a header and four sections, and shows a
 * model in it. The constructor builds every section once; setModel then hides, shows and refills
 * them instead of building anew. What the user does in a section goes out through the actions, and
 * its effect comes back as a new model. The size hint follows the content's height within fixed
 * bounds, so setModel also reports a geometry change.
 */
#include "Shotmark/project/ProjectFilesView.h"

#include "Shotmark/look/Divider.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/project/AudioSourcesSection.h"
#include "Shotmark/project/ConsolidationSection.h"
#include "Shotmark/project/EmbeddedTracksSection.h"
#include "Shotmark/project/PlainLabel.h"
#include "Shotmark/project/PrimarySourceSection.h"
#include "Shotmark/project/ProjectFilesPieces.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"

#include <QBoxLayout>
#include <QLabel>

namespace Shotmark {

namespace Typography = FramewrightCore::Typography;
namespace Pieces = ProjectFilesPieces;

ProjectFilesView::ProjectFilesView(ProjectFilesActions actions, QWidget* parent)
    : QScrollArea(parent), actions_(std::move(actions)) {
    setObjectName("projectFilesView");
    setAccessibleName(localized("project.title"));
    setFrameShape(QFrame::NoFrame);
    // The panel's width is fixed and the content is resized to the viewport, so sections have to
    // fit the width; nothing can be scrolled sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(true);
    setFixedWidth(panelWidth);

    auto* content = new QWidget(this);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(0);
    column->addWidget(buildHeader(content));
    column->addWidget(Divider::inset(0, content));
    primary_ = new PrimarySourceSection(actions_, content);
    column->addWidget(primary_);
    tracksDivider_ = Divider::inset(16, content);
    tracks_ = new EmbeddedTracksSection(actions_.switchEmbeddedTrack, content);
    sourcesDivider_ = Divider::inset(16, content);
    sources_ = new AudioSourcesSection(actions_, content);
    consolidationDivider_ = Divider::inset(0, content);
    consolidation_ = new ConsolidationSection(actions_.consolidateAll, content);
    // Each divider goes directly before its section, in the order seen on screen. The casts give
    // the list the single element type that the loop needs.
    for (QWidget* section : {tracksDivider_, static_cast<QWidget*>(tracks_), sourcesDivider_,
                             static_cast<QWidget*>(sources_), consolidationDivider_,
                             static_cast<QWidget*>(consolidation_)})
        column->addWidget(section);
    // Takes up spare height, so that short content stays at the top and its sections are not
    // stretched.
    column->addStretch(1);
    setWidget(content);
    // Applies the empty default model, so the optional sections are hidden before the first real
    // model arrives.
    setModel(model_);
}

// Also sets unsaved_, so it has to run before the first setModel, which shows or hides that label.
QWidget* ProjectFilesView::buildHeader(QWidget* parent) {
    auto* header = new QWidget(parent);
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(6);
    QLabel* symbol = Pieces::symbolLabel(header, 18);
    Pieces::setSymbol(*symbol, "folder.badge.gearshape", Typography::size13(), Pieces::secondary(palette()));
    QLabel* title =
        PlainLabel::make(localized("project.title"), TypeScale::font(Typography::size13(), QFont::DemiBold),
                         palette().color(QPalette::WindowText), header);
    unsaved_ = PlainLabel::make(localized("project.unsaved"), TypeScale::font(Typography::size10()),
                                Pieces::secondary(palette()), header);
    unsaved_->setObjectName("unsavedLabel");
    row->addWidget(symbol);
    row->addWidget(title);
    row->addStretch(1);
    row->addWidget(unsaved_);
    return header;
}

void ProjectFilesView::setModel(const ProjectFilesModel& model) {
    // At construction the given model is model_ itself and therefore equal; without presented_
    // that first call would return here and hide nothing.
    if (presented_ && model == model_) return;
    presented_ = true;
    model_ = model;
    Pieces::setShown(unsaved_, model.isUnsaved);
    primary_->present(model.primary, model.renameText);
    // A single track leaves nothing to switch between, so one track hides the section and two show
    // it.
    const bool showsTracks = model.tracks.size() >= 2;
    Pieces::setShown(tracksDivider_, showsTracks);
    Pieces::setShown(tracks_, showsTracks);
    // While hidden, the section keeps its old rows; they are replaced in the same call that shows
    // it again.
    if (showsTracks) tracks_->present(model.tracks);
    const bool showsSources = !model.sources.empty();
    Pieces::setShown(sourcesDivider_, showsSources);
    Pieces::setShown(sources_, showsSources);
    // Passed on even when empty, unlike the tracks, so the section also learns that its last
    // source is gone.
    sources_->present(model.sources, model.renameText);
    Pieces::setShown(consolidationDivider_, model.showsConsolidation);
    Pieces::setShown(consolidation_, model.showsConsolidation);
    if (model.showsConsolidation) consolidation_->present(model.externalFiles, model.isConsolidating);
    // The size hint depends on what was just shown or hidden, and the surrounding layout asks for
    // it again only when told.
    updateGeometry();
}

QSize ProjectFilesView::sizeHint() const {
    // Before the constructor sets the content widget there is none, and the height counts as 0.
    // The clamp raises short content to the minimum; content above the maximum scrolls.
    const int contentHeight = widget() ? widget()->sizeHint().height() : 0;
    return QSize(panelWidth, std::clamp(contentHeight, minimumPanelHeight, maximumPanelHeight));
}

// Kept by hand: a symbol that the panel starts or stops using has to be changed here as well,
// since nothing in this class compares the list with the names it draws.
QStringList ProjectFilesView::symbolNames() {
    return {"folder.badge.gearshape",
            "film",
            "waveform",
            "waveform.circle.fill",
            "circle",
            "checkmark.circle.fill",
            "exclamationmark.triangle.fill",
            "speaker.wave.2",
            "speaker.wave.2.fill",
            "arrow.down.to.line",
            "plus"};
}

} // namespace Shotmark

#include "moc_ProjectFilesView.cpp"
