/*
 * Joins two buttons, a slider and a read-out into one zoom control over the shared layout state.
 * Clicks, shortcuts and slider moves all end in zoomBy(), which changes the layout and then calls
 * refresh() to bring the slider and read-out back in line with it. The slider works in natural
 * logarithms of the zoom level, so equal travel multiplies the zoom by an equal ratio.
 */
#include "Shotmark/timeline/TimelineZoomGroup.h"

#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/KeyBindingManager.h"
#include "Shotmark/services/KeyCodeTable.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/services/TooltipManager.h"
#include "Shotmark/timeline/TimelineLayoutState.h"
#include "Shotmark/timeline/ZoomSlider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace Shotmark {

namespace {

constexpr int sliderWidth = 90;
constexpr int sliderHeight = 20;
constexpr double iconSize = 11;

QToolButton* iconButton(const QString& symbol, const char* name, const char* key, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setIcon(SymbolRegistry::icon(symbol, iconSize, parent->palette().color(QPalette::WindowText)));
    button->setAutoRaise(true);
    button->setAccessibleName(localized(key));
    // The hover text shows the zoom's rebindable shortcut; the action ids are the text keys.
    TooltipManager::attach(button, localized(key), key);
    return button;
}

// The button's key runs it at once (a button's own shortcut would animate a click first); the key
// repeats while held, a step each time.
QShortcut* shortcutOf(QToolButton* button) {
    auto* shortcut = new QShortcut(button);
    QObject::connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
    return shortcut;
}

} // namespace

TimelineZoomGroup::TimelineZoomGroup(TimelineLayoutState& layout, QWidget* parent)
    : QWidget(parent), layout_(layout) {
    setObjectName(QStringLiteral("timelineZoomGroup"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(4);
    zoomOut_ = iconButton(QStringLiteral("minus"), "timelineZoomOut", "timeline.zoomOut", this);
    // setZoom() takes a factor relative to the current level, while the slider gives an absolute
    // one. At level 4, a slider value of ln 8 gives 8 / 4, a factor of 2. The range 0 to 1 only
    // holds until refresh() at the end of the constructor.
    slider_ = new ZoomSlider(
        0, 1, [this](double value) { zoomBy(std::exp(value) / layout_.zoomLevel()); }, this);
    slider_->setFixedSize(sliderWidth, sliderHeight);
    slider_->setAccessibleName(localized("timeline2.zoom"));
    zoomIn_ = iconButton(QStringLiteral("plus"), "timelineZoomIn", "timeline.zoomIn", this);
    readout_ = new QLabel(this);
    readout_->setObjectName(QStringLiteral("timelineZoomSpan"));
    readout_->setFont(TypeScale::monospacedFont(10));
    readout_->setMinimumWidth(32);
    for (QWidget* control : std::initializer_list<QWidget*>{zoomOut_, slider_, zoomIn_, readout_})
        row->addWidget(control);
    connect(zoomOut_, &QToolButton::clicked, this, [this] { zoomBy(zoomOutFactor); });
    connect(zoomIn_, &QToolButton::clicked, this, [this] { zoomBy(zoomInFactor); });
    zoomOutShortcut_ = shortcutOf(zoomOut_);
    zoomInShortcut_ = shortcutOf(zoomIn_);
    // Needs both shortcuts to exist already, since it sets their keys. The connection below runs
    // it again whenever the bindings change.
    bindShortcuts();
    bindingsConnection_ = KeyBindingManager::shared().changed().connect([this] { bindShortcuts(); });
    refresh();
}

// A binding without a key equivalent leaves the button without a key.
void TimelineZoomGroup::bindShortcuts() {
    const auto& bindings = KeyBindingManager::shared();
    zoomOutShortcut_->setKey(KeyCodeTable::menuSequence(bindings.binding("timeline.zoomOut")));
    zoomInShortcut_->setKey(KeyCodeTable::menuSequence(bindings.binding("timeline.zoomIn")));
}

TimelineZoomGroup::~TimelineZoomGroup() = default;

QStringList TimelineZoomGroup::symbolNames() {
    return {QStringLiteral("minus"), QStringLiteral("plus")};
}

// Picks the unit by size: 1.5 gives "1.5s", 45 gives "45s", 600 gives "10m" and 5400 gives
// "1h30m".
QString TimelineZoomGroup::spanText(double span) {
    if (span < 2.0) return QString::asprintf("%.1fs", span);
    if (span < 60.0) return QString::asprintf("%.0fs", span);
    if (span < 3600.0) return QString::asprintf("%.0fm", span / 60);
    // Hours and minutes: a long list shown whole spans days of minutes.
    const auto minutes = static_cast<long long>(std::llround(span / 60));
    // Rounding to whole minutes before splitting carries into the hours: 7199 seconds become 120
    // minutes and read "2h00m", not "1h60m".
    return QString::asprintf("%lldh%02lldm", minutes / 60, minutes % 60);
}

// Returns the slider's ends as logarithms. For a duration twice widestSpan the lower end is ln 2,
// about 0.69, so the slider cannot show more than widestSpan at once; shorter durations start at
// ln 1 = 0. Raising maxZoom() to at least 1 keeps the upper end from going below 0.
std::pair<double, double> TimelineZoomGroup::sliderRange(const TimelineLayoutState& layout) {
    const double duration = layout.duration();
    const double minZoom = duration > TimelineLayoutState::widestSpan
                               ? std::max(duration / TimelineLayoutState::widestSpan, 1.0)
                               : 1.0;
    return {std::log(minZoom), std::log(std::max(layout.maxZoom(), 1.0))};
}

void TimelineZoomGroup::zoomBy(double factor) {
    layout_.setZoom(factor, TimelineLayoutState::playheadFraction * layout_.viewWidth());
    refresh();
}

void TimelineZoomGroup::refresh() {
    const auto [lower, upper] = sliderRange(layout_);
    // The range comes first so that the value is placed within the current limits, which move with
    // the layout's duration and maximum zoom.
    slider_->setRange(lower, upper);
    // During a drag the slider keeps its own value; writing the layout's level back would compete
    // with the user's hand.
    if (!slider_->isDragging()) slider_->setValue(std::log(layout_.zoomLevel()));
    const double pps = layout_.pixelsPerSecond();
    // The visible span is width over pixels per second: 800 at 20 reads "40s". Without a positive
    // scale the read-out stays empty instead of dividing by zero.
    readout_->setText(pps > 0 ? spanText(layout_.viewWidth() / pps) : QString());
    readout_->setAccessibleName(readout_->text());
}

} // namespace Shotmark
