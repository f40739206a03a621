/*
 * Draws an AI review from a shared state object and turns clicks and keys into changes of that
 * state or calls to the action callbacks. The header is built once and only updated, while the
 * body below it is thrown away and built anew on each refresh. A change of state schedules one
 * refresh for a later turn of the event loop, except a change of the navigated issue, which only
 * scrolls. Since a rebuild deletes the rows, whatever must outlast it is held by the panel: the
 * open reformulation field and its text, the issue to focus and the scroll offset of the filter
 * chips.
 */
#include "Shotmark/ai/AIReviewPanel.h"

#include "Shotmark/ai/AIReviewControls.h"
#include "Shotmark/ai/AIReviewFilterBar.h"
#include "Shotmark/ai/AIReviewIssueRow.h"
#include "Shotmark/ai/AIReviewTypeColor.h"
#include "Shotmark/look/ColorOpacity.h"
#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/Divider.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"

#include "FramewrightCore/Typography.h"

#include <QApplication>
#include <QDateTime>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <utility>

namespace Shotmark {

namespace {

namespace Typography = FramewrightCore::Typography;

// Centred by default, as the analyzing, error and empty views need; lists and the header pass
// their own alignment. The header also turns wrapping off again for its title and badge.
QLabel* label(const QString& text, const QFont& font, const QColor& color, QWidget* parent,
              Qt::Alignment alignment = Qt::AlignCenter) {
    return AIReviewControls::wrappedLabel(text, font, color, parent, alignment);
}

QFont italic(QFont font) {
    font.setItalic(true);
    return font;
}

QLabel* symbol(const QString& name, double size, const QColor& color, QWidget* parent) {
    QLabel* icon = AIReviewControls::symbolLabel(name, size, color, parent);
    icon->setAlignment(Qt::AlignCenter);
    return icon;
}

// The icon colour is read from the parent's palette once, when the button is made.
QToolButton* headerButton(const char* name, const QString& symbolName, double size, const QString& hover,
                          QWidget* parent) {
    return AIReviewControls::symbolButton(name, symbolName, size, parent->palette().color(QPalette::WindowText),
                                          hover, parent);
}

// Gives a fixed colour from the palette as it is at the call, so a label made with it keeps that
// colour until it is built again.
QColor subdued(const QWidget& widget, double opacity) {
    return withOpacity(widget.palette().color(QPalette::WindowText), opacity);
}

} // namespace

// The header and the scroll area must exist before the refresh at the end, which uses their
// pointers without testing them.
AIReviewPanel::AIReviewPanel(AIReviewState& state, AIReviewPanelActions actions, QWidget* parent)
    : QWidget(parent), state_(state), actions_(std::move(actions)) {
    setObjectName("aiReviewPanel");
    setAccessibleName(localized("ai.review.title"));
    setProperty(takesKeysProperty, true);
    setFixedWidth(width);
    // An opaque surface a shade off the window's.
    setAutoFillBackground(true);
    // The role takes effect only because the background is filled automatically.
    setBackgroundRole(QPalette::AlternateBase);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildHeader());
    column->addWidget(Divider::line(this));
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("aiReviewScroll");
    // The content takes the width of the viewport, so long texts wrap inside it and no horizontal
    // bar is needed.
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    // Keeps the scroll area itself out of the Tab order, so that focus goes to the controls inside
    // it.
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(scroll_, 1);
    column->addWidget(Divider::line(this));
    auto* footer = label(localized("ai.review.footerHelp"), italic(TypeScale::font(Typography::size10())),
                         subdued(*this, 0.45), this, Qt::AlignLeft);
    footer->setObjectName("aiReviewFooter");
    footer->setContentsMargins(12, 6, 12, 6);
    column->addWidget(footer);
    // Stepping to an issue needs no new body, so it only scrolls. Both paths wait for the event
    // loop, which lets the code that changed the state finish first. The timers have the panel as
    // their context and are dropped if it is destroyed before they fire.
    connections_.push_back(state_.changed().connect([this](AIReviewState::Field field) {
        if (field == AIReviewState::Field::lastNavigatedIssueID) QTimer::singleShot(0, this, [this] {
            scrollToNavigatedIssue();
        });
        else
            scheduleRefresh();
    }));
    refresh();
}

// Must name each symbol used for the header buttons and the body views here; the rows add their
// own, and names found in both are kept once.
QStringList AIReviewPanel::symbolNames() {
    QStringList names{"brain.head.profile", "arrow.counterclockwise", "xmark", "chevron.up", "chevron.down",
                      "exclamationmark.triangle", "checkmark.circle"};
    names += AIReviewIssueRow::symbolNames();
    names.removeDuplicates();
    return names;
}

QWidget* AIReviewPanel::buildHeader() {
    auto* header = new QWidget(this);
    header->setObjectName("aiReviewHeader");
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(8);
    row->addWidget(symbol("brain.head.profile", Typography::size13(), aiPurple(), header));
    auto* title = label(localized("ai.review.title"), TypeScale::font(Typography::size12(), QFont::DemiBold),
                        palette().color(QPalette::WindowText), header, Qt::AlignLeft | Qt::AlignVCenter);
    title->setWordWrap(false);
    row->addWidget(title);
    row->addStretch(1);
    // Starts without text; presentHeader() fills and colours it once there are issues.
    badge_ = label({}, TypeScale::font(Typography::size10(), QFont::DemiBold), ColorPalette::red(), header);
    badge_->setObjectName("aiReviewBadge");
    badge_->setWordWrap(false);
    badge_->setContentsMargins(6, 2, 6, 2);
    row->addWidget(badge_);
    previous_ = headerButton("aiReviewPreviousButton", "chevron.up", Typography::size10(),
                             localized("ai.review.prevIssue"), header);
    next_ = headerButton("aiReviewNextButton", "chevron.down", Typography::size10(),
                         localized("ai.review.nextIssue"), header);
    connect(previous_, &QToolButton::clicked, this, [this] { navigateIssue(-1); });
    connect(next_, &QToolButton::clicked, this, [this] { navigateIssue(1); });
    auto* navigation = new QHBoxLayout;
    navigation->setSpacing(2);
    navigation->addWidget(previous_);
    navigation->addWidget(next_);
    row->addLayout(navigation);
    rerun_ = headerButton("aiReviewRerunButton", "arrow.counterclockwise", Typography::size11(),
                          localized("ai.review.rerun"), header);
    connect(rerun_, &QToolButton::clicked, this, [this] {
        if (actions_.onRerun) actions_.onRerun();
    });
    row->addWidget(rerun_);
    close_ = headerButton("aiReviewCloseButton", "xmark", Typography::size11(), localized("common.close"), header);
    // Changes only the state; the panel does not hide itself here.
    connect(close_, &QToolButton::clicked, this, [this] { state_.setIsVisible(false); });
    row->addWidget(close_);
    return header;
}

// Several changes in one turn lead to a single rebuild: the first sets the flag and the others
// return. The delay is also needed because calls come from the callbacks of rows, and the rebuild
// deletes those rows; done at once, it would destroy a widget still handling its own event.
void AIReviewPanel::scheduleRefresh() {
    if (refreshPending_) return;
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void AIReviewPanel::refresh() {
    // Cleared before the work, so that a change made during the rebuild can schedule another
    // refresh.
    refreshPending_ = false;
    presentHeader();
    rebuildBody();
    // Runs after rebuildBody() has restored the earlier focus, so a requested focus wins. The
    // exchange empties the request, which makes it count for one refresh only.
    if (const auto focus = std::exchange(pendingFocus_, std::nullopt)) restoreFocus(focus->first, focus->second);
}

void AIReviewPanel::presentHeader() {
    const auto& results = state_.results();
    const bool idle = !state_.isLoading();
    // Results of an earlier run do not count while a new one is loading, so the badge and the step
    // buttons disappear until it ends.
    const bool hasIssues = idle && results && !results->issues.empty();
    badge_->setVisible(hasIssues);
    previous_->setVisible(hasIssues);
    next_->setVisible(hasIssues);
    // Needs results but not issues: a review that found nothing can be run again from here, too.
    rerun_->setVisible(idle && results && actions_.onRerun);
    // The badge keeps its old text while hidden; it is set again before it is next of use.
    if (!hasIssues) return;
    // Counts the issues of the whole review, whatever the filter. With five issues and a pending
    // count of 3 the badge reads "3 / 5".
    const std::size_t total = results->issues.size();
    const bool allDone = state_.isAllDone();
    const QColor color = allDone ? ColorPalette::green() : ColorPalette::red();
    badge_->setText(allDone ? localized("ai.review.allDone %lld", {std::to_string(total)})
                            : QString("%1 / %2").arg(state_.pendingCount()).arg(total));
    // The fill is the text colour at 15 percent opacity. HexArgb puts the alpha first, 0.15 of 255
    // being 38 or hex 26, so the style sheet gets #26 followed by red, green and blue; the plain
    // name would lose the alpha.
    QColor fill = color;
    fill.setAlphaF(0.15f);
    badge_->setStyleSheet(QStringLiteral("color: %1; background-color: %2; border-radius: 8px;")
                              .arg(color.name(), fill.name(QColor::HexArgb)));
    badge_->setAccessibleName(badge_->text());
    // With nothing pending the buttons stay visible but have no issue to step to.
    previous_->setEnabled(state_.pendingCount() > 0);
    next_->setEnabled(state_.pendingCount() > 0);
}

// The order matters: the row pointers are dropped and the chip offset is read before the old
// content is deleted, since the rows and the filter bar are its children. A body without a filter
// bar sets the offset back to 0, so it carries over only between two bodies in a row that have
// one.
void AIReviewPanel::clearBody() {
    rows_.clear();
    chipsOffset_ = filterBar_ != nullptr ? filterBar_->offset() : 0;
    filterBar_ = nullptr;
    // takeWidget() hands ownership back, so the old content must be deleted here. On the first
    // call there is none, and deleting null does nothing.
    delete scroll_->takeWidget();
    // Has no parent until rebuildBody() gives it to the scroll area, which then owns it.
    content_ = new QWidget;
    content_->setObjectName("aiReviewContent");
    contentColumn_ = new QVBoxLayout(content_);
    contentColumn_->setContentsMargins(10, 10, 10, 10);
    contentColumn_->setSpacing(8);
}

void AIReviewPanel::rebuildBody() {
    // The focused row, or the field being typed in, is focused again in the new body.
    std::optional<Platform::Uuid> focusedIssue;
    bool onField = false;
    // Must run before clearBody(), as deleting a focused widget loses the focus. isAncestorOf()
    // does not count the widget itself, so a row that holds the focus directly is tested apart.
    for (AIReviewIssueRow* row : rows_) {
        if (row->isAncestorOf(QApplication::focusWidget()) || row->hasFocus()) {
            focusedIssue = row->issueID();
            onField = row->field() != nullptr && row->field()->hasFocus();
        }
    }
    const bool hadFocus = isAncestorOf(QApplication::focusWidget());
    clearBody();
    const auto& results = state_.results();
    // The first case that fits wins: loading hides older results and errors, and an error fills
    // the body only when there are no results. With issues still there from before, addIssueList()
    // shows the error as a banner instead.
    if (state_.isLoading()) {
        body_ = Body::analyzing;
        contentColumn_->addWidget(analyzingView());
    } else if (state_.errorMessage() && !results) {
        body_ = Body::error;
        contentColumn_->addWidget(errorView());
    } else if (results && results->issues.empty()) {
        body_ = Body::empty;
        contentColumn_->addWidget(emptyView());
    } else if (results) {
        body_ = Body::issues;
        addIssueList();
    } else {
        body_ = Body::blank;
    }
    // Takes up the spare height, so that short content stays at the top.
    contentColumn_->addStretch(1);
    // Comes after the layout is in place, as QScrollArea requires.
    scroll_->setWidget(content_);
    if (hadFocus) restoreFocus(focusedIssue, onField);
}

QWidget* AIReviewPanel::analyzingView() {
    auto* view = new QWidget(content_);
    view->setObjectName("aiReviewAnalyzing");
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 20, 0, 0);
    column->setSpacing(12);
    auto* progress = new QProgressBar(view);
    progress->setObjectName("aiReviewProgress");
    progress->setTextVisible(false);
    // A range of 0 to 0 would turn the bar into a busy indicator, so a total of 0 becomes 1 and
    // shows an empty bar. The range is set before the value, because QProgressBar ignores a value
    // outside its current range. Batch 3 of 8 gives a bar filled to three eighths.
    progress->setRange(0, static_cast<int>(std::max<std::int64_t>(state_.progressTotal(), 1)));
    progress->setValue(static_cast<int>(state_.progressBatch()));
    QPalette colors = progress->palette();
    colors.setColor(QPalette::Highlight, aiPurple());
    progress->setPalette(colors);
    column->addWidget(progress);
    auto* step = label(QString::fromStdString(state_.progressLabel()), TypeScale::font(Typography::size11()),
                       subdued(*this, 0.65), view);
    step->setObjectName("aiReviewProgressLabel");
    column->addWidget(step);
    column->addWidget(label(localized("ai.review.analyzing"), italic(TypeScale::font(Typography::size10())),
                            subdued(*this, 0.45), view));
    return view;
}

QWidget* AIReviewPanel::errorView() {
    auto* view = new QWidget(content_);
    view->setObjectName("aiReviewError");
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(16, 30, 16, 0);
    column->setSpacing(8);
    // Converts pixels at 96 per inch to points: 24 * 72 / 96 is 18.
    column->addWidget(symbol("exclamationmark.triangle", 24 * 72.0 / 96, ColorPalette::red(), view));
    column->addWidget(label(localized("ai.review.error"), TypeScale::font(Typography::size12(), QFont::DemiBold),
                            palette().color(QPalette::WindowText), view));
    auto* message = label(QString::fromStdString(state_.errorMessage().value_or("")),
                          TypeScale::font(Typography::size11()), subdued(*this, 0.65), view);
    message->setObjectName("aiReviewErrorMessage");
    column->addWidget(message);
    return view;
}

// Reads the date from the results without testing them, so it may be called only when they are
// present.
QWidget* AIReviewPanel::emptyView() {
    auto* view = new QWidget(content_);
    view->setObjectName("aiReviewEmpty");
    auto* column = new QVBoxLayout(view);
    column->setContentsMargins(0, 30, 0, 0);
    column->setSpacing(8);
    column->addWidget(symbol("checkmark.circle", 28 * 72.0 / 96, ColorPalette::green(), view));
    column->addWidget(label(localized("ai.review.noIssues"), TypeScale::font(Typography::size12(), QFont::DemiBold),
                            palette().color(QPalette::WindowText), view));
    column->addWidget(label(localized("ai.review.noIssuesDetail"), TypeScale::font(Typography::size11()),
                            subdued(*this, 0.65), view));
    column->addWidget(label(analyzedOnText(state_.results()->date), TypeScale::font(Typography::size9()),
                            subdued(*this, 0.3), view, Qt::AlignRight));
    return view;
}

QString AIReviewPanel::analyzedOnText(Platform::Date date) {
    const QLocale locale;
    // Seconds become milliseconds and any finer fraction is cut off: 1.5 gives 1500. The moment is
    // shown in local time.
    const auto moment = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(date.unixSeconds() * 1000.0));
    // The locale's short format tells which clock is in use: "h:mm AP" has the marker, "HH:mm"
    // does not. Five past six in the evening then reads 6:05 PM or 18:05. The order of day, month
    // and year stays fixed, while the month name follows the locale.
    const bool twelveHours = locale.timeFormat(QLocale::ShortFormat).contains("AP", Qt::CaseInsensitive);
    const QString format = twelveHours ? QStringLiteral("d MMM yyyy h:mm AP") : QStringLiteral("d MMM yyyy HH:mm");
    return localized("ai.review.analyzedOn ", {locale.toString(moment, format).toStdString()});
}

// Needs results to be present. The parts are added from top to bottom: date, partial note, error,
// filter, rows.
void AIReviewPanel::addIssueList() {
    const auto& results = *state_.results();
    auto* analyzedOn = label(analyzedOnText(results.date), TypeScale::font(Typography::size9()), subdued(*this, 0.3),
                             content_, Qt::AlignRight);
    analyzedOn->setObjectName("aiReviewAnalyzedOn");
    contentColumn_->addWidget(analyzedOn);
    if (const auto& note = state_.partialNote()) {
        auto* partial = label(QString::fromStdString(*note), TypeScale::font(Typography::size10(), QFont::DemiBold),
                              ColorPalette::amber(), content_, Qt::AlignLeft);
        partial->setObjectName("aiReviewPartialNote");
        contentColumn_->addWidget(partial);
    }
    // A later run that failed: its error above the results it left in place.
    if (const auto& error = state_.errorMessage()) {
        auto* failed = label(localized("ai.review.error") + " — " + QString::fromStdString(*error),
                             TypeScale::font(Typography::size10()), ColorPalette::red(), content_, Qt::AlignLeft);
        failed->setObjectName("aiReviewErrorBanner");
        contentColumn_->addWidget(failed);
    }
    const auto counts = state_.typeCounts();
    // With a single type there is nothing to choose between, so no filter is shown.
    if (counts.size() >= 2) {
        filterBar_ = new AIReviewFilterBar(counts, results.issues.size(), state_.filter(),
                                           [this](auto type) { state_.setFilter(type); }, content_);
        filterBar_->startAt(chipsOffset_);
        contentColumn_->addWidget(filterBar_);
    }
    // Issues hidden by the filter get no row. The pointers are kept in the order shown, which
    // moveRowFocus() relies on.
    for (const AIReviewIssue& issue : state_.filteredIssues()) {
        AIReviewIssueRow* row = makeRow(issue);
        rows_.push_back(row);
        contentColumn_->addWidget(row);
    }
}

// The look is a snapshot: a row does not follow the state, and a change reaches it only by
// building it anew.
AIReviewIssueRow* AIReviewPanel::makeRow(const AIReviewIssue& issue) {
    AIReviewIssueRow::Look look;
    look.done = state_.isDone(issue.id);
    // Without a way to ask for the entry, no issue counts as stale.
    look.stale = actions_.hasEntry && !actions_.hasEntry(issue.entryID);
    // False for all rows while no field is open, as an empty optional equals no ID.
    look.fieldOpen = reformulatingIssueID_ == issue.id;
    look.fieldText = reformulateText_;
    look.reformulating = isReformulating_;
    look.canApply = bool(actions_.onApply);
    look.canReformulate = bool(actions_.onReformulate);
    const Platform::Uuid id = issue.id;
    // The issue and its IDs are captured by value, because the row may be clicked after the state
    // has replaced the list they came from. Typed text is only stored, without a refresh, so the
    // field is not rebuilt at each key; the next rebuild puts the text back.
    AIReviewIssueRow::Callbacks callbacks{
        .jump = [this, entryID = issue.entryID] { actions_.onJumpTo(entryID); },
        .apply = [this, issue] { actions_.onApply(issue); },
        .toggleField = [this, id] { toggleField(id); },
        .closeField =
            [this] {
                reformulatingIssueID_.reset();
                scheduleRefresh();
            },
        .send = [this, issue](const QString& text) { sendReformulation(issue, text); },
        .fieldEdited = [this](const QString& text) { reformulateText_ = text; },
        .toggleDone = [this, id] { toggleDone(id); },
        .moveFocus = [this](int step) { moveRowFocus(step); },
    };
    return new AIReviewIssueRow(issue, look, std::move(callbacks), content_);
}

// The mark is changed first, so that the callback finds the new state. The new look of the row
// depends on the state's change signal, not on a refresh from here.
void AIReviewPanel::toggleDone(const Platform::Uuid& issueID) {
    state_.toggleDismissed(issueID);
    if (actions_.onDismissChanged) actions_.onDismissChanged();
}

// Opening a field empties it and closes any other.
void AIReviewPanel::toggleField(const Platform::Uuid& issueID) {
    // The same button closes the field it opened. The focus asked for below goes to the field
    // after opening and to the row after closing.
    if (reformulatingIssueID_ == issueID) {
        reformulatingIssueID_.reset();
    } else {
        reformulatingIssueID_ = issueID;
        // Keeps text typed for one issue from turning up in the field of another.
        reformulateText_.clear();
    }
    // The row whose button was pressed is built anew once its click is over.
    pendingFocus_ = {issueID, reformulatingIssueID_.has_value()};
    scheduleRefresh();
}

// One request at a time for the whole panel: a second one is dropped while the first runs. A blank
// instruction is passed on as no instruction.
void AIReviewPanel::sendReformulation(const AIReviewIssue& issue, const QString& text) {
    if (isReformulating_ || !actions_.onReformulate) return;
    const QString instruction = text.trimmed();
    // Set before the request starts, so that an answer given during the call itself is not
    // overwritten by it afterwards.
    isReformulating_ = true;
    pendingFocus_ = {issue.id, true};
    scheduleRefresh();
    // The answer may come after the panel is gone. The panel holds the only lasting reference to
    // this token, so it expires with the panel, and the callback returns before touching any
    // member.
    std::weak_ptr<bool> alive = lifetime_;
    actions_.onReformulate(issue,
                           instruction.isEmpty() ? std::nullopt : std::optional(instruction.toStdString()),
                           [this, alive](std::optional<std::string>) {
                               if (alive.expired()) return;
                               isReformulating_ = false;
                               reformulatingIssueID_.reset();
                               reformulateText_.clear();
                               scheduleRefresh();
                           });
}

void AIReviewPanel::navigateIssue(int step) {
    // The state picks the issue; no entry means there is nothing to show. Scrolling the list is
    // left to the change signal handled in the constructor.
    if (const auto entryID = state_.navigate(step); entryID && actions_.onJumpTo) actions_.onJumpTo(*entryID);
}

void AIReviewPanel::scrollToNavigatedIssue() {
    const auto& id = state_.lastNavigatedIssueID();
    if (!id) return;
    // No row is found when the filter hides the issue or the body shows no list; the scroll
    // position then stays.
    const auto row = std::ranges::find(rows_, *id, &AIReviewIssueRow::issueID);
    if (row == rows_.end()) return;
    // Brings the middle of the row to the middle of the viewport. A row at 600 that is 80 high in
    // a viewport of 400 gives 600 + 40 - 200 = 440. The scroll bar clamps the value, so rows near
    // either end stop at that end.
    const int centre = (*row)->y() + (*row)->height() / 2 - scroll_->viewport()->height() / 2;
    scroll_->verticalScrollBar()->setValue(centre);
}

// Gets the arrow keys that the focused child left unhandled, so they reach the issues from the
// header, too.
void AIReviewPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        moveRowFocus(event->key() == Qt::Key_Up ? -1 : 1);
        return;
    }
    QWidget::keyPressEvent(event);
}

void AIReviewPanel::moveRowFocus(int step) {
    if (rows_.empty()) return;
    auto current = std::ranges::find_if(rows_, [](AIReviewIssueRow* row) {
        return row->hasFocus() || row->isAncestorOf(QApplication::focusWidget());
    });
    // Without a focused row the start lies just outside the list. With three rows, Down goes from
    // -1 to 0, the first, and Up from 3 to 2, the last. The index is signed to allow for -1.
    std::ptrdiff_t index = current == rows_.end() ? (step > 0 ? -1 : std::ssize(rows_)) : current - rows_.begin();
    // Stops at the ends instead of wrapping round: Down on the last of three rows gives 3, clamped
    // to 2.
    index = std::clamp<std::ptrdiff_t>(index + step, 0, std::ssize(rows_) - 1);
    AIReviewIssueRow* row = rows_[static_cast<std::size_t>(index)];
    row->setFocus(Qt::TabFocusReason);
    scroll_->ensureWidgetVisible(row);
}

// If the issue is not given or has no row any more, the focus goes to the first row, or without
// rows to the close button, which presentHeader() never hides. The keyboard thus stays in the
// panel.
void AIReviewPanel::restoreFocus(std::optional<Platform::Uuid> issueID, bool onField) {
    const auto row = issueID ? std::ranges::find(rows_, *issueID, &AIReviewIssueRow::issueID) : rows_.end();
    if (row == rows_.end()) {
        if (!rows_.empty()) rows_.front()->setFocus();
        else close_->setFocus();
        return;
    }
    // The field may have closed with the rebuild; its row then takes the focus.
    if (onField && (*row)->field()) (*row)->field()->setFocus();
    else (*row)->setFocus();
}

} // namespace Shotmark
