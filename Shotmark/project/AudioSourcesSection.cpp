/*
 * Keeps a column of audio source rows in step with the list it is given. present first lets
 * arrange create, drop and reorder the row widgets, then fills each row with its source, so the
 * lookup by id cannot miss. byID_ holds the live rows and order_ the ids last laid out. The
 * section keeps a reference to the actions, which must outlive it.
 */
#include "Shotmark/project/AudioSourcesSection.h"

#include "Shotmark/look/Divider.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/project/AudioSourceRow.h"
#include "Shotmark/project/ProjectFilesPieces.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace Shotmark {

namespace Pieces = ProjectFilesPieces;

AudioSourcesSection::AudioSourcesSection(const ProjectFilesActions& actions, QWidget* parent)
    : QWidget(parent), actions_(actions) {
    setObjectName("audioSources");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 12, 0, 12);
    column->setSpacing(4);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 0, 16, 0);
    header->addWidget(Pieces::heading(localized("project.audioSources"), this));
    header->addStretch(1);
    QPushButton* add = Pieces::miniButton(localized("project.addFile"), "addAudioFileButton", this);
    const double points = FramewrightCore::Typography::size10();
    add->setIcon(SymbolRegistry::icon("plus", points, palette().color(QPalette::ButtonText)));
    connect(add, &QPushButton::clicked, this, [this] {
        if (actions_.openAudioFile) actions_.openAudioFile();
    });
    header->addWidget(add);
    column->addLayout(header);
    rows_ = new QVBoxLayout;
    rows_->setSpacing(0);
    column->addLayout(rows_);
}

AudioSourceRow* AudioSourcesSection::row(const Platform::Uuid& id) const {
    const auto found = byID_.find(id);
    return found == byID_.end() ? nullptr : found->second;
}

void AudioSourcesSection::present(const std::vector<ProjectFilesModel::Source>& sources,
                                  const std::string& renameText) {
    arrange(sources);
    for (const auto& source : sources)
        byID_.at(source.id)->present(source, renameText);
}

// New rows for new sources, none for sources gone, a divider between two rows.
void AudioSourcesSection::arrange(const std::vector<ProjectFilesModel::Source>& sources) {
    std::vector<Platform::Uuid> order;
    for (const auto& source : sources)
        order.push_back(source.id);
    // Changed names or states with the same ids in the same order leave the layout alone; the rows
    // still get their new data from present.
    if (order == order_) return;
    order_ = order;
    // takeAt hands over the layout item but not its widget, which stays a child of this section.
    // Rows are kept for reuse, while the dividers are dropped and made anew below.
    while (QLayoutItem* item = rows_->takeAt(0)) {
        QWidget* widget = item->widget();
        delete item;
        if (qobject_cast<AudioSourceRow*>(widget)) continue;
        widget->hide();
        widget->deleteLater();
    }
    for (auto kept = byID_.begin(); kept != byID_.end();) {
        if (std::find(order.begin(), order.end(), kept->first) != order.end()) {
            ++kept;
            continue;
        }
        // Later, as the row's own button may be reporting the click that removed it.
        kept->second->hide();
        kept->second->deleteLater();
        kept = byID_.erase(kept);
    }
    for (const auto& id : order) {
        // For ids A, B, C the layout becomes A, divider, B, divider, C; a row that was already
        // there is added back as the same widget.
        if (!byID_.contains(id)) byID_[id] = new AudioSourceRow(actions_, id, this);
        if (id != order.front()) rows_->addWidget(Divider::inset(32, this));
        rows_->addWidget(byID_[id]);
    }
}

} // namespace Shotmark

#include "moc_AudioSourcesSection.cpp"
