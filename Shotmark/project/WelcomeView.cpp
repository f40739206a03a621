/*
 * Builds the fixed-size content of the welcome window and turns clicks and keys into calls on the
 * coordinator. The view keeps no list of its own: reloadRows reads the projects from the
 * coordinator and makes one row widget for each, at construction and again at every
 * recentProjectsChanged. Selection and hover are held as project ids rather than row pointers, so
 * they carry over to the new rows, and refreshRowStates copies them onto the widgets. Removing or
 * clearing entries therefore comes back into reloadRows through the signal before the call
 * returns.
 */
#include "Shotmark/project/WelcomeView.h"
#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/project/FilmSymbol.h"
#include "Shotmark/project/PlainLabel.h"
#include "Shotmark/project/RecentProject.h"
#include "Shotmark/project/RecentProjectRowView.h"
#include "Shotmark/project/WelcomeActionButton.h"
#include "Shotmark/project/WelcomeCoordinator.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace Shotmark {

namespace Typography = FramewrightCore::Typography;

namespace {

// Used both as the layout's top and bottom margin and as the height of the painted strips, so the
// columns never cover the strips: 500 - 2 * 26 leaves 448 for them.
constexpr int stripHeight = 26;
constexpr int leftColumnWidth = 260;
constexpr double ageRefreshSeconds = 30.0;

QColor grey(double level, double opacity = 1.0) {
    return withOpacity(
        QColor::fromRgbF(static_cast<float>(level), static_cast<float>(level), static_cast<float>(level)),
        opacity);
}

constexpr auto label = PlainLabel::make;
constexpr auto spaced = PlainLabel::letterSpaced;

// The empty list's mark: a stack of film frames.
class FilmStackMark final : public QWidget {
public:
    explicit FilmStackMark(QWidget* parent) : QWidget(parent) { setFixedSize(40, 40); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // An inset of 6 on each side leaves a 28 by 28 square of the 40 by 40 widget.
        FilmSymbol::paintStack(painter, QRectF(rect()).adjusted(6, 6, -6, -6), grey(1.0, 0.2));
    }
};

} // namespace

WelcomeView::WelcomeView(WelcomeCoordinator& coordinator, QWidget* parent)
    : QWidget(parent), coordinator_(coordinator), version_(QCoreApplication::applicationVersion()) {
    // An application without a version shows "v?" under the name.
    if (version_.isEmpty()) version_ = QStringLiteral("?");
    setFixedSize(contentWidth, contentHeight);
    // The view has to be able to hold the keyboard focus, or keyPressEvent would get no arrow,
    // Return or Escape keys of its own.
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole background itself.
    setAutoFillBackground(false);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, grey(0.11));
    dark.setColor(QPalette::WindowText, Qt::white);
    setPalette(dark);

    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, stripHeight, 0, stripHeight);
    columns->setSpacing(0);
    columns->addWidget(buildLeftColumn());
    auto* line = new QWidget(this);
    line->setFixedWidth(1);
    line->setStyleSheet(QStringLiteral("background: rgba(255, 255, 255, 20);"));
    columns->addWidget(line);
    // Takes the remaining width: 800 - 260 - 1 = 539.
    columns->addWidget(buildRightColumn(), 1);

    connect(&coordinator_, &WelcomeCoordinator::recentProjectsChanged, this, &WelcomeView::reloadRows);
    auto* ageRefresh = new QTimer(this);
    // Repaints the existing rows every 30 seconds without reading the list again. It goes through
    // rows_ at each tick, so it works on the rows of the latest reload.
    connect(ageRefresh, &QTimer::timeout, this, [this] {
        for (auto* row : rows_)
            row->update();
    });
    ageRefresh->start(static_cast<int>(ageRefreshSeconds * 1000));
    // Has to come after buildRightColumn, which creates the layout, the stacked pages and the
    // clear button that reloadRows uses.
    reloadRows();
}

int WelcomeView::filmStripHoleCount(double width) {
    // One step is a hole of 16 plus a gap of 10, the sizes paintFilmStrip uses; change them
    // together. A width of 800 gives floor(30.77) + 1 = 31 holes. The extra hole can make the row
    // wider than the strip: 780 also gives 31 holes, 796 wide, and paintFilmStrip then starts 8 to
    // the left of the edge.
    return static_cast<int>(std::floor(width / 26.0)) + 1;
}

QWidget* WelcomeView::buildLeftColumn() {
    auto* column = new QWidget(this);
    column->setFixedWidth(leftColumnWidth);
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    // This stretch and the equal one below the version share the free height, which centres the
    // logo block above the buttons.
    stack->addStretch(1);

    auto* logo = new QLabel(column);
    logo->setPixmap(QIcon(QStringLiteral(":/images/WelcomeLogo.svg")).pixmap(96, 96));
    logo->setFixedSize(96, 96);
    stack->addWidget(logo, 0, Qt::AlignHCenter);
    stack->addSpacing(16);

    auto* name = new QHBoxLayout;
    name->setSpacing(2);
    // The name is split over two labels because its halves have different colours; both use the
    // same font and letter spacing.
    const QFont nameFont = spaced(TypeScale::font(22, QFont::DemiBold), 1.5);
    name->addWidget(label(QStringLiteral("Shot"), nameFont, Qt::white, column));
    name->addWidget(label(QStringLiteral("mark"), nameFont, QColor::fromRgbF(0.30f, 0.62f, 0.68f), column));
    stack->addLayout(name);
    name->setAlignment(Qt::AlignHCenter);
    stack->addSpacing(4);
    stack->addWidget(label("v" + version_, TypeScale::monospacedFont(Typography::size11(), QFont::Medium),
                           grey(1.0, 0.35), column),
                     0, Qt::AlignHCenter);
    stack->addStretch(1);

    auto* newButton =
        new WelcomeActionButton(WelcomeActionButton::Icon::plus, WelcomeActionButton::Emphasis::primary,
                                localized("welcome.newProject"), column);
    newButton->setObjectName(QStringLiteral("newProject"));
    auto* openButton =
        new WelcomeActionButton(WelcomeActionButton::Icon::folder, WelcomeActionButton::Emphasis::secondary,
                                localized("welcome.openProject"), column);
    openButton->setObjectName(QStringLiteral("openProject"));
    connect(newButton, &QAbstractButton::clicked, this, &WelcomeView::newProject);
    connect(openButton, &QAbstractButton::clicked, this, [this] { coordinator_.openProject(); });
    for (auto* button : {newButton, openButton}) {
        button->setFixedWidth(200);
        stack->addWidget(button, 0, Qt::AlignHCenter);
        if (button == newButton) stack->addSpacing(8);
    }
    stack->addSpacing(36);
    return column;
}

QWidget* WelcomeView::buildRightColumn() {
    auto* column = new QWidget(this);
    auto* stack = new QVBoxLayout(column);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(20, 24, 20, 16);
    header->addWidget(label(localized("welcome.recentProjects"),
                            spaced(TypeScale::font(Typography::size11(), QFont::DemiBold), 1.5),
                            grey(1.0, 0.45), column));
    header->addStretch(1);
    clearButton_ = new QPushButton(localized("welcome.clearRecent"), column);
    clearButton_->setObjectName(QStringLiteral("clearRecent"));
    clearButton_->setFlat(true);
    // A click here leaves the keyboard focus where it was, so the arrow keys go on working.
    clearButton_->setFocusPolicy(Qt::NoFocus);
    clearButton_->setCursor(Qt::PointingHandCursor);
    clearButton_->setFont(TypeScale::font(Typography::size9()));
    clearButton_->setStyleSheet(
        QStringLiteral("QPushButton { color: rgba(255, 255, 255, 77); border: none; padding: 0; }"));
    connect(clearButton_, &QPushButton::clicked, this, &WelcomeView::clearRecent);
    header->addWidget(clearButton_);
    stack->addLayout(header);

    listOrEmpty_ = new QStackedWidget(column);
    // The order of the pages matters: reloadRows picks the empty state as index 0 and the list as
    // index 1.
    listOrEmpty_->addWidget(buildEmptyState());
    auto* scroller = new QScrollArea(listOrEmpty_);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setWidgetResizable(true);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    rowsHost_ = new QWidget(scroller);
    rowsLayout_ = new QVBoxLayout(rowsHost_);
    rowsLayout_->setContentsMargins(12, 0, 12, 12);
    rowsLayout_->setSpacing(2);
    // Stays the last item of the layout and pushes the rows to the top; reloadRows inserts each
    // row just before it.
    rowsLayout_->addStretch(1);
    scroller->setWidget(rowsHost_);
    listOrEmpty_->addWidget(scroller);
    stack->addWidget(listOrEmpty_, 1);
    return column;
}

QWidget* WelcomeView::buildEmptyState() {
    // Made without a parent; the stacked widget takes ownership when buildRightColumn adds it.
    auto* empty = new QWidget;
    auto* stack = new QVBoxLayout(empty);
    stack->setSpacing(12);
    stack->addStretch(1);
    stack->addWidget(new FilmStackMark(empty), 0, Qt::AlignHCenter);
    stack->addWidget(
        label(localized("welcome.noProjects"), TypeScale::font(Typography::size13()), grey(1.0, 0.3), empty),
        0, Qt::AlignHCenter);
    stack->addStretch(1);
    return empty;
}

void WelcomeView::reloadRows() {
    for (auto* row : rows_)
        row->deleteLater();
    rows_.clear();
    const auto projects = coordinator_.recentProjects();
    for (const auto& project : projects) {
        auto* row = new RecentProjectRowView(project, rowsHost_);
        // Copied for the handlers below, since `project` belongs to a list that ends with this
        // method. The handlers that capture `row` are dropped together with that row.
        const std::string id = project.id;
        connect(row, &RecentProjectRowView::clicked, this, [this, id] { select(id); });
        connect(row, &RecentProjectRowView::doubleClicked, this, [this, row] { openRecent(row->project()); });
        connect(row, &RecentProjectRowView::hoverChanged, this, [this, id](bool hovered) {
            hoveredID_ = hovered ? std::optional(id) : std::nullopt;
            refreshRowStates();
        });
        connect(row, &RecentProjectRowView::revealRequested, this,
                [this, row] { revealInFinder(row->project()); });
        connect(row, &RecentProjectRowView::removeRequested, this,
                [this, row] { removeRow(row->project()); });
        // The index before the stretch keeps the projects in the coordinator's order. Old rows
        // waiting for deletion may still be in the layout: with two of them and the stretch the
        // count is 3, so the new row goes in at 2, behind them.
        rowsLayout_->insertWidget(rowsLayout_->count() - 1, row);
        rows_.push_back(row);
    }
    listOrEmpty_->setCurrentIndex(projects.empty() ? 0 : 1);
    clearButton_->setVisible(!projects.empty());
    // The new rows know nothing of the kept ids, so the selection and hover are applied again.
    refreshRowStates();
}

void WelcomeView::refreshRowStates() {
    for (auto* row : rows_) {
        // An empty optional equals no id, so without a selection every row is set to unselected.
        row->setSelected(selectedID_ == row->project().id);
        row->setHovered(hoveredID_ == row->project().id);
    }
}

void WelcomeView::select(const std::optional<std::string>& id) {
    selectedID_ = id;
    refreshRowStates();
}

void WelcomeView::newProject() {
    coordinator_.newProject();
}

void WelcomeView::openRecent(const RecentProject& project) {
    coordinator_.openRecent(project);
}

void WelcomeView::openSelection() {
    if (!selectedID_) return;
    // Looks the id up in the current list. An id that is no longer there opens nothing, and a
    // project whose file is missing is turned down by the coordinator.
    for (const auto& project : coordinator_.recentProjects()) {
        if (project.id == *selectedID_) {
            openRecent(project);
            return;
        }
    }
}

bool WelcomeView::moveSelection(int delta) {
    const auto projects = coordinator_.recentProjects();
    if (projects.empty()) return false;
    const auto selected =
        std::find_if(projects.begin(), projects.end(),
                     [this](const RecentProject& project) { return project.id == selectedID_; });
    // With nothing selected, or an id that has left the list, Up starts at the last row and Down
    // at the first.
    if (selected == projects.end()) {
        select(delta < 0 ? projects.back().id : projects.front().id);
        return true;
    }
    const auto target = (selected - projects.begin()) + delta;
    // The selection stops at both ends instead of wrapping. With three rows and the last selected,
    // Down gives target 3, which is out of range, so nothing changes; the method still returns
    // true and the key counts as used.
    if (target >= 0 && target < static_cast<std::ptrdiff_t>(projects.size())) select(projects[target].id);
    return true;
}

void WelcomeView::clearRecent() {
    coordinator_.clearRecent();
    // The rows are already gone at this point, but the id would otherwise stay selected and match
    // again if the same project came back.
    select(std::nullopt);
}

void WelcomeView::revealInFinder(const RecentProject& project) {
    coordinator_.showInFolder(project.path);
}

void WelcomeView::removeRow(const RecentProject& project) {
    // Decided before the removal, which rebuilds the rows. Another row's selection is left as it
    // is.
    const bool wasSelected = selectedID_ == project.id;
    coordinator_.removeRecent(project.id);
    if (wasSelected) select(std::nullopt);
}

void WelcomeView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        // dismiss deletes the window later, not at once, so returning from this handler is still
        // valid.
        coordinator_.dismiss();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        openSelection();
        return;
    case Qt::Key_Up:
        if (moveSelection(-1)) return;
        break;
    case Qt::Key_Down:
        if (moveSelection(+1)) return;
        break;
    default:
        break;
    }
    // Reached by keys the view does not use, and by Up and Down when the list is empty; the base
    // class lets them travel on to the parent.
    QWidget::keyPressEvent(event);
}

void WelcomeView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Painted first, as the strips lie on top of it.
    painter.fillRect(rect(), grey(0.11));
    paintFilmStrip(painter, QRectF(0, 0, width(), stripHeight));
    paintFilmStrip(painter, QRectF(0, height() - stripHeight, width(), stripHeight));
}

void WelcomeView::paintFilmStrip(QPainter& painter, const QRectF& band) const {
    painter.fillRect(band, grey(0.06));
    const int holes = filmStripHoleCount(band.width());
    constexpr double holeWidth = 16, holeHeight = 11, gap = 10;
    const double rowWidth = holes * holeWidth + (holes - 1) * gap;
    // Centres the row of holes. For a width of 800 the row is 31 * 16 + 30 * 10 = 796 wide and
    // starts at x = 2; in the top strip y is 13 - 5.5 = 7.5.
    double x = band.left() + (band.width() - rowWidth) / 2;
    const double y = band.center().y() - holeHeight / 2;
    QPainterPath holesPath;
    for (int hole = 0; hole < holes; ++hole, x += holeWidth + gap)
        holesPath.addRoundedRect(QRectF(x, y, holeWidth, holeHeight), 2.5, 2.5);
    painter.fillPath(holesPath, grey(0.15));
}

} // namespace Shotmark

#include "moc_WelcomeView.cpp"
