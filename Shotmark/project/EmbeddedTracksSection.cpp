/*
 * Lists tracks as rows, an active one marked with a badge and the others with a button to switch
 * to them. present compares the list with shown_, the one last displayed, and on a difference
 * throws the old rows away and has makeRow build new ones. A click only passes the track's id to
 * the callback; the rows change when present receives a list that differs.
 */
#include "Shotmark/project/EmbeddedTracksSection.h"

#include "Shotmark/look/Divider.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/project/CapsuleBadge.h"
#include "Shotmark/project/PlainLabel.h"
#include "Shotmark/project/ProjectFilesPieces.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace Shotmark {

namespace Typography = FramewrightCore::Typography;
namespace Pieces = ProjectFilesPieces;

EmbeddedTracksSection::EmbeddedTracksSection(std::function<void(int trackID)> switchTrack, QWidget* parent)
    : QWidget(parent), switchTrack_(std::move(switchTrack)) {
    setObjectName("embeddedTracks");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(4);
    QLabel* title = Pieces::heading(localized("project.embeddedTracks"), this);
    title->setContentsMargins(16, 0, 16, 0);
    column->addWidget(title);
    rows_ = new QVBoxLayout;
    rows_->setSpacing(4);
    column->addLayout(rows_);
}

void EmbeddedTracksSection::present(const std::vector<ProjectFilesModel::Track>& tracks) {
    // An unchanged list keeps its widgets, so repeated calls cost no more than the comparison.
    // shown_ must match what is laid out, or a later change could be missed.
    if (tracks == shown_) return;
    shown_ = tracks;
    // Later, as a row's button may be the one reporting the click that changed the tracks.
    while (QLayoutItem* item = rows_->takeAt(0)) {
        // Deletion waits for the event loop, so the old widgets are hidden at once to keep them
        // from showing beside the new rows.
        item->widget()->hide();
        item->widget()->deleteLater();
        delete item;
    }
    for (const auto& track : tracks) {
        rows_->addWidget(makeRow(track));
        // The id tells the last row, so tracks 1, 2, 3 get dividers after 1 and 2.
        if (track.id != tracks.back().id) rows_->addWidget(Divider::inset(32, this));
    }
}

QWidget* EmbeddedTracksSection::makeRow(const ProjectFilesModel::Track& track) {
    auto* row = new QWidget(this);
    row->setObjectName(QString("embeddedTrack%1").arg(track.id));
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(16, 4, 16, 4);
    line->setSpacing(8);
    const QColor tint = track.isActive ? Pieces::accent(palette()) : Pieces::secondary(palette());
    QLabel* symbol = Pieces::symbolLabel(row);
    symbol->setObjectName("symbol");
    Pieces::setSymbol(*symbol, track.isActive ? "speaker.wave.2.fill" : "speaker.wave.2",
                      Typography::size12(), tint);
    const QString name = QString::fromStdString(track.displayName);
    QLabel* title = PlainLabel::make(name, TypeScale::font(Typography::size12(), QFont::Medium),
                                     palette().color(QPalette::WindowText), row);
    title->setObjectName("name");
    line->addWidget(symbol);
    line->addWidget(title);
    if (track.isActive) {
        auto* badge = new CapsuleBadge(localized("project.active"), row);
        badge->setObjectName("activeBadge");
        badge->setFill(Pieces::accent(palette()));
        line->addWidget(badge);
    }
    line->addStretch(1);
    if (!track.isActive) {
        QPushButton* activate =
            Pieces::miniButton(localized("project.activateSource"), "activateButton", row);
        // The id is copied, as the track reference belongs to the caller's list, which may be gone
        // by the time of the click.
        connect(activate, &QPushButton::clicked, this, [this, id = track.id] {
            if (switchTrack_) switchTrack_(id);
        });
        line->addWidget(activate);
    }
    row->setAccessibleName(name);
    return row;
}

} // namespace Shotmark

#include "moc_EmbeddedTracksSection.cpp"
