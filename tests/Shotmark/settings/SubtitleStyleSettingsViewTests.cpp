/*
 * Exercises the subtitle style pane against a real style store, with time under a manual
 * scheduler. Changes run both ways: the controls write to the store, and edits made straight on
 * the store show up in the fixture's pane without a refresh() call. One test builds a second pane
 * with its own font list, and another draws the preview into an image and reads its pixels.
 */
#include "SettingsPaneFixture.h"

#include "Shotmark/document/SubtitleStyleStore.h"
#include "Shotmark/settings/ColorWell.h"
#include "Shotmark/settings/StyleSettings.h"
#include "Shotmark/settings/SubtitleStylePreview.h"
#include "Shotmark/settings/SubtitleStyleSettingsView.h"
#include "Shotmark/settings/SwitchButton.h"
#include "Shotmark/settings/ToggleRow.h"
#include "Shotmark/settings/ValueSliderRow.h"

#include "Platform/Clock.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

using namespace Shotmark;

namespace {

class StylePaneTest : public SettingsTesting::SettingsPaneFixture {
protected:
    SubtitleStyleStore store{defaults};
    Platform::ManualClock clock;
    Platform::ManualScheduler scheduler{clock};
    // Uses the store and the scheduler, so it is declared after them. The given text becomes the
    // first entry of the font list and stands for the system font.
    SubtitleStyleSettingsView pane{store, StyleSettings::fontFamilyList("Police syst\u00e8me"), scheduler};

    ValueSliderRow* slider(const char* key) { return child<ValueSliderRow>(&pane, key); }
    void choose(const char* name, int index) {
        auto* box = child<QComboBox>(&pane, name);
        box->setCurrentIndex(index);
        // setCurrentIndex() alone does not emit activated(), the signal Qt sends for a user's
        // choice.
        Q_EMIT box->activated(index);
    }
};

TEST_F(StylePaneTest, PresetShowsCustomAfterAnyChangeAndKeepsTheName) {
    auto* preset = child<QComboBox>(&pane, "stylePreset");
    choose("stylePreset", preset->findData("Netflix"));
    EXPECT_EQ(store.style().name, "Netflix");
    EXPECT_EQ(preset->currentText(), "Netflix");
    // Moving the size by one step makes the values differ from the preset. The box goes to entry
    // 0, custom, while the style keeps its name.
    slider("style.size")->slider()->setValue(slider("style.size")->slider()->value() + 1);
    EXPECT_EQ(preset->currentIndex(), 0);
    EXPECT_EQ(store.style().name, "Netflix");
}

TEST_F(StylePaneTest, TextControlsWriteTheStyle) {
    // The text drops the fraction and does not round: 42.7 reads "42 pt", not 43.
    store.modifyStyle([](SubtitleStyleProfile& style) { style.fontSize = 42.7; });
    EXPECT_EQ(slider("style.size")->valueText(), "42 pt");
    auto* family = child<QComboBox>(&pane, "fontFamily");
    EXPECT_EQ(family->currentIndex(), 0);
    choose("fontFamily", family->findText("DejaVu Sans"));
    EXPECT_EQ(store.style().fontFamily, "DejaVu Sans");
    // Entry 0 is stored as "system", not as its translated label.
    choose("fontFamily", 0);
    EXPECT_EQ(store.style().fontFamily, "system");

    store.modifyStyle([](SubtitleStyleProfile& style) { style.textColor.opacity = 0.8; });
    choose("whiteLevel", 2); // graphic
    EXPECT_EQ(store.style().textColor, (CodableColor{1, 1, 1, 0.8}));
    // The picked colour is opaque, as fromRgbF() defaults alpha to 1, yet the stored opacity stays
    // at 0.6. QColor has limited precision, so blue is compared with a tolerance.
    child<ColorWell>(&pane, "backgroundColor")->pick(QColor::fromRgbF(0.2f, 0.4f, 0.6f));
    EXPECT_EQ(store.style().backgroundColor.opacity, 0.6);
    EXPECT_NEAR(store.style().backgroundColor.blue, 0.6, 1e-3);
}

// An installed family named like the system entry's text is that family, not the system font.
TEST_F(StylePaneTest, AFamilyNamedLikeTheSystemEntryIsAFamily) {
    // Entries 0 and 2 have the same text, so the test selects by index; a search by text would
    // stop at entry 0.
    SubtitleStyleSettingsView named{
        store, {"Police syst\u00e8me", "DejaVu Sans", "Police syst\u00e8me"}, scheduler};
    auto* family = child<QComboBox>(&named, "fontFamily");
    family->setCurrentIndex(2);
    Q_EMIT family->activated(2);
    EXPECT_EQ(store.style().fontFamily, "Police syst\u00e8me");
    // Selecting again from the stored value must tell the two apart: the family name leads back to
    // entry 2, and "system" to entry 0.
    named.refresh();
    EXPECT_EQ(family->currentIndex(), 2);
    family->setCurrentIndex(0);
    Q_EMIT family->activated(0);
    EXPECT_EQ(store.style().fontFamily, "system");
    named.refresh();
    EXPECT_EQ(family->currentIndex(), 0);
}

TEST_F(StylePaneTest, ConditionalRowsAndLetterboxNoteFollowTheStore) {
    EXPECT_FALSE(shown(slider("style.opacity")));
    click(child<ToggleRow>(&pane, "style.showBackground")->switchButton());
    EXPECT_TRUE(shown(slider("style.opacity")));
    EXPECT_EQ(slider("style.opacity")->valueText(), "60 %");
    EXPECT_FALSE(shown(child(&pane, "style.compensateLetterbox")));
    // The note adds the two bars: 0.12 + 0.12 is 24.0 % of the picture. The switch for
    // compensation appears once a letterbox is known.
    store.setActiveLetterbox(Letterbox{0.12, 0.12});
    EXPECT_TRUE(shown(child(&pane, "style.compensateLetterbox")));
    EXPECT_EQ(child<QLabel>(&pane, "letterboxInfo")->text(),
              "Bandes noires d\u00e9tect\u00e9es\u00a0: 24.0 % de l\u2019image");
    // Compensation was on, so this click turns it off; the note goes although the letterbox is
    // still active.
    click(child<ToggleRow>(&pane, "style.compensateLetterbox")->switchButton());
    EXPECT_FALSE(shown(child(&pane, "letterboxInfo")));
    EXPECT_EQ(slider("style.topMargin")->slider()->minimum(), 0); // positions count steps from the range's 2
}

TEST_F(StylePaneTest, DefaultTemplateLabelReturnsTwoSecondsAfterTheFirstClick) {
    auto* button = child<QPushButton>(&pane, "setAsDefault");
    const QString idle = button->text();
    click(button);
    EXPECT_NE(button->text(), idle);
    EXPECT_TRUE(store.loadDefaultTemplate().has_value());
    // The second click comes at 1.5 s and must not restart the wait. The label is back at 1.5 +
    // 0.5 = 2 s; a restarted wait would end at 3.5 s.
    scheduler.advance(1.5);
    click(button);
    scheduler.advance(0.5);
    EXPECT_EQ(button->text(), idle);
}

TEST_F(StylePaneTest, PreviewDrawsTheOutlineAndBoxAtTheMargin) {
    SubtitleStyleProfile style;
    style.fontSize = 42;
    style.backgroundEnabled = true;
    style.backgroundColor = {1, 0, 0, 1};
    style.verticalMarginPercent = 10;
    SubtitleStylePreview preview;
    preview.setStyle(style);
    preview.resize(600, 126);
    EXPECT_EQ(preview.height(), 126);
    QImage image(preview.size(), QImage::Format_ARGB32_Premultiplied);
    // render() paints into the image without the widget being shown.
    preview.render(&image);
    // The box ends 12.6 points above the bottom edge; below it is the gradient backdrop.
    const int centre = preview.width() / 2;
    // 10 % of 126 is 12.6, so the box ends at about y = 113.4. Row 111 is inside it and must be
    // red, and row 116 is below it and must not be.
    EXPECT_GT(qRed(image.pixel(centre, 126 - 15)), 200);
    EXPECT_LT(qRed(image.pixel(centre, 126 - 10)), 100);
    EXPECT_EQ(SubtitleStylePreview::outlineDirections().size(), 8u);
}

TEST_F(StylePaneTest, Picture) {
    // The letterbox and the background are set so that the rows depending on them appear in the
    // picture.
    store.setActiveLetterbox(Letterbox{0.12, 0.12});
    store.modifyStyle([](SubtitleStyleProfile& style) { style.backgroundEnabled = true; });
    savePicture(&pane, "appearance-pane.png", {650, 1300});
}

} // namespace
