/*
 * Builds the list of rebindable actions and redraws it from scratch whenever the search text, the
 * recording state or the bindings change. A click on a row's key caps makes model_ record that
 * action, and the next rebuild puts a recording cell where the caps were. Keys caught there go
 * through model_, which may report a clash, and the clash is settled in an alert before the list
 * is drawn again. Rebuilding deletes the row widgets at once, so handlers that belong to a row go
 * through rebuildLater(), while the search field and the alert, which live outside the rows, call
 * rebuildRows() directly.
 */
#include "Shotmark/settings/KeyboardShortcutsView.h"

#include "FramewrightCore/Typography.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/KeyBindingManager.h"
#include "Shotmark/services/KeyBindingManager.h"
#include "Shotmark/services/KeyCodeTable.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/services/ShortcutRecorderView.h"
#include "Shotmark/services/ShortcutRecorderView.h"
#include "Shotmark/settings/SettingsTheme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace Shotmark {

namespace {

namespace Typography = FramewrightCore::Typography;
using Category = KeyBinding::Category;

// The order of the groups in the unfiltered list, and the source of the category symbols in
// symbolNames(). A category left out here gets no group in that list. The size is written out, so
// an eighth entry does not compile until it is raised.
constexpr std::array<Category, 7> categoryOrder = {
    Category::file,       Category::edit,     Category::view, Category::transport,
    Category::navigation, Category::timeline, Category::sme};

// There is no default label, so a compiler can warn about an enumerator without a case.
const char* categorySymbol(Category category) {
    switch (category) {
    case Category::file:
        return "doc.text";
    case Category::edit:
        return "pencil";
    case Category::view:
        return "eye";
    case Category::transport:
        return "play.fill";
    case Category::navigation:
        return "arrow.left.arrow.right";
    case Category::timeline:
        return "waveform";
    case Category::sme:
        return "accessibility";
    }
    // Reached only by a value that matches no case; it shares the symbol of the file category.
    return "doc.text";
}

// Keeps the alpha channel, which the plain name() would drop: white with an alpha of 20 out of 255
// becomes "#14ffffff". Qt style sheets read the alpha from the first two digits.
QString colorCss(const QColor& color) {
    return color.name(QColor::HexArgb);
}

// The inset is a style sheet margin, so the frame still spans the full width and only its painted
// part starts further right.
QFrame* divider(QWidget* parent, int leadingInset = 0) {
    auto* line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background:%1; margin-left:%2px;")
                            .arg(colorCss(SettingsTheme::subtleFill()))
                            .arg(leadingInset));
    return line;
}

// The background is set to transparent explicitly because a style sheet without a selector, like
// the one on a category header, also applies to the children of its widget.
QLabel* text(const QString& content, double size, const QColor& color, QWidget* parent,
             QFont::Weight weight = QFont::Normal) {
    auto* label = new QLabel(content, parent);
    label->setFont(TypeScale::font(size, weight));
    label->setStyleSheet(QStringLiteral("color:%1; background:transparent;").arg(colorCss(color)));
    return label;
}

// The pixmap is drawn once, for the pixel ratio the parent has at this moment, so the parent has
// to be given.
QLabel* symbol(const char* name, double size, const QColor& color, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setPixmap(SymbolRegistry::pixmap(name, size, color, parent->devicePixelRatioF()));
    return label;
}

// The object name doubles as the key of the localized accessible name, so a new button needs a
// text under that same key.
QToolButton* symbolButton(const char* name, const char* objectName, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAccessibleName(localized(objectName));
    button->setAutoRaise(true);
    button->setIcon(SymbolRegistry::icon(name, Typography::size12(), SettingsTheme::white(0.3f)));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// The key caps of a shortcut; a click on them starts recording.
class KeyCaps final : public QWidget {
public:
    // One cap per word of the shortcut: its modifiers, then its key; no parts for an action without a
    // key, which says so in plain text.
    KeyCaps(const QStringList& parts, std::function<void()> onClick, QWidget* parent)
        : QWidget(parent), onClick_(std::move(onClick)) {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(3);
        // The stretch comes first and takes the spare width, which keeps the caps against the
        // right edge.
        row->addStretch(1);
        if (parts.isEmpty())
            row->addWidget(text(localized("shortcuts.noKey"), Typography::size11(), SettingsTheme::tertiaryText(), this));
        for (qsizetype i = 0; i < parts.size(); ++i) {
            // Only the last part is the key. With three parts, indexes 0 and 1 are drawn as
            // modifiers and index 2 as the key; a single part has index 0 and 1 < 1 is false, so
            // it is drawn as a key.
            const bool modifier = i + 1 < parts.size();
            auto* cap = new QLabel(parts[i], this);
            cap->setAlignment(Qt::AlignCenter);
            // Modifiers get the proportional font at a larger size, the key a monospaced one; the
            // minimum widths keep narrow glyphs from giving thin caps.
            cap->setFont(modifier ? TypeScale::font(Typography::size12(), QFont::Medium)
                                  : TypeScale::monospacedFont(Typography::size11(), QFont::Medium));
            cap->setMinimumWidth(modifier ? 20 : 22);
            cap->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
            cap->setStyleSheet(
                QStringLiteral("color:%1; background:%2; border:1px solid %3; border-radius:4px;"
                               "padding:3px %4px;")
                    .arg(colorCss(SettingsTheme::white(0.9f)), colorCss(SettingsTheme::white(0.08f)),
                         colorCss(SettingsTheme::white(0.14f)))
                    .arg(modifier ? 5 : 7));
            row->addWidget(cap);
        }
        setMinimumWidth(60);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // The caps are plain labels, which ignore mouse presses, so a press on one of them arrives
    // here as well. The callback runs inside this handler and therefore must not delete the widget
    // before it returns.
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        onClick_();
    }

private:
    std::function<void()> onClick_;
};

} // namespace

// Creates the search bar, the scrolling list and the footer, then connects them, and fills the
// list last because rebuildRows() uses search_, rowsLayout_ and resetAll_.
KeyboardShortcutsView::KeyboardShortcutsView(KeyBindingManager& manager, QWidget* parent)
    : QWidget(parent), manager_(manager), model_(manager) {
    setObjectName("keyboardShortcutsView");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* searchBar = new QWidget(this);
    auto* searchRow = new QHBoxLayout(searchBar);
    searchRow->setContentsMargins(14, 9, 14, 9);
    searchRow->setSpacing(6);
    searchRow->addWidget(
        symbol("magnifyingglass", Typography::size12(), SettingsTheme::white(0.3f), searchBar));
    search_ = new QLineEdit(searchBar);
    search_->setObjectName("shortcuts.search");
    search_->setAccessibleName(localized("shortcuts.search"));
    search_->setPlaceholderText(localized("shortcuts.search"));
    search_->setFrame(false);
    search_->setFont(TypeScale::font(Typography::size13()));
    search_->setStyleSheet(QStringLiteral("color:white; background:transparent;"));
    searchRow->addWidget(search_, 1);
    clearSearch_ = symbolButton("xmark.circle.fill", "shortcuts.clearSearch", searchBar);
    // Starts hidden because the field starts empty; the textChanged handler shows it from the
    // first character on.
    clearSearch_->hide();
    searchRow->addWidget(clearSearch_);
    column->addWidget(searchBar);
    column->addWidget(divider(this));

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("shortcuts.list");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // An always visible scroll bar keeps the width of the rows the same, so the key caps do not
    // move sideways when a search shortens the list.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rows_ = new QWidget(scroll);
    // The layout is in place before setWidget(), as Qt expects of a widget handed to a scroll
    // area.
    rowsLayout_ = new QVBoxLayout(rows_);
    rowsLayout_->setContentsMargins(0, 0, 0, 8);
    rowsLayout_->setSpacing(0);
    scroll->setWidget(rows_);
    column->addWidget(scroll, 1);
    column->addWidget(divider(this));

    auto* footer = new QWidget(this);
    auto* footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(14, 7, 14, 7);
    footerRow->addWidget(
        text(localized("shortcuts.footerHelp"), Typography::size10(), SettingsTheme::tertiaryText(), footer));
    footerRow->addStretch(1);
    resetAll_ = new QPushButton(localized("shortcuts.resetAll"), footer);
    resetAll_->setObjectName("shortcuts.resetAll");
    resetAll_->setAccessibleName(localized("shortcuts.resetAll"));
    resetAll_->setFlat(true);
    resetAll_->setFont(TypeScale::font(Typography::size11()));
    resetAll_->setStyleSheet(
        QStringLiteral("color:%1; border:none;").arg(colorCss(SettingsTheme::white(0.5f))));
    footerRow->addWidget(resetAll_);
    column->addWidget(footer);

    // Typing ends a running recording first, since its row may not be among the results. The
    // rebuild can run at once because the search field is not one of the rows.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& searchText) {
        clearSearch_->setVisible(!searchText.isEmpty());
        model_.stopRecording();
        rebuildRows();
    });
    // Clearing a filled field emits textChanged, so the handler above also hides this button and
    // brings the categories back.
    connect(clearSearch_, &QToolButton::clicked, search_, &QLineEdit::clear);
    connect(resetAll_, &QPushButton::clicked, this, &KeyboardShortcutsView::confirmResetAll);
    bindingsChanged_ = manager_.changed().connect([this] {
        // The table may change from a row's own recorder: rebuild once that call is over.
        rebuildLater();
    });
    rebuildRows();
}

// Lists the symbols this view draws: two fixed names and one per category, nine in all. The fixed
// names repeat the literals used in the constructor and the recording cell, so a new symbol there
// has to be added here too.
QStringList KeyboardShortcutsView::symbolNames() {
    QStringList names = {"magnifyingglass", "xmark.circle.fill"};
    for (const auto category : categoryOrder)
        names << categorySymbol(category);
    return names;
}

// Must not be called from a handler of a row or its children, since it deletes them all; such
// handlers use rebuildLater().
void KeyboardShortcutsView::rebuildRows() {
    // takeAt() hands over the layout item but not its widget, so both are deleted here. Spacings
    // and stretches have no widget, and deleting the null pointer they return does nothing.
    while (QLayoutItem* item = rowsLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const std::string searchText = search_->text().toStdString();
    // Only a truly empty text shows the categories; a single space already counts as a search.
    if (searchText.empty()) {
        for (const auto category : categoryOrder) {
            const auto bindings = model_.bindingsInCategory(category);
            // A category without bindings gets no header either.
            if (bindings.empty()) continue;
            addCategoryHeader(category);
            addRows(bindings);
        }
    } else if (const auto found = model_.filteredBindings(searchText); !found.empty()) {
        // Search results form one flat list without category headers, in the order the model
        // returns them.
        addRows(found);
    } else {
        rowsLayout_->addSpacing(40);
        auto* none = text(localized("shortcuts.noResults ", {searchText}), Typography::size13(),
                          SettingsTheme::tertiaryText(), rows_);
        none->setObjectName("shortcuts.noResults");
        none->setAlignment(Qt::AlignCenter);
        rowsLayout_->addWidget(none);
    }
    // Takes the height left below the last row, so that a short list stays at the top and its rows
    // are not stretched.
    rowsLayout_->addStretch(1);
    // The button is visible only while there is a custom binding to undo. It is updated here
    // because each change of the bindings leads to a rebuild.
    resetAll_->setVisible(manager_.hasCustomBindings());
}

// Queues the rebuild for the event loop, where no row handler is on the stack. Several calls in
// one event, such as a change signal followed by the recorder's own request, give several
// rebuilds; that is harmless because each starts by emptying the list. Qt drops the queued call if
// the view is destroyed first.
void KeyboardShortcutsView::rebuildLater() {
    QMetaObject::invokeMethod(this, &KeyboardShortcutsView::rebuildRows, Qt::QueuedConnection);
}

void KeyboardShortcutsView::addCategoryHeader(KeyBinding::Category category) {
    auto* header = new QWidget(rows_);
    // The raw value goes into the object name and the title into the visible text, so the name
    // does not depend on how the title is worded.
    header->setObjectName(QStringLiteral("shortcuts.category.%1").arg(KeyBinding::rawValue(category)));
    header->setAutoFillBackground(true);
    header->setStyleSheet(QStringLiteral("background:%1;").arg(colorCss(SettingsTheme::paneBackground())));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(14, 6, 14, 6);
    row->setSpacing(6);
    row->addWidget(
        symbol(categorySymbol(category), Typography::size10(), SettingsTheme::secondaryText(), header));
    row->addWidget(text(QString::fromStdString(KeyBinding::title(category)), Typography::size10(),
                        SettingsTheme::secondaryText(), header, QFont::Medium));
    row->addStretch(1);
    rowsLayout_->addWidget(header);
    rowsLayout_->addWidget(divider(rows_));
}

void KeyboardShortcutsView::addRows(const std::vector<KeyBinding>& bindings) {
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        // Dividers go only between rows: three bindings give two dividers, one binding gives none.
        // The inset leaves the area under the marker free of the line.
        if (i > 0) rowsLayout_->addWidget(divider(rows_, 26));
        rowsLayout_->addWidget(makeRow(bindings[i]));
    }
}

// Builds the row in one of two forms: the row whose id the model is recording gets a tinted
// background and the recording cell, and the others get their key caps.
QWidget* KeyboardShortcutsView::makeRow(const KeyBinding& binding) {
    const bool recording = model_.recordingActionID() == binding.id;
    auto* row = new QWidget(rows_);
    row->setObjectName(QString::fromStdString("shortcut." + binding.id));
    row->setAccessibleName(QString::fromStdString(binding.label));
    row->setMinimumHeight(36);
    const QColor accent = palette().color(QPalette::Highlight);
    if (recording) {
        QColor tint = accent;
        tint.setAlphaF(0.08f);
        row->setAttribute(Qt::WA_StyledBackground);
        row->setStyleSheet(QStringLiteral("QWidget#%1 { background:%2; border-left:2px solid %3; }")
                               .arg(row->objectName(), colorCss(tint), accent.name()));
    }
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(10, 0, 14, 0);
    line->setSpacing(0);

    // The marker is added to every row and merely left unpainted for a default binding, so all
    // labels start at the same place: 10 px of margin, 5 of marker and 9 of spacing put them 24 px
    // in.
    auto* marker = new QLabel(row);
    marker->setObjectName("customizedMarker");
    marker->setFixedSize(5, 5);
    if (binding.isCustomized()) {
        marker->setStyleSheet(QStringLiteral("background:%1; border-radius:2px;").arg(accent.name()));
        marker->setToolTip(localized("shortcuts.customized"));
    }
    line->addWidget(marker);
    line->addSpacing(9);
    line->addWidget(
        text(QString::fromStdString(binding.label), Typography::size13(), SettingsTheme::white(0.85f), row),
        1);
    // Both cells are created as children of rows_; adding them to this layout makes them children
    // of the row, so they are deleted together with it.
    line->addWidget(recording ? makeRecordingCell(binding) : makeKeyCaps(binding));
    return row;
}

// The key code is read only when the binding has a key; otherwise an empty list makes KeyCaps show
// its text for a missing key.
QWidget* KeyboardShortcutsView::makeKeyCaps(const KeyBinding& binding) {
    auto* caps = new KeyCaps(
        binding.hasKey() ? KeyCodeTable::textParts(binding.keyCode(), binding.modifiers()) : QStringList(),
        [this, id = binding.id] {
            model_.startRecording(id);
            // The caps give way to the recording cell, not while their own click runs.
            rebuildLater();
        },
        rows_);
    caps->setObjectName("keyCaps");
    caps->setAccessibleName(binding.hasKey() ? KeyCodeTable::text(binding) : localized("shortcuts.noKey"));
    return caps;
}

// Shows a prompt, the recorder and a cancel button. Every way out of the cell first updates the
// model and then queues a rebuild, as the recorder and the button are deleted by that rebuild.
QWidget* KeyboardShortcutsView::makeRecordingCell(const KeyBinding& binding) {
    auto* cell = new QWidget(rows_);
    cell->setObjectName("recordingCell");
    QColor fill = palette().color(QPalette::Highlight);
    QColor stroke = fill;
    fill.setAlphaF(0.06f);
    stroke.setAlphaF(0.4f);
    cell->setAttribute(Qt::WA_StyledBackground);
    // The selector limits the fill and border to the cell itself; without it the prompt and the
    // buttons inside would get a border too.
    cell->setStyleSheet(
        QStringLiteral("QWidget#recordingCell { background:%1; border:1px solid %2; border-radius:6px; }")
            .arg(colorCss(fill), colorCss(stroke)));
    auto* row = new QHBoxLayout(cell);
    row->setContentsMargins(10, 5, 10, 5);
    row->setSpacing(6);
    auto* prompt =
        text(localized("shortcuts.pressKey"), Typography::size11(), SettingsTheme::tertiaryText(), cell);
    // The font is copied, changed and set again, since font() gives only a read-only view of the
    // label's font.
    QFont italic = prompt->font();
    italic.setItalic(true);
    prompt->setFont(italic);
    row->addWidget(prompt);
    const std::string id = binding.id;
    // The three callbacks handle, in order, a recorded key, a cleared shortcut and a recording
    // that ends without a change. In the first two the model call comes before
    // showConflictIfAny(), which reads the conflict that call may have left.
    auto* recorder = new ShortcutRecorderView({[this, id](std::uint16_t keyCode, std::uint32_t modifiers) {
                                                   model_.handleRecordedKey(id, keyCode, modifiers);
                                                   showConflictIfAny();
                                                   rebuildLater();
                                               },
                                               [this, id] {
                                                   model_.clearBinding(id);
                                                   showConflictIfAny();
                                                   rebuildLater();
                                               },
                                               [this] {
                                                   model_.stopRecording();
                                                   rebuildLater();
                                               }},
                                              cell);
    row->addWidget(recorder);
    auto* cancel = symbolButton("xmark.circle.fill", "shortcuts.cancelRecording", cell);
    connect(cancel, &QToolButton::clicked, this, [this] {
        model_.stopRecording();
        rebuildLater();
    });
    row->addWidget(cancel);
    return cell;
}

// Does nothing without a conflict or while an alert is already open, so one clash is never asked
// about twice.
void KeyboardShortcutsView::showConflictIfAny() {
    const auto& conflict = model_.conflict();
    if (!conflict || conflictAlert_ != nullptr) return;
    auto* alert =
        new QMessageBox(QMessageBox::Warning, localized("shortcuts.conflictTitle"),
                        localized("shortcuts.conflictMessage ", {conflict->conflictingBinding.label}),
                        QMessageBox::NoButton, this);
    alert->setObjectName("shortcuts.conflictAlert");
    alert->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* replace = nullptr;
    // A conflict that is not replaceable offers only cancel; replace then stays null, and the
    // handler below tests for that.
    if (conflict->replaceable) {
        replace = alert->addButton(localized("shortcuts.replace"), QMessageBox::DestructiveRole);
        replace->setObjectName("shortcuts.replace");
    }
    QPushButton* cancel = alert->addButton(localized("common.cancel"), QMessageBox::RejectRole);
    cancel->setObjectName("common.cancel");
    // Return activates cancel, so taking the keys from the other action needs a deliberate choice.
    alert->setDefaultButton(cancel);
    // Any way of closing the alert other than the replace button, Escape included, cancels the
    // conflict, so the model is not left waiting for an answer.
    connect(alert, &QMessageBox::finished, this, [this, alert, replace] {
        if (replace != nullptr && alert->clickedButton() == replace)
            model_.replaceConflict();
        else
            model_.cancelConflict();
        // Cleared here because the alert deletes itself after closing; a stale pointer would also
        // block the next alert.
        conflictAlert_ = nullptr;
        rebuildRows();
    });
    conflictAlert_ = alert;
    // open() returns at once, so the recorder callback that led here finishes while the alert is
    // still showing.
    alert->open();
}

// Asks before resetting, with cancel as the default button. The handler does not rebuild the list
// itself; that is left to the manager's change signal.
void KeyboardShortcutsView::confirmResetAll() {
    auto* confirm = new QMessageBox(QMessageBox::Warning, localized("shortcuts.resetTitle"),
                                    localized("shortcuts.resetMessage"), QMessageBox::NoButton, this);
    confirm->setObjectName("shortcuts.resetConfirmation");
    confirm->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* reset = confirm->addButton(localized("shortcuts.reset"), QMessageBox::DestructiveRole);
    reset->setObjectName("shortcuts.reset");
    QPushButton* cancel = confirm->addButton(localized("common.cancel"), QMessageBox::RejectRole);
    cancel->setObjectName("common.cancel");
    confirm->setDefaultButton(cancel);
    connect(confirm, &QMessageBox::finished, this, [this, confirm, reset] {
        if (confirm->clickedButton() == reset) manager_.resetAll();
    });
    confirm->open();
}

} // namespace Shotmark

#include "moc_KeyboardShortcutsView.cpp"
