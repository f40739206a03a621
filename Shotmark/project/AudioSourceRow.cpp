/*
 * Fits out a media file row for one extra audio source. The constructor binds the source's id into
 * the callbacks once, lays out a single MediaFileRow and adds the active badge, the activation
 * button and the remove button to it. It sets no source data, so present must follow with the
 * source of the same id, and again after each change. Clicks only call the actions; the look
 * changes when present brings the new state.
 */
#include "Shotmark/project/AudioSourceRow.h"

#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/project/CapsuleBadge.h"
#include "Shotmark/project/MediaFileRow.h"
#include "Shotmark/project/ProjectFilesPieces.h"
#include "Shotmark/services/LocalizedText.h"

#include <QBoxLayout>
#include <QPushButton>

namespace Shotmark {

namespace Pieces = ProjectFilesPieces;

namespace {

// The source's own action, for as long as the row lives.
std::function<void()> bound(const ProjectFilesActions::SourceAction& action, const Platform::Uuid& id) {
    // Both are captured by copy, so the closure outlives the constructor's reference parameters.
    // An action left empty makes a click do nothing, where calling an empty std::function would
    // throw.
    return [action, id] {
        if (action) action(id);
    };
}

} // namespace

AudioSourceRow::AudioSourceRow(const ProjectFilesActions& actions, const Platform::Uuid& id, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QString::fromStdString("audioSource:" + id.string()));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 8, 16, 8);
    // cancelRename and renameEdited take no id, unlike the others here, so they are handed on as
    // they are.
    row_ = new MediaFileRow({.toggleComparison = bound(actions.toggleSourceComparison, id),
                             .reveal = bound(actions.revealSource, id),
                             .beginRename = bound(actions.beginSourceRename, id),
                             .commitRename = bound(actions.commitSourceRename, id),
                             .cancelRename = actions.cancelSourceRename,
                             .renameEdited = actions.setRenameText,
                             .copyIntoProject = bound(actions.copySourceIntoProject, id)},
                            this);
    column->addWidget(row_);

    badge_ = new CapsuleBadge(localized("project.active"), row_);
    badge_->setObjectName("activeBadge");
    badge_->setFill(ColorPalette::orange());
    row_->addToTitle(badge_);
    activation_ = Pieces::miniButton(localized("project.activateSource"), "activationButton", row_);
    row_->addBeforeReveal(activation_);
    remove_ = Pieces::miniButton(localized("common.remove"), "removeButton", row_);
    QPalette colors = remove_->palette();
    colors.setColor(QPalette::ButtonText, ColorPalette::red());
    remove_->setPalette(colors);
    row_->addAfterActions(remove_);
    connect(activation_, &QPushButton::clicked, this, bound(actions.toggleSourceActive, id));
    connect(remove_, &QPushButton::clicked, this, bound(actions.removeSource, id));
}

void AudioSourceRow::present(const ProjectFilesModel::Source& source, const std::string& renameText) {
    row_->present({.symbol = "speaker.wave.2",
                   .symbolColor = source.isActive ? ColorPalette::orange() : Pieces::secondary(palette()),
                   .name = QString::fromStdString(source.name),
                   .status = source.status,
                   .location = source.locationText,
                   .isRenaming = source.isRenaming,
                   .duration = source.duration,
                   .isComparing = source.isComparing,
                   .canRename = source.canRename,
                   .canCopy = source.canCopy,
                   .transfer = source.transfer},
                  renameText);
    Pieces::setShown(badge_, source.isActive);
    // One button serves both directions, so its text names what the next click does: an active
    // source offers to deactivate. An accessible name, once set, no longer follows the text and
    // has to change with it.
    const QString activation = localized(source.isActive ? "project.deactivate" : "project.activateSource");
    activation_->setText(activation);
    activation_->setAccessibleName(activation);
    setAccessibleName(QString::fromStdString(source.name));
}

} // namespace Shotmark

#include "moc_AudioSourceRow.cpp"
