/*
 * Shows the project's primary media file in a MediaFileRow and adds the controls for choosing
 * another one. The constructor hands the owner's callbacks to the row and places two buttons in it
 * that both call replaceMainSource; present() translates the model's Primary into the row's Shown.
 * Whether a file name is set decides which of the two buttons can be seen.
 */
#include "Shotmark/project/PrimarySourceSection.h"

#include "Shotmark/project/MediaFileRow.h"
#include "Shotmark/project/ProjectFilesPieces.h"
#include "Shotmark/services/LocalizedText.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace Shotmark {

namespace Pieces = ProjectFilesPieces;

PrimarySourceSection::PrimarySourceSection(const ProjectFilesActions& actions, QWidget* parent)
    : QWidget(parent) {
    setObjectName("primarySource");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);
    column->addWidget(Pieces::heading(localized("project.primarySource"), this));
    row_ = new MediaFileRow({.toggleComparison = actions.toggleComparison,
                             .reveal = actions.revealPrimary,
                             .beginRename = actions.beginPrimaryRename,
                             .commitRename = actions.commitPrimaryRename,
                             .cancelRename = actions.cancelPrimaryRename,
                             .renameEdited = actions.setRenameText,
                             .copyIntoProject = actions.copyPrimaryIntoProject},
                            this);
    column->addWidget(row_);

    replace_ = Pieces::miniButton(localized("common.replace"), "replaceButton", row_);
    // Sits at the end of the action line, so it is hidden with that line when no file is set.
    row_->addAfterActions(replace_);
    chooseLine_ = new QWidget(row_);
    auto* choose = new QHBoxLayout(chooseLine_);
    choose->setContentsMargins(0, 0, 0, 0);
    choose->addStretch(1);
    QPushButton* chooseFile =
        Pieces::miniButton(localized("project.chooseFile"), "chooseFileButton", chooseLine_);
    // In a dialog, Enter presses the default button.
    chooseFile->setDefault(true);
    choose->addWidget(chooseFile);
    row_->addBelowTitle(chooseLine_);
    // Each connection captures a copy of the callback, so the actions object need not outlive the
    // constructor.
    for (QPushButton* button : {replace_, chooseFile})
        connect(button, &QPushButton::clicked, this, [replaceMainSource = actions.replaceMainSource] {
            if (replaceMainSource) replaceMainSource();
        });
}

// Without a file name the row gets a placeholder name and no location, which also hides its rename
// editor, reveal, rename and copy, whatever the model's flags say.
void PrimarySourceSection::present(const ProjectFilesModel::Primary& primary, const std::string& renameText) {
    const bool hasFile = primary.fileName.has_value();
    row_->present(
        {.symbol = primary.isAudioOnly ? "waveform" : "film",
         .symbolColor = Pieces::secondary(palette()),
         .name = hasFile ? QString::fromStdString(*primary.fileName) : localized("project.undefined"),
         .nameIsPlaceholder = !hasFile,
         .status = primary.status,
         .location = hasFile ? std::optional(primary.locationText) : std::nullopt,
         .showsActions = hasFile,
         .isRenaming = primary.isRenaming,
         .duration = primary.duration,
         .isComparing = primary.isComparing,
         .canRename = primary.canRename,
         .canCopy = primary.canCopy,
         .transfer = primary.transfer},
        renameText);
    // The reverse of showsActions, so the choose button appears just when the replace button is
    // gone.
    Pieces::setShown(chooseLine_, !hasFile);
}

} // namespace Shotmark

#include "moc_PrimarySourceSection.cpp"
