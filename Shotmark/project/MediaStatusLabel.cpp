/*
 * Shows a media status as an icon and a word in one shared colour. present() gets the symbol and
 * the text key from lookOf() and the colour from colorOf(), then writes both labels. The
 * constructor calls it once, so that the labels are filled from the start.
 */
#include "Shotmark/project/MediaStatusLabel.h"

#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/project/ProjectFilesPieces.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"

#include <QHBoxLayout>
#include <QLabel>

namespace Shotmark {

namespace Typography = FramewrightCore::Typography;

namespace {

struct Look {
    // A localization key, turned into words by present().
    const char* title;
    const char* symbol;
};

Look lookOf(MediaStatus status) {
    switch (status) {
    case MediaStatus::present:
        return {"project.statusOK", "checkmark.circle.fill"};
    case MediaStatus::missing:
        return {"project.statusMissing", "exclamationmark.triangle.fill"};
    case MediaStatus::undefined:
        break;
    }
    // Serves undefined and also a value outside the enumerators, so the function returns a Look on
    // every path.
    return {"project.statusUndefined", "circle"};
}

QColor colorOf(MediaStatus status, const QPalette& palette) {
    if (status == MediaStatus::present) return ColorPalette::green();
    if (status == MediaStatus::missing) return ColorPalette::orange();
    return ProjectFilesPieces::secondary(palette);
}

} // namespace

MediaStatusLabel::MediaStatusLabel(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(3);
    icon_ = new QLabel(this);
    title_ = new QLabel(this);
    title_->setFont(TypeScale::font(Typography::size9(), QFont::Medium));
    row->addWidget(icon_);
    row->addWidget(title_);
    present(MediaStatus::undefined);
}

void MediaStatusLabel::present(MediaStatus status) {
    // status_ starts as undefined, so without presented_ the constructor's call would return here
    // and leave both labels empty.
    if (presented_ && status == status_) return;
    presented_ = true;
    status_ = status;
    const Look look = lookOf(status);
    const QColor color = colorOf(status, palette());
    ProjectFilesPieces::setSymbol(*icon_, look.symbol, Typography::size9(), color);
    title_->setText(localized(look.title));
    QPalette colors = title_->palette();
    colors.setColor(QPalette::WindowText, color);
    title_->setPalette(colors);
    // The widget itself holds no text, so assistive tools get the word from here.
    setAccessibleName(title_->text());
}

QString MediaStatusLabel::text() const {
    return title_->text();
}

} // namespace Shotmark

#include "moc_MediaStatusLabel.cpp"
