/*
 * Builds a scrolling column of sections, each a panel with its rows between an optional header and
 * footer. The form places sections and loose rows in its column, a section places rows in its
 * panel's layout, and the panel walks that same layout when it paints the lines between rows.
 */
#include "Shotmark/settings/SettingsForm.h"

#include "FramewrightCore/Typography.h"
#include "Shotmark/look/TypeScale.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace Shotmark {

namespace {

constexpr int panelRadius = 8;

QLabel* caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFont(TypeScale::font(FramewrightCore::Typography::size11()));
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setContentsMargins(10, 0, 10, 0);
    return label;
}

// The rounded panel behind a section's rows.
class SectionPanel final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        // The half-pixel inset centres the 1-pixel edge on whole pixels and keeps it inside the
        // widget.
        path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), panelRadius, panelRadius);
        QColor fill = palette().color(QPalette::Base);
        painter.fillPath(path, fill);
        QColor edge = palette().color(QPalette::Mid);
        edge.setAlphaF(0.5);
        painter.setPen(QPen(edge, 1));
        painter.drawPath(path);
        // Hairlines between visible rows.
        edge.setAlphaF(0.35);
        painter.setPen(QPen(edge, 1));
        // The cast relies on SettingsSection giving the panel a QVBoxLayout; another kind of
        // layout there would break it.
        const auto* column = static_cast<QVBoxLayout*>(layout());
        bool first = true;
        for (int i = 0; i < column->count(); ++i) {
            QWidget* row = column->itemAt(i)->widget();
            // isVisibleTo asks whether the row itself is hidden, whatever the state of the window.
            // With rows A, B and C and B hidden, one line is drawn, above C.
            if (!row || !row->isVisibleTo(this)) continue;
            if (!first) painter.drawLine(QPointF(12, row->y() - 0.5), QPointF(width() - 12, row->y() - 0.5));
            first = false;
        }
    }
};

} // namespace

SettingsForm::SettingsForm(QWidget* parent) : QScrollArea(parent) {
    // The content follows the width of the viewport, which is why the horizontal scroll bar can
    // stay off.
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMinimumWidth(minimumFormWidth);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("settingsFormContent"));
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(20, 16, 20, 20);
    column_->setSpacing(18);
    // This stretch takes the spare height and keeps the sections at the top. It must remain the
    // last item, as the insertions below count on it.
    column_->addStretch(1);
    setWidget(content);
}

SettingsSection* SettingsForm::addSection(const QString& header, const QString& footer) {
    auto* section = new SettingsSection(header, footer, widget());
    // Inserts just before the stretch: the first section sees a count of 1 and goes to index 0,
    // the next sees 2 and goes to index 1.
    column_->insertWidget(column_->count() - 1, section);
    return section;
}

void SettingsForm::addLooseRow(QWidget* row) {
    column_->insertWidget(column_->count() - 1, row);
}

// Only the width is fixed as a preference; the height is left to the scroll area.
QSize SettingsForm::sizeHint() const {
    return {idealFormWidth, QScrollArea::sizeHint().height()};
}

SettingsSection::SettingsSection(const QString& header, const QString& footer, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    if (!header.isEmpty()) {
        auto* title = new QLabel(header, this);
        title->setFont(TypeScale::font(FramewrightCore::Typography::size12(), QFont::DemiBold));
        title->setContentsMargins(10, 0, 10, 0);
        column->addWidget(title);
    }
    panel_ = new SectionPanel(this);
    // The layout belongs to the panel, not to the section, so that the painted background encloses
    // the rows but not the header or footer.
    rows_ = new QVBoxLayout(panel_);
    rows_->setContentsMargins(12, 4, 12, 4);
    // Rows touch each other, so a separator drawn at the top of a row also marks the bottom of the
    // one above.
    rows_->setSpacing(0);
    column->addWidget(panel_);
    if (!footer.isEmpty()) column->addWidget(caption(footer, this));
}

void SettingsSection::addRowWidget(QWidget* row) {
    row->setParent(panel_);
    row->setMinimumHeight(34);
    rows_->addWidget(row);
}

QWidget* SettingsSection::addLabelledRow(const QString& label, QWidget* control, const QString& help) {
    // Created without a parent; addRow hands it to the panel, which then owns it together with the
    // label and the control.
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 4, 0, 4);
    auto* title = new QLabel(label, row);
    title->setBuddy(control);
    line->addWidget(title);
    line->addStretch(1);
    line->addWidget(control);
    if (!help.isEmpty()) row->setToolTip(help);
    // The whole row is returned, so a caller can hide label and control together.
    return addRow(row);
}

} // namespace Shotmark

#include "moc_SettingsForm.cpp"
