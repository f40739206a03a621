/*
 * Shows the count of external files beside a button that starts gathering them. The constructor
 * builds the texts, the button and a hidden progress bar inside that button; present then switches
 * between the idle and the running look. A click only calls the callback given at construction and
 * changes nothing here, so the caller has to report the start and the end through present.
 */
#include "Shotmark/project/ConsolidationSection.h"

#include "Shotmark/look/TypeScale.h"
#include "Shotmark/project/PlainLabel.h"
#include "Shotmark/project/ProjectFilesPieces.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"

#include <QBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace Shotmark {

namespace {

constexpr int spinnerWidth = 100;

} // namespace

namespace Typography = FramewrightCore::Typography;
namespace Pieces = ProjectFilesPieces;

ConsolidationSection::ConsolidationSection(std::function<void()> consolidateAll, QWidget* parent)
    : QWidget(parent), consolidateAll_(std::move(consolidateAll)) {
    setObjectName("consolidation");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);
    column->addWidget(Pieces::heading(localized("project.consolidation"), this));

    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(3);
    count_ = PlainLabel::make({}, TypeScale::font(Typography::size11()), palette().color(QPalette::WindowText), this);
    count_->setObjectName("externalFiles");
    QLabel* hint = PlainLabel::make(localized("project.consolidateHint"), TypeScale::font(Typography::size10()),
                                    Pieces::secondary(palette()), this);
    hint->setWordWrap(true);
    texts->addWidget(count_);
    texts->addWidget(hint);
    row->addLayout(texts, 1);

    button_ = Pieces::miniButton(localized("project.consolidateAll"), "consolidateButton", this);
    button_->setDefault(true);
    spinner_ = new QProgressBar(button_);
    spinner_->setObjectName("consolidating");
    // With minimum and maximum both 0, Qt shows a busy indicator instead of a share done.
    spinner_->setRange(0, 0);
    spinner_->setTextVisible(false);
    spinner_->setMaximumHeight(qRound(Typography::size10()));
    auto* inside = new QHBoxLayout(button_);
    inside->setContentsMargins(8, 0, 8, 0);
    inside->addWidget(spinner_);
    // Hidden explicitly, as a child would otherwise appear together with its button.
    spinner_->hide();
    row->addWidget(button_, 0, Qt::AlignVCenter);
    column->addLayout(row);
    connect(button_, &QPushButton::clicked, this, [this] {
        if (consolidateAll_) consolidateAll_();
    });
}

void ConsolidationSection::present(std::int64_t externalFiles, bool isConsolidating) {
    count_->setText(localized("project.externalFiles ", {std::to_string(externalFiles)}));
    button_->setEnabled(!isConsolidating);
    // While running, the text gives way to the spinner. Without text the button would shrink, so
    // equal minimum and maximum widths hold it at 100; afterwards 0 and QWIDGETSIZE_MAX lift both
    // limits again.
    button_->setText(isConsolidating ? QString() : localized("project.consolidateAll"));
    button_->setMinimumWidth(isConsolidating ? spinnerWidth : 0);
    button_->setMaximumWidth(isConsolidating ? spinnerWidth : QWIDGETSIZE_MAX);
    Pieces::setShown(spinner_, isConsolidating);
}

} // namespace Shotmark

#include "moc_ConsolidationSection.cpp"
