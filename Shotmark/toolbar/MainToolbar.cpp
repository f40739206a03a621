/*
 * Builds the main toolbar's row of controls once and redraws it from a single stored state.
 * setState() keeps the state and hands it to the media, mode, selection and norms parts; clicks go
 * out through the callbacks in actions_ and do not touch the state here. The layout feeds back
 * into the faces: when the row gets too narrow for the mode buttons' labels, fitLabels() switches
 * them to bare symbols and presents them again. The popover methods let callers open or toggle the
 * same popovers that the buttons open.
 */
#include "Shotmark/toolbar/MainToolbar.h"

#include "Shotmark/look/TypeScale.h"
#include "Shotmark/services/LocalizedText.h"
#include "Shotmark/services/TooltipManager.h"
#include "Shotmark/toolbar/AudioSourceMenu.h"
#include "Shotmark/toolbar/FaceButton.h"
#include "Shotmark/toolbar/FacePopoverButton.h"
#include "Shotmark/toolbar/IssueChips.h"
#include "Shotmark/toolbar/IssueNavigationSegment.h"
#include "Shotmark/toolbar/NormsGroup.h"
#include "Shotmark/toolbar/SelectionBadge.h"
#include "Shotmark/toolbar/SignedDecimal.h"
#include "Shotmark/toolbar/TimeOffsetPopover.h"
#include "Shotmark/toolbar/ToolbarFaces.h"

#include "FramewrightCore/Typography.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace Shotmark {

namespace {

constexpr int dividerHeight = 14;
constexpr int dividerPadding = 4;

// The hover text and the name a screen reader reads, kept together.
void describe(QWidget* control, const QString& text) {
    control->setAccessibleName(text);
    TooltipManager::attach(control, text);
}

// The comparison is exact: an offset of 0.001 already takes the text with a value.
QString offsetHover(double offset) {
    if (offset == 0) return localized("toolbar.offset");
    return localized("toolbar.offsetActive ", {SignedDecimal::text(offset, 2) + "s"});
}

// An extra file can be active without a known name, when its id is no longer in the list; the
// fixed word then stands in for it.
QString audioHover(const AudioSourceMenuModel& audio) {
    if (!audio.externalActive) return localized("toolbar.audioSourceDefault");
    return localized("toolbar.audioSourceName ", {audio.activeSourceName.value_or("externe")});
}

// The button itself is asked whether it is open, so a popover closed by a click elsewhere needs no
// flag kept in step here.
void toggle(PopoverButton& button) {
    if (button.isPopoverOpen())
        button.closePopover();
    else
        button.openPopover();
}

} // namespace

// The parameters are moved into the members first, so everything below must read actions_ and
// popovers_; the parameters are left moved-from.
MainToolbar::MainToolbar(ToolbarActions actions, ProfileStore& profiles, ToolbarPopovers popovers,
                         QWidget* parent)
    : QWidget(parent), actions_(std::move(actions)), popovers_(std::move(popovers)) {
    setObjectName("mainToolbar");
    setAccessibleName(localized("toolbar.bar"));
    setFixedHeight(height);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
    // Must exist before the first addButton, addPopoverButton or addDivider, which append to
    // layout(). From here on, the order of the code is the order on screen, from left to right.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    media_ = addButton("mediaButton", actions_.replaceMainSource);
    hideVideo_ = addButton("hideVideoButton", actions_.toggleVideoHidden);
    // Takes no action of its own: with InstantPopup a press opens the menu.
    audio_ = addButton("audioSourceButton", {});
    // The menu keeps a reference to the actions, so it gets the member; the constructor's
    // parameter would be gone after this call.
    audioMenu_ = new AudioSourceMenu(actions_, audio_);
    audio_->setMenu(audioMenu_);
    audio_->setPopupMode(QToolButton::InstantPopup);
    cinema_ = addButton("cinemaModeButton", actions_.toggleCinemaMode);
    projectFiles_ = addPopoverButton("projectFilesButton", popovers_.projectFiles);
    detach_ = addButton("detachVideoButton", actions_.toggleDetachedVideo);
    addDivider("mediaDivider");
    editMode_ = addButton("editModeButton", actions_.toggleEditMode);
    prompter_ = addButton("prompterButton", actions_.togglePrompter);
    aiReview_ = addButton("aiReviewButton", actions_.runAIReview);
    // Filled by a method of the toolbar rather than by a callback from popovers_, because its
    // content needs the current offset and two of the actions.
    offset_ = new FacePopoverButton([this](QFrame& popover) { fillTimeOffsetPopover(popover); }, this);
    offset_->setObjectName("timeOffsetButton");
    row->addWidget(offset_);
    snapshots_ = addPopoverButton("snapshotsButton", popovers_.snapshots);
    addDivider("modesDivider");
    badge_ = new SelectionBadge(actions_.goToSubtitle, this);
    row->addWidget(badge_);
    // Takes up the spare width, which pushes the controls added after it to the right edge.
    row->addStretch(1);
    find_ = addButton("findButton", actions_.toggleFindBar);
    add_ = addButton("addSubtitleButton", actions_.addSubtitle);
    normsDivider_ = addDivider("normsDivider");
    norms_ =
        new NormsGroup({actions_.toggleNorms, actions_.readProfile, actions_.writeProfile}, profiles, this);
    row->addWidget(norms_);
    chips_ = new IssueChips(actions_.setIssueNavFilter, this);
    row->addWidget(chips_);
    navigation_ = new IssueNavigationSegment(actions_.goToPreviousIssue, actions_.goToNextIssue, this);
    row->addWidget(navigation_);
    count_ = new QLabel(this);
    count_->setObjectName("subtitleCount");
    count_->setFont(TypeScale::monospacedFont(FramewrightCore::Typography::size9(), QFont::Medium));
    count_->setForegroundRole(QPalette::PlaceholderText);
    count_->setContentsMargins(0, 0, 10, 0);
    row->addWidget(count_);
    // Comes last because it touches every control made above. It gives them faces and visibility
    // from the default state, before a caller sets a real one.
    setState(state_);
}

// Lists both symbols of a button that switches, such as "eye" and "eye.slash", since either may be
// drawn later. The parts add their own lists, and names used twice are reduced to one.
QStringList MainToolbar::symbolNames() {
    QStringList names{"film",
                      "waveform",
                      "eye",
                      "eye.slash",
                      "speaker.wave.2",
                      "speaker.wave.2.fill",
                      "checkmark",
                      "arrow.up.left.and.arrow.down.right",
                      "arrow.down.right.and.arrow.up.left",
                      "pip.enter",
                      "pip.exit",
                      "pencil.and.outline",
                      "text.magnifyingglass",
                      "clock.arrow.circlepath",
                      "folder.badge.gearshape",
                      "camera.on.rectangle",
                      "magnifyingglass",
                      "brain.head.profile",
                      "plus"};
    names += SelectionBadge::symbolNames();
    names += IssueChips::symbolNames();
    names += IssueNavigationSegment::symbolNames();
    names += NormsGroup::symbolNames();
    names.removeDuplicates();
    return names;
}

FaceButton* MainToolbar::addButton(const char* name, const ToolbarActions::Action& action) {
    auto* button = new FaceButton(this);
    button->setObjectName(name);
    button->setAction(action);
    layout()->addWidget(button);
    return button;
}

// Without a fill callback there is nothing to open, so the button stays hidden. The present
// methods leave its visibility alone.
FacePopoverButton* MainToolbar::addPopoverButton(const char* name, const ToolbarPopovers::Fill& fill) {
    auto* button = new FacePopoverButton(fill, this);
    button->setObjectName(name);
    button->setVisible(bool(fill));
    layout()->addWidget(button);
    return button;
}

// The line sits in a holder that carries the padding, so hiding the returned widget removes the
// line and the space around it together.
QWidget* MainToolbar::addDivider(const char* name) {
    auto* holder = new QWidget(this);
    holder->setObjectName(name);
    auto* box = new QHBoxLayout(holder);
    box->setContentsMargins(dividerPadding, 0, dividerPadding, 0);
    auto* line = new QFrame(holder);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(dividerHeight);
    line->setForegroundRole(QPalette::Mid);
    box->addWidget(line);
    layout()->addWidget(holder);
    return holder;
}

// The state is stored before anything is presented, because the present methods read state_ and
// take no arguments.
void MainToolbar::setState(const ToolbarState& state) {
    state_ = state;
    presentMedia();
    presentModes();
    badge_->present(state_.selection, state_.selectionValidation);
    presentNorms();
}

void MainToolbar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitLabels();
}

// Any item may grow (the read-out, the chips' counts), so the fit is checked whenever the row is laid
// out again; it changes the faces only when the answer changes, so it settles at once.
bool MainToolbar::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest) fitLabels();
    return handled;
}

void MainToolbar::fitLabels() {
    // Asks in both modes whether the row would fit with labels. Say it needs 900 with labels and
    // 700 without. At width 850, 900 > 850 hides them; the next check computes 700 + 200 = 900 and
    // keeps them hidden. Without the added 200 it would find room, show the labels again and flip
    // back and forth. At width 900 the labels return, as 900 > 900 is false.
    const bool symbolsOnly = minimumSizeHint().width() + (symbolsOnly_ ? labelsWidth() : 0) > width();
    // Also ends the loop: new faces request a new layout, which leads back here with an unchanged
    // answer.
    if (symbolsOnly == symbolsOnly_) return;
    symbolsOnly_ = symbolsOnly;
    // modeFace() reads symbolsOnly_, so the flag has to be set before this call.
    presentModes();
    // Laid out at once rather than on a later pass, so the row is never drawn with faces it has no room for.
    layout()->activate();
}

// What the shown modes' labels add to their symbols.
int MainToolbar::labelsWidth() const {
    // isHidden() tells whether the button itself was hidden. isVisible() would also be false for
    // each button while the toolbar is not on screen, and the sum would wrongly be 0. A label face
    // 70 wide against a symbol face 24 wide adds 46.
    int extra = 0;
    for (const ModeLabel& mode : modeLabels())
        if (!mode.button->isHidden())
            extra +=
                ToolbarFaces::label(mode.symbol, localized(mode.label), false, palette()).size().width() -
                ToolbarFaces::icon(mode.symbol, false, palette()).size().width();
    return extra;
}

// These symbols and label keys must match the ones presentModes() passes to modeFace(); otherwise
// the width measured here is not the width drawn.
std::vector<MainToolbar::ModeLabel> MainToolbar::modeLabels() const {
    return {{editMode_, "pencil.and.outline", "toolbar.edition"},
            {prompter_, "text.magnifyingglass", "toolbar.prompter"},
            {aiReview_, "brain.head.profile", "toolbar.review"},
            {find_, "magnifyingglass", "toolbar.search"}};
}

// The one place where the row's width decides a face; each button with an optional label gets its
// face here.
ToolbarFace MainToolbar::modeFace(const char* symbol, const char* label, bool active) const {
    if (symbolsOnly_) return ToolbarFaces::icon(symbol, active, palette());
    return ToolbarFaces::label(symbol, localized(label), active, palette());
}

// Buttons whose callback is empty are hidden rather than shown without effect, which lets a caller
// leave out a function by not setting it. This covers the media, hide, cinema and detach buttons.
void MainToolbar::presentMedia() {
    const QPalette& colors = palette();
    const ToolbarState::WindowFlags& window = state_.window;
    media_->setFace(
        ToolbarFaces::media(state_.isAudioOnly, QString::fromStdString(state_.mediaDisplayName), colors));
    describe(media_, localized(state_.isAudioOnly ? "toolbar.audioSource" : "toolbar.openVideo"));
    media_->setVisible(bool(actions_.replaceMainSource));

    hideVideo_->setVisible(!state_.isAudioOnly && actions_.toggleVideoHidden);
    // The active look belongs to the visible video: "eye" is drawn active, "eye.slash" inactive,
    // while the hover text names what a click will do.
    hideVideo_->setFace(
        ToolbarFaces::icon(window.videoHidden ? "eye.slash" : "eye", !window.videoHidden, colors));
    describe(hideVideo_, localized(window.videoHidden ? "toolbar.showVideo" : "toolbar.hideVideo"));

    audio_->setFace(ToolbarFaces::audioSource(state_.audio.externalActive, colors));
    describe(audio_, audioHover(state_.audio));
    audioMenu_->setModel(state_.audio);

    // Stricter than the hide button: it needs a loaded video, and it disappears while the video is
    // detached.
    cinema_->setVisible(state_.hasVideo && !window.isDetached && actions_.toggleCinemaMode);
    cinema_->setFace(ToolbarFaces::icon(window.videoFocused ? "arrow.down.right.and.arrow.up.left"
                                                            : "arrow.up.left.and.arrow.down.right",
                                        window.videoFocused, colors));
    describe(cinema_, localized(window.videoFocused ? "toolbar.exitCinemaMode" : "toolbar.cinemaMode"));

    projectFiles_->setFace(ToolbarFaces::projectFiles(state_.hasExternalMedia, colors));
    describe(projectFiles_, localized("toolbar.projectFiles"));

    detach_->setVisible(!state_.isAudioOnly && actions_.toggleDetachedVideo);
    // Without a video the button stays in its place but is disabled, so it does not appear and
    // vanish as hasVideo changes.
    detach_->setEnabled(state_.hasVideo);
    detach_->setFace(
        ToolbarFaces::icon(window.isDetached ? "pip.exit" : "pip.enter", window.isDetached, colors));
    describe(detach_, localized(window.isDetached ? "toolbar.reattachVideo" : "toolbar.detachVideo"));
}

// Called for a new state and also by fitLabels() when the labels come or go. It must therefore
// depend on nothing but the members, and running it twice with the same state must give the same
// result.
void MainToolbar::presentModes() {
    const QPalette& colors = palette();
    editMode_->setFace(modeFace("pencil.and.outline", "toolbar.edition", state_.window.editMode));
    describe(editMode_, localized("toolbar.editMode"));
    prompter_->setFace(modeFace("text.magnifyingglass", "toolbar.prompter", state_.autoFollow));
    describe(prompter_, localized("toolbar.prompterHelp"));
    // Two separate conditions: the setting and the callback decide whether the button is there,
    // the number of entries whether it can be clicked.
    aiReview_->setVisible(state_.window.showAITools && actions_.runAIReview);
    aiReview_->setEnabled(state_.entryCount > 0);
    aiReview_->setFace(modeFace("brain.head.profile", "toolbar.review", state_.window.aiReviewVisible));
    describe(aiReview_, localized("toolbar.aiReview"));

    offset_->setFace(ToolbarFaces::timeOffset(state_.timeOffset, colors));
    describe(offset_, offsetHover(state_.timeOffset));
    // The popover's content got its offset when it was built, so a later change has to be passed
    // on to it here.
    if (offsetPopover_) offsetPopover_->setOffset(state_.timeOffset);

    snapshots_->setFace(ToolbarFaces::snapshots(state_.snapshotCount, colors));
    describe(snapshots_, localized("toolbar.snapshots"));

    find_->setFace(modeFace("magnifyingglass", "toolbar.search", state_.window.findBarVisible));
    describe(find_, localized("toolbar.searchHelp"));
    add_->setFace(ToolbarFaces::addSubtitle(colors));
    describe(add_, localized("toolbar.addSubtitle"));
}

// With no entries this whole group disappears, its divider included. The parts are still presented
// while hidden, so they are up to date when the first entry brings them back.
void MainToolbar::presentNorms() {
    const bool any = state_.entryCount > 0;
    // The casts give the braced list a single element type; with a different pointer type for each
    // item, the loop would not compile.
    for (QWidget* item : {normsDivider_, static_cast<QWidget*>(norms_), static_cast<QWidget*>(chips_),
                          static_cast<QWidget*>(navigation_), static_cast<QWidget*>(count_)})
        item->setVisible(any);
    norms_->present(state_.ataaLock, state_.isFreeBurnMode, state_.profileName);
    chips_->present(state_.issues, state_.issueNavFilter);
    navigation_->present(state_.issueNavFilter, state_.filteredIssueCount);
    count_->setText(localized("%lld st", {std::to_string(state_.entryCount)}));
    count_->setAccessibleName(count_->text());
}

// Runs as the fill callback of the offset button. The content is a child of the popover, which
// therefore deletes it, and it starts from the offset in state_.
void MainToolbar::fillTimeOffsetPopover(QWidget& popover) {
    auto* column = new QVBoxLayout(&popover);
    column->setContentsMargins(0, 0, 0, 0);
    offsetPopover_ =
        new TimeOffsetPopover(state_.timeOffset, {actions_.setTimeOffset, actions_.applyTimeShift}, &popover);
    // Applying the shift closes the popover through its button, the same way as toggle() does.
    connect(offsetPopover_, &TimeOffsetPopover::applied, offset_, &PopoverButton::closePopover);
    column->addWidget(offsetPopover_);
    // Moves the keyboard focus from the button into the content, so that typing reaches it without
    // a click.
    offsetPopover_->setFocus();
}

void MainToolbar::toggleTimeOffsetPopover() {
    toggle(*offset_);
}

void MainToolbar::toggleProjectFilesPopover() {
    toggle(*projectFiles_);
}

// Unlike the toggle, this leaves a popover that is already open as it is, so it can be called
// repeatedly.
void MainToolbar::openProjectFilesPopover() {
    if (!projectFiles_->isPopoverOpen()) projectFiles_->openPopover();
}

void MainToolbar::toggleSnapshotPopover() {
    toggle(*snapshots_);
}

void MainToolbar::refreshProfile() {
    norms_->refreshProfile();
}

} // namespace Shotmark

#include "moc_MainToolbar.cpp"
