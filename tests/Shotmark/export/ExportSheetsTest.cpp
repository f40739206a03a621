/*
 * Drives the export's two sheets as a user would, by clicks and keys, and checks what each hands
 * back through its callbacks. The progress sheet takes its state from a callback and redraws on
 * refresh(), so a test changes the rig's state, refreshes, then looks at the face, the texts and
 * the counted calls. The configuration sheet writes watermark edits to a WatermarkStore over a
 * defaults file in a temporary folder, while the preset and scope come back only through its
 * continue callback. Some tests also save pictures of the sheets in the test output folder, for
 * people to look at.
 */
#include "Shotmark/export/BurnInExportConfigSheet.h"
#include "Shotmark/export/ExportPreset.h"
#include "Shotmark/export/ExportProgressSheet.h"
#include "Shotmark/export/WatermarkStore.h"
#include "Shotmark/shell/QtLocalization.h"

#include "Platform/Defaults.h"
#include "Platform/Localizer.h"

#include "tests/support/TempDir.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

// Renders the widget offscreen with grab(), so nothing that overlaps it on the screen gets into
// the picture. The ending of `name` picks the image format, and a picture that can't be saved
// fails no test.
void savePicture(QWidget& widget, const char* name) {
    const auto folder = TestSupport::testOutputDir() / "export";
    std::filesystem::create_directories(folder);
    widget.grab().save(QString::fromStdString((folder / name).string()));
}

// Looks at any depth below `parent`, by object name and class together. A control may move to
// another layout without touching the tests, but a new object name or another class fails here
// with the name that was asked for.
template <class Widget> Widget* child(QWidget& parent, const char* name) {
    auto* found = parent.findChild<Widget*>(name);
    EXPECT_TRUE(found) << name;
    return found;
}

using State = ExportProgressSheet::State;
using Face = ExportProgressSheet::Face;

// The sheet's callbacks capture `this`, so a rig must stay where it was made, neither copied nor
// moved. `sheet` stands last because members are built in order: the state and counters exist
// before the sheet can ask for them, and outlive it.
struct ProgressRig {
    State state;
    int cancels = 0;
    int dones = 0;
    ExportProgressSheet sheet{{[this] { return state; }, [this] { ++cancels; }, [this] { ++dones; }}};
};

} // namespace

TEST(ExportProgressSheetTest, TheStateChoosesTheFaceAndThePercentDropsItsFraction) {
    struct Case {
        State state;
        Face face;
    };
    // Each state is progress, whether the export still runs, and its error. The second and third
    // rows settle the order of the rules: the error is looked at before the running flag, and
    // progress chooses no face, since 1.0 and 0.0 both count as completed once nothing runs.
    const Case cases[] = {
        {{0.4, true, std::nullopt}, Face::running},
        {{0.4, true, "disk full"}, Face::failed}, // an error wins while still exporting
        {{1.0, false, std::nullopt}, Face::completed},
        {{0.0, false, std::nullopt}, Face::completed}, // made but never started
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExportProgressSheet::faceOf(c.state), c.face) << c.state.progress;

    // The lookup is shared by the whole process, so it is emptied here rather than left as an
    // earlier test set it. Without a translation the percent sign follows the number with no
    // space.
    Platform::Localizer::setLookup({});
    // The fraction is cut, not rounded, so 100% can't show before the end: 0.999 gives 99.9 and
    // then 99. 0.57 gives 56 because 0.57 * 100 is 56.99999999999999 in a double. A negative
    // progress and NaN both show 0%.
    const std::pair<double, const char*> percents[] = {
        {0.999, "99%"}, {1.0, "100%"}, {0.0, "0%"}, {0.57, "56%"}, {-1, "0%"}, {NAN, "0%"}};
    for (const auto& [progress, text] : percents)
        EXPECT_EQ(ExportProgressSheet::percentText(progress).toStdString(), text) << progress;
}

// Keys go where a user's keys go: to the widget with the focus in the active sheet.
TEST(ExportProgressSheetTest, EscapeCancelsAsItsButtonDoesAndReturnClosesOnlyAnEndedExport) {
    // Must live as long as the sheet is checked: the French format puts a narrow no-break space
    // before the percent sign, which the label's expected text holds.
    const QtLocalization french{QLocale("fr_FR")};
    ProgressRig rig;
    rig.state = {0.999, true, std::nullopt};
    rig.sheet.refresh();
    rig.sheet.show();
    rig.sheet.activateWindow();
    // Qt names a focus widget only while one of the application's windows is active, so the keys
    // below would have no target before this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.sheet));
    // Asks for the focus at each key, since a refresh to another face may move it. The ASSERT
    // leaves only the lambda, not the test.
    const auto typed = [](Qt::Key key) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        QTest::keyClick(focused, key);
    };
    EXPECT_EQ(child<QLabel>(rig.sheet, "exportPercent")->text(), QString::fromUtf8("99\u202f%"));
    // The bar counts in thousandths, so it moves between two whole percents: 0.999 is 999 here and
    // 99 in the label.
    EXPECT_EQ(child<QProgressBar>(rig.sheet, "exportProgressBar")->value(), 999);
    savePicture(rig.sheet, "progress-sheet-running.png");
    typed(Qt::Key_Return);
    EXPECT_EQ(rig.cancels + rig.dones, 0) << "Return stops no running export";
    typed(Qt::Key_Escape);
    EXPECT_EQ(rig.cancels, 1);
    // The same button cancels while the export runs, which makes this the second cancel after
    // Escape.
    child<QPushButton>(rig.sheet, "exportButton")->click();
    EXPECT_EQ(rig.cancels, 2);

    // Still marked as exporting, so this also checks on the sheet itself that an error wins over
    // the running flag.
    rig.state = {0.5, true, "Échec de l’écriture du film : No space left on device"};
    rig.sheet.refresh();
    EXPECT_EQ(rig.sheet.face(), Face::failed);
    EXPECT_FALSE(child<QProgressBar>(rig.sheet, "exportProgressBar")->isVisible());
    EXPECT_EQ(child<QLabel>(rig.sheet, "exportError")->text().toStdString(), *rig.state.error);
    savePicture(rig.sheet, "progress-sheet-failed.png");
    typed(Qt::Key_Return);
    EXPECT_EQ(rig.dones, 1);

    rig.state = {1.0, false, std::nullopt};
    rig.sheet.refresh();
    EXPECT_EQ(rig.sheet.face(), Face::completed);
    savePicture(rig.sheet, "progress-sheet-completed.png");
    // On an ended export both keys mean done: one call from the failed face and two from here make
    // 3, while the cancels stay at the 2 of the running export.
    typed(Qt::Key_Return);
    typed(Qt::Key_Escape);
    EXPECT_EQ(rig.dones, 3);
    EXPECT_EQ(rig.cancels, 2);
}

// Members are built in this order and destroyed in reverse: the defaults file needs the folder,
// and the store needs the defaults. The sheets' callbacks write to the fixture, so each sheet must
// go before it does.
class BurnInConfigSheetTest : public ::testing::Test {
protected:
    TestSupport::TempDir folder;
    Platform::Defaults defaults{folder / "defaults.json"};
    std::optional<WatermarkStore> store;
    int cancels = 0;
    struct Continued {
        ExportPreset preset;
        bool useLoop;
        WatermarkSettings watermark;
    };
    // Empty until a sheet continues, which lets a test tell "not continued" from a continue with
    // default values.
    std::optional<Continued> continued;

    BurnInConfigSheetTest() { Platform::Localizer::setLookup({}); }

    std::unique_ptr<BurnInExportConfigSheet> sheet(bool hasLoop) {
        // Made with the first sheet, not with the fixture, and then kept, so a second sheet in the
        // same test finds the edits of the first.
        if (!store) store.emplace(defaults);
        return std::make_unique<BurnInExportConfigSheet>(
            hasLoop, *store,
            BurnInExportConfigSheet::Actions{[this] { ++cancels; },
                                             [this](ExportPreset preset, bool useLoop, WatermarkSettings settings) {
                                                 continued = Continued{preset, useLoop, std::move(settings)};
                                             }});
    }
};

TEST_F(BurnInConfigSheetTest, FormatsScopeAndKeysHandOnTheChoice) {
    auto shown = sheet(false);
    shown->show();
    auto* presets = child<QComboBox>(*shown, "presetPicker");
    QStringList labels;
    for (int i = 0; i < presets->count(); ++i)
        labels << presets->itemText(i);
    EXPECT_EQ(labels, (QStringList{"H.264 (MP4)", "H.265 / HEVC (MP4)", "ProRes 422 (MOV)", "ProRes 4444 (MOV)"}));
    EXPECT_EQ(presets->currentIndex(), 0);
    EXPECT_FALSE(shown->findChild<QGroupBox*>("scopeSection")) << "no usable loop: no scope row";
    // With the empty lookup set by the fixture, a text shows as its key.
    EXPECT_EQ(child<QGroupBox>(*shown, "watermarkSection")->title(), "watermark.section");
    QTest::keyClick(shown.get(), Qt::Key_Return);
    ASSERT_TRUE(continued);
    EXPECT_EQ(continued->preset, ExportPreset::h264High);
    EXPECT_FALSE(continued->useLoop);
    QTest::keyClick(shown.get(), Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);

    // Without this the checks below could pass on what the first sheet handed on.
    continued.reset();
    auto looped = sheet(true);
    looped->show();
    ASSERT_TRUE(looped->findChild<QGroupBox*>("scopeSection"));
    // Index 3 is the last of the labels checked above, ProRes 4444.
    child<QComboBox>(*looped, "presetPicker")->setCurrentIndex(3);
    child<QRadioButton>(*looped, "loopOnlyChoice")->click();
    child<QPushButton>(*looped, "continueButton")->click();
    ASSERT_TRUE(continued);
    EXPECT_EQ(continued->preset, ExportPreset::prores4444);
    EXPECT_TRUE(continued->useLoop);
}

TEST_F(BurnInConfigSheetTest, TheWatermarkControlsEditTheStoreAtOnce) {
    auto first = sheet(true);
    first->show();
    // isVisible() is true only when all the parents show too, so the sheet has to be shown before
    // this means anything.
    auto* details = child<QWidget>(*first, "watermarkText");
    EXPECT_FALSE(details->isVisible()) << "off: only the toggle shows";
    child<QCheckBox>(*first, "watermarkEnabled")->click();
    EXPECT_TRUE(details->isVisible());
    auto* text = child<QPlainTextEdit>(*first, "watermarkText");
    // The typed text replaces whatever text the sheet started with, instead of joining it.
    text->selectAll();
    QTest::keyClicks(text, "RELECTURE {date}");
    QTest::keyClick(text, Qt::Key_Return); // a new line in the editor, not a continue
    EXPECT_FALSE(continued);
    child<QComboBox>(*first, "watermarkPosition")->setCurrentIndex(4);
    // Qt emits activated() only for a user's choice, never for setCurrentIndex(), so the test
    // sends the signal that a click in the list would.
    Q_EMIT child<QComboBox>(*first, "watermarkPosition")->activated(4);
    child<QToolButton>(*first, "watermarkAdvancedToggle")->click();
    child<QSlider>(*first, "watermarkFontSize")->setValue(40);
    first->chooseColor(QColor::fromRgbF(1.0f, 0.5f, 0.0f, 0.3f));
    QTest::keyClick(first.get(), Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);

    // Cancelling undoes nothing: the user defaults hold the watermark, and a later store reads it.
    const WatermarkStore reread(defaults);
    EXPECT_TRUE(reread.settings().enabled);
    // The line break at the end is the Return typed in the editor.
    EXPECT_EQ(reread.settings().text, "RELECTURE {date}\n");
    EXPECT_EQ(reread.settings().position, WatermarkPosition::center);
    EXPECT_EQ(reread.settings().fontSize, 40);
    EXPECT_EQ(reread.settings().colorHex, "#FF8000") << "0.5 × 255 rounds up; the alpha is dropped";

    auto next = sheet(false);
    next->show();
    EXPECT_TRUE(child<QCheckBox>(*next, "watermarkEnabled")->isChecked());
    EXPECT_EQ(child<QPlainTextEdit>(*next, "watermarkText")->toPlainText(), "RELECTURE {date}\n");
    EXPECT_EQ(child<QLabel>(*next, "watermarkFontSizeValue")->text(), "40 pt");
}

namespace {

// Every control of the sheet gets at least the height it asks for, and the footer stays below the
// last of them, whether the advanced watermark group is open or closed.
void expectNothingSqueezed(QWidget& sheet, const char* lastShown) {
    for (auto* control : sheet.findChildren<QWidget*>()) {
        // A hidden control has no height to defend, and a widget without a minimum hint reports a
        // height of -1.
        if (!control->isVisible() || control->minimumSizeHint().height() <= 0) continue;
        // A control of a fixed height (the watermark text) keeps it.
        EXPECT_GE(control->height(), std::min(control->minimumSizeHint().height(), control->maximumHeight()))
            << control->objectName().toStdString();
    }
    // The two controls may have different parents, so both edges are mapped to the sheet before
    // they are compared. The point at y = height() is already the first row below the control, so
    // equal values mean touching, not overlapping.
    auto* last = child<QWidget>(sheet, lastShown);
    const int lastBottom = last->mapTo(&sheet, QPoint(0, last->height())).y();
    EXPECT_LE(lastBottom, child<QWidget>(sheet, "continueButton")->mapTo(&sheet, QPoint(0, 0)).y()) << lastShown;
}

} // namespace

TEST_F(BurnInConfigSheetTest, TheSheetGrowsWithTheWatermarkGroupsAndShrinksBack) {
    auto shown = sheet(true);
    shown->show();
    // The height with the watermark off, to which the sheet must come back at the end.
    const int closedHeight = shown->height();
    EXPECT_GE(closedHeight, BurnInExportConfigSheet::minimumHeight);
    EXPECT_EQ(shown->size().width(), BurnInExportConfigSheet::width);

    child<QCheckBox>(*shown, "watermarkEnabled")->click();
    expectNothingSqueezed(*shown, "watermarkAdvancedToggle");
    savePicture(*shown, "burn-in-config-sheet-closed.png");

    child<QToolButton>(*shown, "watermarkAdvancedToggle")->click();
    expectNothingSqueezed(*shown, "watermarkMarginHint");
    savePicture(*shown, "burn-in-config-sheet-open.png");
    const int openHeight = shown->height();

    // Closed from the inside out. No events are run between these clicks and the checks, so the
    // sheet has to take its new height within the click itself.
    child<QToolButton>(*shown, "watermarkAdvancedToggle")->click();
    child<QCheckBox>(*shown, "watermarkEnabled")->click();
    EXPECT_LT(shown->height(), openHeight);
    EXPECT_EQ(shown->height(), closedHeight);
    EXPECT_EQ(shown->size().width(), BurnInExportConfigSheet::width);
}

TEST_F(BurnInConfigSheetTest, StoredValuesShowAsTheyStand) {
    struct Case {
        nlohmann::json payload;
        QColor colour;
        QString opacity;
        QString margin;
    };
    const nlohmann::json base{{"enabled", true}, {"text", "x"},          {"position", "center"},
                              {"opacity", 0.57}, {"fontSize", 28},      {"safeAreaMarginPercent", 2.5}};
    // Copies the base payload, so no case sees the colour of another.
    auto with = [&](const char* colour) {
        nlohmann::json payload = base;
        payload["colorHex"] = colour;
        return payload;
    };
    // The first colour reads as pairs of characters: "+F" is 15, then "FF" and "FF" are 255 each.
    // The short "#0F0" is not widened to green but shown as white. In both, 0.57 loses its
    // fraction as in the progress sheet and shows 56%. The last row's 50% and 0.0 % are the
    // defaults, though its payload holds 0.57 and 2.5.
    const Case cases[] = {
        {with("+FFFFF"), QColor::fromRgbF(15 / 255.0f, 1, 1), "56%", "2.5 %"},
        {with("#0F0"), Qt::white, "56%", "2.5 %"},
        {base, Qt::white, "50%", "0.0 %"}, // no "colorHex": the whole payload gives way to the defaults
    };
    for (const Case& c : cases) {
        defaults.set(WatermarkStore::settingsKey, c.payload);
        // A new store for each payload, made after the write so that it reads it. It replaces the
        // store given to the previous sheet, which has already gone with its own pass of the loop.
        store.emplace(defaults);
        auto shown = sheet(false);
        EXPECT_EQ(BurnInExportConfigSheet::shownColor(store->settings().colorHex), c.colour) << c.payload.dump();
        EXPECT_EQ(child<QLabel>(*shown, "watermarkOpacityValue")->text(), c.opacity);
        EXPECT_EQ(child<QLabel>(*shown, "watermarkMarginValue")->text(), c.margin);
    }
    EXPECT_EQ(BurnInExportConfigSheet::colorHexString(QColor::fromRgbF(1, 0.5f, 0)), "#FF8000");
    // The fraction is cut here too: 28.9 is 28, not 29.
    EXPECT_EQ(BurnInExportConfigSheet::fontSizeText(28.9), "28 pt");
}
