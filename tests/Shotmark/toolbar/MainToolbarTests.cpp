/*
 * Checks what the main toolbar shows for a given window and project, and what its controls do when
 * clicked. The tests change the project, the window state or the flags of the harness, call
 * refresh() to bring the toolbar up to date, and then read faces, hovers and visibility by object
 * name. A click acts on the project, the state or a counted window action, and its effect on the
 * toolbar is seen after the next refresh(). Expected hovers are mostly a localization key followed
 * by its arguments, as in "toolbar.filterTiming 2".
 */
#include "tests/Shotmark/toolbar/ToolbarHarness.h"
#include "tests/support/TextRows.h"

#include "Shotmark/list/LineBreakMarks.h"
#include "Shotmark/look/ColorPalette.h"
#include "Shotmark/look/SymbolRegistry.h"
#include "Shotmark/look/TypeScale.h"
#include "Shotmark/toolbar/AudioSourceMenu.h"
#include "Shotmark/toolbar/FaceLabel.h"
#include "Shotmark/toolbar/FacePopoverButton.h"
#include "Shotmark/toolbar/IssueChips.h"
#include "Shotmark/toolbar/NormsGroup.h"
#include "Shotmark/toolbar/SelectionBadge.h"

#include <QLabel>
#include <QMenu>

namespace Shotmark::Testing {
namespace {

class MainToolbarTest : public ToolbarHarness {
protected:
    // 1 too short (timing error), 3 a forbidden character (text warning), 5 both.
    void mixedIssues() {
        // The times are chosen around the shortest allowed duration: 0.2 s is too short, 1 s is
        // not. The other entries have no issues, so steps of the navigation that skip them can be
        // told apart.
        setEntries({subtitle(0, 1), subtitle(3, 3.2), subtitle(5, 6), subtitle(8, 10, {"Texte [x]"}),
                    subtitle(11, 12), subtitle(14, 14.2, {"Texte [y]"}), subtitle(16, 17)});
        validation.revalidateAll();
    }
    // Returns the names in the order of this list, not in their order on screen, so callers that
    // compare whole sets sort first.
    std::vector<std::string> shownItems() const {
        std::vector<std::string> names;
        for (const char* name :
             {"mediaButton", "hideVideoButton", "audioSourceButton", "cinemaModeButton", "detachVideoButton",
              "editModeButton", "prompterButton", "timeOffsetButton", "selectionBadge", "findButton",
              "addSubtitleButton", "normsCapsule", "issueChips", "issueNavigation", "subtitleCount"})
            if (shown(name)) names.emplace_back(name);
        return names;
    }
};

TEST_F(MainToolbarTest, EverySymbolOfTheToolbarExists) {
    // missing() returns the names without a symbol, so a failure prints exactly those to add or
    // correct.
    EXPECT_TRUE(SymbolRegistry::missing(MainToolbar::symbolNames()).isEmpty())
        << SymbolRegistry::missing(MainToolbar::symbolNames()).join(", ").toStdString();
}

TEST_F(MainToolbarTest, ItemsFollowTheWindowState) {
    using Items = std::vector<std::string>;
    // These seven show in each row of the table below; a row adds what its own state brings in.
    const Items always{"mediaButton",      "audioSourceButton", "editModeButton",   "prompterButton",
                       "timeOffsetButton", "findButton",        "addSubtitleButton"};
    // The norms items come in together once there are subtitles, and they stay when the norms are
    // switched off, since the switch back on is among them.
    const Items norms{"normsCapsule", "issueChips", "issueNavigation", "subtitleCount"};
    // Takes its first list by value, so the shared lists stay as they are, and sorts the result
    // because the visible names are sorted before they are compared.
    auto with = [](Items items, const Items& more) {
        items.insert(items.end(), more.begin(), more.end());
        std::sort(items.begin(), items.end());
        return items;
    };
    struct Case {
        const char* name;
        std::function<void()> setUp;
        Items shown;
        bool detachEnabled;
        // The keys are compared as pointers, not as text. That is enough for walking through the
        // pairs, but a lookup by name could miss.
        std::map<const char*, const char*> hovers;
    };
    const Case cases[] = {
        {"no media",
         [] {},
         with(always, {"hideVideoButton", "detachVideoButton"}),
         false,
         {{"mediaButton", "toolbar.openVideo"},
          {"hideVideoButton", "toolbar.hideVideo"},
          {"detachVideoButton", "toolbar.detachVideo"},
          {"audioSourceButton", "toolbar.audioSourceDefault"},
          {"timeOffsetButton", "toolbar.offset"}}},
        {"video",
         [this] { project.setVideoURL(std::filesystem::path("/films/bobine.mov")); },
         with(always, {"hideVideoButton", "cinemaModeButton", "detachVideoButton"}),
         true,
         {{"cinemaModeButton", "toolbar.cinemaMode"},
          {"editModeButton", "toolbar.editMode"},
          {"prompterButton", "toolbar.prompterHelp"},
          {"findButton", "toolbar.searchHelp"},
          {"addSubtitleButton", "toolbar.addSubtitle"}}},
        {"video detached and hidden",
         [this] {
             // A video is there, yet the cinema button goes away because the picture is not in the
             // window. The detach button stays enabled, as it is now the way to bring the video
             // back.
             project.setVideoURL(std::filesystem::path("/films/bobine.mov"));
             flags.isDetached = true;
             flags.videoHidden = true;
         },
         with(always, {"hideVideoButton", "detachVideoButton"}),
         true,
         {{"hideVideoButton", "toolbar.showVideo"}, {"detachVideoButton", "toolbar.reattachVideo"}}},
        {"cinema mode",
         [this] {
             project.setVideoURL(std::filesystem::path("/films/bobine.mov"));
             flags.videoFocused = true;
         },
         with(always, {"hideVideoButton", "cinemaModeButton", "detachVideoButton"}),
         true,
         {{"cinemaModeButton", "toolbar.exitCinemaMode"}}},
        {"audio only",
         [this] { project.setAudioOnlyURL(std::filesystem::path("/films/mix.wav")); },
         with(always, {}),
         false,
         {{"mediaButton", "toolbar.audioSource"}}},
        {"subtitles with issues",
         [this] { mixedIssues(); },
         with(always, with({"hideVideoButton", "detachVideoButton"}, norms)),
         false,
         {{"normsSwitch", "toolbar.normsDisable"}, {"profileButton", "toolbar.ataaProfileOpen"}}},
        {"norms off",
         [this] {
             // The issues are the same as in the row before. What changes is the switch, whose
             // hover now offers to enable the norms.
             mixedIssues();
             state.setAtaaLock(false);
         },
         with(always, with({"hideVideoButton", "detachVideoButton"}, norms)),
         false,
         {{"normsSwitch", "toolbar.normsEnable"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One fixture serves the whole table, so everything a row may have changed is put back
        // first. Without this the audio file or the flags of one row would show in the next. The
        // row's own set-up must come after the reset and before refresh().
        project.setVideoURL(std::nullopt);
        project.setAudioOnlyURL(std::nullopt);
        setEntries({});
        state.setAtaaLock(true);
        flags = {};
        c.setUp();
        refresh();
        Items visible = shownItems();
        std::sort(visible.begin(), visible.end());
        EXPECT_EQ(visible, c.shown);
        // Detaching needs a video: the button is shown but disabled with no media, and it is not
        // shown at all with audio only.
        EXPECT_EQ(item("detachVideoButton")->isEnabled(), c.detachEnabled);
        for (const auto& [name, text] : c.hovers)
            EXPECT_EQ(hover(name), text) << name;
        // Every control a user sees says what it does, and is enabled unless the table says not.
        for (auto* button : toolbar.findChildren<QAbstractButton*>()) {
            // isVisibleTo() asks whether the button would show if the toolbar did, so the result
            // does not depend on the toolbar being on screen.
            if (!button->isVisibleTo(&toolbar)) continue;
            EXPECT_FALSE(button->toolTip().isEmpty()) << button->objectName().toStdString();
            EXPECT_FALSE(button->accessibleName().isEmpty()) << button->objectName().toStdString();
            EXPECT_FALSE(button->objectName().isEmpty());
            // The detach button has its own column in the table, and the previous and next issue
            // buttons rest when there is no issue to go to.
            if (button->objectName() != "detachVideoButton" &&
                !button->objectName().endsWith("IssueButton")) {
                EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
            }
        }
    }
}

TEST_F(MainToolbarTest, FacesShowTheSwitchesOfTheWindow) {
    project.setVideoURL(std::filesystem::path("/films/une bobine très longue.mov"));
    flags.videoHidden = true;
    flags.editMode = true;
    refresh();
    // The face shows the file name without its extension.
    EXPECT_EQ(faceText("mediaButton"), "une bobine très longue");
    EXPECT_EQ(firstSymbol("mediaButton"), "film");
    EXPECT_EQ(firstSymbol("hideVideoButton"), "eye.slash");
    // The video is hidden, but this button tells it by its symbol alone and keeps a clear
    // background, while edit mode does fill its button.
    EXPECT_EQ(item<FaceButton>("hideVideoButton")->face().fill.alpha(), 0);
    EXPECT_GT(item<FaceButton>("editModeButton")->face().fill.alpha(), 0);
    EXPECT_EQ(firstSymbol("cinemaModeButton"), "arrow.up.left.and.arrow.down.right");
    flags.videoFocused = true;
    flags.isDetached = true;
    refresh();
    EXPECT_EQ(firstSymbol("detachVideoButton"), "pip.exit");

    // The video is taken away first, so that the audio file decides the symbol.
    project.setVideoURL(std::nullopt);
    project.setAudioOnlyURL(std::filesystem::path("/films/mix.wav"));
    refresh();
    EXPECT_EQ(firstSymbol("mediaButton"), "waveform");
}

TEST_F(MainToolbarTest, ButtonsReachTheirWindowActions) {
    project.setVideoURL(std::filesystem::path("/films/bobine.mov"));
    refresh();
    for (const char* name :
         {"hideVideoButton", "cinemaModeButton", "detachVideoButton", "editModeButton", "findButton"})
        item<FaceButton>(name)->click();
    // The whole map is compared, so a second call or a call to another action fails as well as a
    // missing one.
    EXPECT_EQ(calls, (std::map<std::string, int>{{"toggleVideoHidden", 1},
                                                 {"toggleCinemaMode", 1},
                                                 {"toggleDetachedVideo", 1},
                                                 {"toggleEditMode", 1},
                                                 {"toggleFindBar", 1}}));
    // This button flips a setting instead of calling a window action, so the old value is read
    // first and the check does not depend on the default.
    const bool follow = settings.flag(WindowSettings::Flag::autoFollow);
    item<FaceButton>("prompterButton")->click();
    EXPECT_NE(settings.flag(WindowSettings::Flag::autoFollow), follow);
    item<FaceButton>("addSubtitleButton")->click();
    EXPECT_EQ(project.entries().size(), 1u);
    EXPECT_EQ(undoName(), "undo.addSubtitle");
}

TEST_F(MainToolbarTest, AWindowThatOffersNoActionShowsNoButtonForIt) {
    // These actions come from the commands alone, without the ones a window adds for hiding,
    // cinema mode and detaching.
    MainToolbar bare(ToolbarActions::forCommands(commands), profiles);
    // With a video in the window the three buttons would normally show, so their absence here
    // comes from the missing actions and not from missing media.
    project.setVideoURL(std::filesystem::path("/films/bobine.mov"));
    bare.setState(ToolbarState::make(commands, {}));
    bare.show();
    for (const char* name : {"hideVideoButton", "cinemaModeButton", "detachVideoButton"})
        EXPECT_FALSE(bare.findChild<QWidget*>(name)->isVisibleTo(&bare)) << name;
    EXPECT_TRUE(bare.findChild<QWidget*>("mediaButton")->isVisibleTo(&bare));
}

TEST_F(MainToolbarTest, AudioMenuHoverTellsWhatPlays) {
    EXPECT_EQ(hover("audioSourceButton"), "toolbar.audioSourceDefault");
    project.setVideoURL(std::filesystem::path("/films/bobine.mov"));
    const AudioSource added = project.addAudioSource("/films/voix off.wav");
    project.setActiveAudioSourceID(added.id);
    refresh();
    EXPECT_EQ(hover("audioSourceButton"), "toolbar.audioSourceName " + added.name);
    EXPECT_EQ(firstSymbol("audioSourceButton"), "speaker.wave.2.fill");
    // An ID that matches no source of the project still counts as a chosen source: the hover falls
    // back to a general name and the symbol stays the same.
    project.setActiveAudioSourceID(Platform::Uuid::random());
    refresh();
    EXPECT_EQ(hover("audioSourceButton"), "toolbar.audioSourceName externe");
    EXPECT_EQ(firstSymbol("audioSourceButton"), "speaker.wave.2.fill");
}

TEST_F(MainToolbarTest, AudioMenuEntriesRunTheAudioCommands) {
    project.setVideoURL(std::filesystem::path("/films/bobine.mov"));
    for (const char* name : {"VF", "VO", "AD"}) {
        FramewrightCore::EmbeddedAudioTrack track;
        // The size before the push gives the IDs 0, 1 and 2, so "VO" is track 1, the index checked
        // below.
        track.id = static_cast<int>(player.tracks.size());
        track.displayName = name;
        player.tracks.push_back(track);
    }
    refresh();
    AudioSourceMenu* menu = toolbar.audioSourceMenu();
    // Looks the action up again at each call, so no pointer is kept across a refresh(). Gives null
    // when no entry has that text.
    auto entry = [menu](const QString& text) -> QAction* {
        for (QAction* action : menu->actions())
            if (action->text() == text) return action;
        return nullptr;
    };
    ASSERT_NE(entry("VO"), nullptr);
    // The icon marks the track in use, which is the first one until another is chosen.
    EXPECT_FALSE(entry("VF")->icon().isNull());
    EXPECT_TRUE(entry("VO")->icon().isNull());
    entry("VO")->trigger();
    EXPECT_EQ(project.selectedEmbeddedTrackIndex(), 1);
    // The choice is already in the project; the marks in the menu move with this call.
    refresh();
    EXPECT_FALSE(entry("VO")->icon().isNull());
    EXPECT_TRUE(entry("VF")->icon().isNull());

    entry("toolbar.importAudio")->trigger();
    EXPECT_EQ(fileChooser.requests.size(), 1u);

    const AudioSource added = project.addAudioSource("/films/mix.wav");
    refresh();
    auto* remove = menu->findChild<QMenu*>("audioSourceRemoveMenu");
    ASSERT_NE(remove, nullptr);
    // Only the added file can be removed: the three embedded tracks are not offered.
    ASSERT_EQ(remove->actions().size(), 1);
    EXPECT_EQ(remove->actions().front()->text().toStdString(), "toolbar.removeSource " + added.name);
    remove->actions().front()->trigger();
    EXPECT_TRUE(project.audioSources().empty());
}

TEST_F(MainToolbarTest, SelectionBadgeTakesItsFormFromTheSelection) {
    std::vector<SubtitleEntry> entries;
    for (int i = 0; i < 10; ++i)
        entries.push_back(subtitle(i * 3.0, i * 3.0 + 2, {"Ligne " + std::to_string(i + 1), "suite"}));
    // Three lines here, where the other entries have two, to show how the summary counts a longer
    // subtitle.
    entries[8].lines = {"un", "deux", "trois"};
    setEntries(entries);
    validation.revalidateAll();
    EXPECT_FALSE(shown("selectionBadge"));

    select({2, 4, 8});
    refresh();
    ASSERT_TRUE(shown("selectionSummary"));
    EXPECT_FALSE(shown("selectionBadgeButton"));
    // Numbers start at 1, so indices 2 to 8 read #3–#9. The count is 12 for each of the first two
    // entries and 2 + 4 for "un" and "deux", 30 in all; the third line "trois" is not in it.
    EXPECT_EQ(toolbar.selectionBadge()->summary()->face().text().toStdString(),
              "3 sélectionnés #3–#9 · " + std::to_string(7 + 5 + 7 + 5 + 2 + 4) + " chars");

    select({4});
    refresh();
    ASSERT_TRUE(shown("selectionBadgeButton"));
    EXPECT_FALSE(shown("selectionSummary"));
    EXPECT_EQ(faceText("selectionBadgeButton"), "#5 Ligne 5 / suite");
    EXPECT_EQ(hover("selectionBadgeButton"), "toolbar.goToSubtitle 5");
    item<FaceButton>("selectionBadgeButton")->click();
    // Entry 4 starts at 4 * 3.0 = 12 s. The click moves the player there and asks the list to
    // scroll to the same entry.
    EXPECT_EQ(player.time, 12.0);
    EXPECT_EQ(state.listScrollRequest()->id, at(4).id);
}

TEST_F(MainToolbarTest, SelectionBadgeShowsEachLineOnItsOneRowWithTheCardsMarks) {
    // Between them the two lines hold four kinds of line break, each of which could start a new
    // row if it were drawn as it is.
    const std::string first = "UN\r\nDEUX\u2028TROIS";
    const std::string second = "QUATRE\rCINQ\u2029SIX";
    setEntries({subtitle(0, 2, {first, second})});
    // With the norms off no issue symbol or count can join the face, which leaves the number and
    // the two lines: three parts.
    state.setAtaaLock(false);
    select({0});
    refresh();
    auto* badge = item<FaceButton>("selectionBadgeButton");
    ASSERT_TRUE(shown("selectionBadgeButton"));
    const ToolbarFace& face = badge->face();
    ASSERT_EQ(face.parts.size(), 3u);
    EXPECT_EQ(face.parts[1].content, LineBreakMarks::shown(QString::fromStdString(first)));
    EXPECT_EQ(face.parts[2].content, "/ " + LineBreakMarks::shown(QString::fromStdString(second)));

    // At its preferred size the badge has room for its face, so the picture is not affected by a
    // narrower layout.
    badge->resize(badge->sizeHint());
    QImage picture(badge->size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels. On white, dark pixels can be counted as text, and a
    // break that got through would make a second row.
    picture.fill(Qt::white);
    badge->render(&picture);
    EXPECT_EQ(TestSupport::textRows(picture, [](QRgb pixel) { return qGray(pixel) < 100; }), 1);
}

// Reads the text as drawn, with any ellipsis, where content would give the full text.
QStringList shownTexts(const ToolbarFace& face) {
    QStringList texts;
    for (const FacePart& part : face.parts)
        texts << part.shownText();
    return texts;
}

// Short of room, a face gives up the room of its cut texts, the last first, down to an ellipsis;
// the texts that are not cut stay whole.
TEST(ToolbarFaceTest, ANarrowFaceCutsItsCutTextsLastFirstDownToTheirEllipses) {
    const QFont font = TypeScale::font(12);
    FacePart line1 = FacePart::text("Nous partirons demain matin", font, Qt::black);
    FacePart line2 = FacePart::text("/ avant la marée haute", font, Qt::black);
    // A maximum width is what makes a text one that may be cut. The "#12" has none, so it stays
    // whole however narrow the face gets.
    line1.maxWidth = 220;
    line2.maxWidth = 160;
    const ToolbarFace face{.parts = {FacePart::text("#12", font, Qt::black), line1, line2},
                           .spacing = 6,
                           .padding = QMargins(10, 4, 10, 4)};
    const int whole = face.size().width();
    EXPECT_EQ(shownTexts(face.fittedTo(whole)), shownTexts(face));

    // The missing 30 come out of the last text alone, so the first two parts must read as before.
    const ToolbarFace narrower = face.fittedTo(whole - 30);
    EXPECT_LE(narrower.size().width(), whole - 30);
    EXPECT_EQ(shownTexts(narrower).mid(0, 2), shownTexts(face).mid(0, 2));
    EXPECT_TRUE(shownTexts(narrower)[2].endsWith("…")) << shownTexts(narrower)[2].toStdString();

    // No face fits in 0, so this gives the narrowest form there is: both cut texts are down to
    // their ellipses and the number is untouched.
    const QStringList least = shownTexts(face.fittedTo(0));
    EXPECT_EQ(least, (QStringList{"#12", "…", "…"}));
}

TEST_F(MainToolbarTest, SingleSubtitleShowsItsTopIssueUnlessTheNormsAreOff) {
    // The second entry is both too short and has a forbidden character, which gives it the two or
    // more issues needed for a count.
    setEntries({subtitle(0, 1), subtitle(3, 3.2, {"Texte [x]", "fin"})});
    validation.revalidateAll();
    select({1});
    refresh();
    const ToolbarFace& face = item<FaceButton>("selectionBadgeButton")->face();
    EXPECT_EQ(face.parts[1].content, "xmark.circle.fill");
    const auto issues = validation.validations().at(at(1).id).issues();
    ASSERT_GE(issues.size(), 2u);
    // The top issue is shown by its symbol, so the count covers the others: two issues read "+1".
    EXPECT_EQ(face.parts.back().content.toStdString(), "+" + std::to_string(issues.size() - 1));
    EXPECT_EQ(face.border.rgb(), ColorPalette::red().rgb());

    // The issues are still in the validation. Turning the norms off takes the symbol, the count
    // and the red border off the badge.
    state.setAtaaLock(false);
    refresh();
    EXPECT_EQ(faceText("selectionBadgeButton"), "#2 Texte [x] / fin");
    EXPECT_NE(item<FaceButton>("selectionBadgeButton")->face().border.rgb(), ColorPalette::red().rgb());
}

TEST_F(MainToolbarTest, IssueChipsCountByLevelAndNarrowTheNavigation) {
    mixedIssues();
    refresh();
    IssueChips* chips = toolbar.issueChips();
    // Entry 5 has both kinds of issue and counts as an error, not as a warning, so 3 is the only
    // warning and 1 and 5 are the errors. The text chip counts 3 and 5 whatever their level, so
    // the chips add up to more than the three entries.
    EXPECT_EQ(chips->warnings()->face().text(), "1");
    EXPECT_EQ(chips->errors()->face().text(), "2");
    EXPECT_EQ(chips->text()->face().text(), "T 2");
    EXPECT_EQ(chips->text()->face().parts.front().color.rgb(), ColorPalette::violet().rgb());
    EXPECT_EQ(hover("errorChip"), "toolbar.filterTiming 2");
    EXPECT_EQ(hover("textChip"), "toolbar.filterText 2");
    EXPECT_FALSE(shown("allClearChip"));
    EXPECT_EQ(hover("nextIssueButton"), "toolbar.nextIssueFilter tous");

    chips->errors()->click();
    EXPECT_EQ(state.issueNavFilter(), IssueNavFilter::errors);
    // The filter is already set in the state; the filled chip and the new hover of the chevrons
    // come with this call.
    refresh();
    EXPECT_GT(chips->errors()->face().fill.alpha(), 0);
    EXPECT_EQ(hover("previousIssueButton"), "toolbar.prevIssueFilter erreurs");
    item<FaceButton>("nextIssueButton")->click();
    EXPECT_EQ(context.selectedIndices(), std::vector<std::size_t>{1});
    // Goes from 1 straight to 5, because entry 3 has a warning and the filter lets errors through.
    item<FaceButton>("nextIssueButton")->click();
    EXPECT_EQ(context.selectedIndices(), std::vector<std::size_t>{5});

    // Another chip switches straight to its filter; the chosen one goes back to all.
    chips->warnings()->click();
    EXPECT_EQ(state.issueNavFilter(), IssueNavFilter::warnings);
    refresh();
    chips->warnings()->click();
    EXPECT_EQ(state.issueNavFilter(), IssueNavFilter::all);
}

TEST_F(MainToolbarTest, WithoutIssuesOnlyTheGreenChipShowsAndTheChevronsRest) {
    setEntries({subtitle(0, 1), subtitle(5, 6)});
    validation.revalidateAll();
    // A filter is left on to show that the green chip and the resting chevrons do not depend on
    // having all issues selected.
    state.setIssueNavFilter(IssueNavFilter::errors);
    refresh();
    EXPECT_TRUE(shown("allClearChip"));
    for (const char* chip : {"warningChip", "errorChip", "textChip"})
        EXPECT_FALSE(shown(chip)) << chip;
    EXPECT_FALSE(item("previousIssueButton")->isEnabled());
    EXPECT_FALSE(item("nextIssueButton")->isEnabled());
    EXPECT_EQ(item<QLabel>("subtitleCount")->text(), "2 st");
}

TEST_F(MainToolbarTest, FreeBurnRestsTheNormsCapsuleButNotTheIssues) {
    mixedIssues();
    state.setIssueNavFilter(IssueNavFilter::all);
    project.setIsFreeBurnMode(true);
    refresh();
    NormsGroup* normsCapsule = toolbar.normsGroup();
    EXPECT_FALSE(normsCapsule->isEnabled());
    // The reason stands on the capsule as a whole. The shield has no hover of its own, so Qt
    // passes the request up and the capsule's text appears over it too.
    EXPECT_EQ(normsCapsule->toolTip(), "toolbar.normsDisabledFreeBurn");
    EXPECT_TRUE(normsCapsule->shield()->toolTip().isEmpty());
    EXPECT_EQ(normsCapsule->profileButton()->face().text(),
              QString::fromStdString(project.ataaProfile().name) + " OFF");
    // Free burn concerns the norms capsule; moving from issue to issue goes on working.
    EXPECT_TRUE(item("issueNavigation")->isEnabled());

    project.setIsFreeBurnMode(false);
    refresh();
    EXPECT_TRUE(normsCapsule->isEnabled());
    EXPECT_TRUE(normsCapsule->toolTip().isEmpty());
    normsCapsule->shield()->click();
    EXPECT_TRUE(state.ataaLock());
    // The lock is already on, but the hover still offers to enable the norms, since the toolbar
    // shows the state it was last given. After refresh() it offers to disable them.
    EXPECT_EQ(hover("normsSwitch"), "toolbar.normsEnable");
    refresh();
    EXPECT_EQ(firstSymbol("normsSwitch"), "checkmark.shield");
    EXPECT_EQ(hover("normsSwitch"), "toolbar.normsDisable");
}

} // namespace
} // namespace Shotmark::Testing
