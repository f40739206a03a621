/*
 * Draws a MediaInfoContent as a column of labels inside a scroll area. setContent() builds a whole
 * new sheet from the content and swaps it in, so the view keeps no copy of the content and updates
 * no label in place. The private builders nest: block() and stem() call row(), and each returns a
 * widget already parented to the one it was given. Widths are worked out by hand from sheetWidth,
 * because texts must be cut before they become labels.
 */
#include "Shotmark/window/MediaInfoView.h"

#include "FramewrightCore/Typography.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/project/PlainLabel.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace Shotmark {

namespace {
namespace Typography = FramewrightCore::Typography;
constexpr int padding = 16;
constexpr int sectionSpacing = 14;
constexpr int itemSpacing = 8;
constexpr int rowSpacing = 5;
const QColor primaryText(235, 235, 235);
const QColor secondaryText(150, 150, 155);

constexpr auto plainLabel = PlainLabel::make;
constexpr auto spaced = PlainLabel::letterSpaced;

QVBoxLayout* column(QWidget* widget, int spacing) {
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    return layout;
}
} // namespace

MediaInfoView::MediaInfoView(QWidget* parent) : QScrollArea(parent) {
    setObjectName("mediaInfoView");
    setAccessibleName("mediaInfoView");
    setFixedWidth(sheetWidth);
    setMaximumHeight(largestHeight);
    setFrameShape(QFrame::NoFrame);
    // With no horizontal bar, anything wider than the sheet would be out of reach. That is why
    // row() and fileName() shorten their texts.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the scroll area stretch the sheet to its own width, which the stretches in the rows
    // need to push the values to the right.
    setWidgetResizable(true);
    // The sheet is dark whatever the desktop's look.
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(36, 36, 38));
    dark.setColor(QPalette::Base, QColor(36, 36, 38));
    dark.setColor(QPalette::WindowText, primaryText);
    setPalette(dark);
    setAutoFillBackground(true);
}

QStringList MediaInfoView::symbolNames() {
    // The same name that stem() asks SymbolRegistry for, so the two must change together.
    return {"waveform"};
}

void MediaInfoView::setContent(const MediaInfoContent& content) {
    // Made without a parent: setWidget() below takes ownership.
    auto* sheet = new QWidget;
    sheet->setObjectName("mediaInfoSheet");
    // The new sheet takes the dark palette set in the constructor and fills its own background
    // with it.
    sheet->setPalette(palette());
    sheet->setAutoFillBackground(true);
    auto* stack = column(sheet, sectionSpacing);
    stack->setContentsMargins(padding, padding, padding, padding);

    // The loaded file's part has its own column, so its items stand 8 apart while the stem below
    // keeps the wider 14.
    auto* primary = new QWidget(sheet);
    auto* primaryColumn = column(primary, itemSpacing);
    if (content.primaryHeading)
        primaryColumn->addWidget(heading(QString::fromStdString(*content.primaryHeading), primary));
    if (content.fileName)
        primaryColumn->addWidget(fileName(*content.fileName, Typography::size12(), QFont::DemiBold, primary));
    primaryColumn->addWidget(divider(primary));
    for (const auto& each : content.blocks)
        primaryColumn->addWidget(block(each, primary));
    stack->addWidget(primary);
    if (content.stem) {
        stack->addWidget(divider(sheet));
        stack->addWidget(stem(*content.stem, sheet));
    }
    // Comes after the layout is filled, as QScrollArea expects. It also deletes the former sheet,
    // so a pointer to one of its labels does not survive a second setContent().
    setWidget(sheet);
    sheet->adjustSize();
    // The view is as high as its content up to the limit: a sheet of 300 gives 300, one of 600
    // gives 420 and scrolls.
    setFixedHeight(std::min(sheet->sizeHint().height(), largestHeight));
}

QWidget* MediaInfoView::heading(const QString& text, QWidget* parent) const {
    return plainLabel(text, spaced(TypeScale::font(Typography::size9(), QFont::DemiBold), 1.0), secondaryText,
                      parent);
}

QWidget* MediaInfoView::row(const MediaInfoContent::Row& row, QWidget* parent) const {
    auto* line = new QWidget(parent);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    const QString name = QString::fromStdString(row.label);
    const QFont nameFont = TypeScale::font(Typography::size11());
    layout->addWidget(plainLabel(name, nameFont, secondaryText, line));
    layout->addStretch(1);
    // A long value (a track's name) is cut at its end to stay on the sheet.
    const QFont valueFont = TypeScale::monospacedFont(Typography::size11(), QFont::Medium);
    // The room left for the value once padding, scroll bar, label and two layout gaps are taken
    // off. With a 14 pixel bar, a 60 pixel label and gaps of 6, 280 - 32 - 14 - 60 - 12 leaves
    // 162. The bar is counted even when it is not showing, so the cut does not depend on the
    // sheet's height.
    const int room = sheetWidth - 2 * padding - style()->pixelMetric(QStyle::PM_ScrollBarExtent) -
                     QFontMetrics(nameFont).horizontalAdvance(name) - 2 * layout->spacing();
    const QString full = QString::fromStdString(row.value);
    auto* value = plainLabel(QFontMetrics(valueFont).elidedText(full, Qt::ElideRight, room), valueFont,
                             primaryText, line);
    value->setObjectName("mediaInfoValue");
    // The tooltip holds the uncut value, since the label may end in an ellipsis.
    value->setToolTip(full);
    layout->addWidget(value);
    return line;
}

QWidget* MediaInfoView::block(const MediaInfoContent::Block& block, QWidget* parent) const {
    auto* shown = new QWidget(parent);
    auto* layout = column(shown, rowSpacing);
    layout->addWidget(heading(QString::fromStdString(block.heading), shown));
    for (const auto& each : block.rows)
        layout->addWidget(row(each, shown));
    return shown;
}

QWidget* MediaInfoView::stem(const MediaInfoContent::Stem& stem, QWidget* parent) const {
    auto* shown = new QWidget(parent);
    auto* layout = column(shown, itemSpacing);
    auto* title = new QWidget(shown);
    auto* titleRow = new QHBoxLayout(title);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(6);
    // The symbol scales with the title's type size and is cut to whole pixels: a size of 9 would
    // give 12.6, so 12.
    const int symbolSide = static_cast<int>(Typography::size9() * 1.4);
    auto* symbol = new QLabel(title);
    symbol->setPixmap(SymbolRegistry::icon("waveform", symbolSide, secondaryText).pixmap(symbolSide));
    titleRow->addWidget(symbol);
    titleRow->addWidget(plainLabel(QString::fromStdString(stem.title),
                                   spaced(TypeScale::font(Typography::size9(), QFont::DemiBold), 0.5),
                                   secondaryText, title));
    titleRow->addStretch(1);
    layout->addWidget(title);
    // While the probe runs, one italic line stands in for the facts. File name and rows are not
    // looked at, which matches stemOf(), where they are still empty.
    if (stem.isExtracting) {
        QFont italic = TypeScale::font(Typography::size11());
        italic.setItalic(true);
        layout->addWidget(plainLabel(localized("media.extractingMetadata"), italic, secondaryText, shown));
        return shown;
    }
    auto* facts = new QWidget(shown);
    auto* factColumn = column(facts, rowSpacing);
    if (stem.fileName)
        factColumn->addWidget(fileName(*stem.fileName, Typography::size11(), QFont::Medium, facts));
    for (const auto& each : stem.rows)
        factColumn->addWidget(row(each, facts));
    layout->addWidget(facts);
    return shown;
}

QWidget* MediaInfoView::fileName(const std::string& name, double points, QFont::Weight weight,
                                 QWidget* parent) const {
    const QFont font = TypeScale::font(points, weight);
    const int room = sheetWidth - 2 * padding;
    // Cut in the middle, so that both the start of the name and its extension stay readable.
    const QString elided = QFontMetrics(font).elidedText(QString::fromStdString(name), Qt::ElideMiddle, room);
    auto* shown = plainLabel(elided, font, primaryText, parent);
    shown->setObjectName("mediaInfoFileName");
    shown->setToolTip(QString::fromStdString(name));
    return shown;
}

QWidget* MediaInfoView::divider(QWidget* parent) const {
    auto* line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet("background: rgba(255, 255, 255, 30);");
    return line;
}

} // namespace Shotmark
