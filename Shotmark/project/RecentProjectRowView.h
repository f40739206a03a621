#pragma once

#include <QWidget>

#include <memory>

namespace Shotmark {

struct RecentProject;

// Qt's moc cannot read the C++20 headers behind RecentProject, so it stays out of this header.
// One row of the welcome window's recent list: tile, name, folder and age or "not found".
class RecentProjectRowView final : public QWidget {
    Q_OBJECT
public:
    explicit RecentProjectRowView(const RecentProject& project, QWidget* parent = nullptr);
    ~RecentProjectRowView() override;

    const RecentProject& project() const { return *project_; }
    void setSelected(bool selected);
    void setHovered(bool hovered);
    bool isSelected() const { return selected_; }

    QSize sizeHint() const override;
    // The detail line as drawn: folder, then age or the not-found text.
    QString detailText() const;

signals:
    void clicked();
    void doubleClicked();
    void hoverChanged(bool hovered);
    void revealRequested();
    void removeRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void paintTile(QPainter& painter, const QRectF& tile) const;
    void paintTexts(QPainter& painter, const QRectF& area) const;
    QColor accent(double opacity) const;
    QString trailingText() const;

    std::unique_ptr<RecentProject> project_;
    bool selected_ = false;
    bool hovered_ = false;
};

} // namespace Shotmark
