#pragma once

#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace Shotmark {

class RecentProjectRowView;
struct RecentProject;
class WelcomeCoordinator;

// The content of the welcome window: logo, name, version and the new and open buttons on the left,
// the recent projects on the right, between two film strips. Dark whatever the system look.
class WelcomeView final : public QWidget {
    Q_OBJECT
public:
    explicit WelcomeView(WelcomeCoordinator& coordinator, QWidget* parent = nullptr);

    static constexpr int contentWidth = 800;
    static constexpr int contentHeight = 500;
    // Holes in a film strip as wide as `width`.
    static int filmStripHoleCount(double width);

    QSize sizeHint() const override { return {contentWidth, contentHeight}; }
    const std::optional<std::string>& selectedID() const { return selectedID_; }
    const std::vector<RecentProjectRowView*>& rows() const { return rows_; }

    void newProject();
    void openRecent(const RecentProject& project);
    void openSelection();
    // False when there are no rows, so the key goes on.
    bool moveSelection(int delta);
    void clearRecent();
    void revealInFinder(const RecentProject& project);
    void removeRow(const RecentProject& project);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildLeftColumn();
    QWidget* buildRightColumn();
    QWidget* buildEmptyState();
    void paintFilmStrip(QPainter& painter, const QRectF& band) const;
    void reloadRows();
    void select(const std::optional<std::string>& id);
    void refreshRowStates();

    WelcomeCoordinator& coordinator_;
    std::optional<std::string> selectedID_;
    std::optional<std::string> hoveredID_;
    QString version_;

    QStackedWidget* listOrEmpty_ = nullptr;
    QWidget* rowsHost_ = nullptr;
    QVBoxLayout* rowsLayout_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    std::vector<RecentProjectRowView*> rows_;
};

} // namespace Shotmark
