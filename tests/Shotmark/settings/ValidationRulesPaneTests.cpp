/*
 * Clicks through the validation rules pane and compares the store's rules with the rows it shows.
 * The store is the shared state: clicks and steps write to it, and rules set on it directly appear
 * in the pane without a refresh call from the test. The reset test also opens a second store on
 * the same defaults to see what was saved.
 */
#include "SettingsPaneFixture.h"

#include "Shotmark/norms/ValidationRulesStore.h"
#include "Shotmark/settings/StepperRow.h"
#include "Shotmark/settings/SwitchButton.h"
#include "Shotmark/settings/ToggleRow.h"
#include "Shotmark/settings/ValidationRulesSettingsView.h"

#include <QLabel>
#include <QPushButton>

using namespace Shotmark;

namespace {

class ValidationRulesPaneTest : public SettingsTesting::SettingsPaneFixture {
protected:
    ValidationRulesStore store{defaults};
    ValidationRulesSettingsView pane{store};

    SwitchButton* toggle(const char* key) { return child<ToggleRow>(&pane, key)->switchButton(); }
};

TEST_F(ValidationRulesPaneTest, TypographySwitchSetsQuotesAndCedillaTogether) {
    ValidationRules rules;
    // With the quotes check off the combined switch reads off. The next click turns both checks
    // on, and the one after turns both off.
    rules.checkFrenchQuotes = false;
    store.setRules(rules);
    EXPECT_FALSE(toggle("rules.typography")->isChecked());
    click(toggle("rules.typography"));
    EXPECT_TRUE(store.rules().checkFrenchQuotes);
    EXPECT_TRUE(store.rules().checkCaSansCedille);
    click(toggle("rules.typography"));
    EXPECT_FALSE(store.rules().checkFrenchQuotes);
    EXPECT_FALSE(store.rules().checkCaSansCedille);
}

TEST_F(ValidationRulesPaneTest, LimitRowsFollowTheirSwitchesAndKeepTheirValues) {
    auto* ratio = child<StepperRow>(&pane, "rules.maxRatio");
    ratio->stepUp();
    ratio->stepUp();
    EXPECT_EQ(store.rules().unbalancedRatio, 4.0);
    // Switching the rule off hides its limit but does not reset it, so 4.0 is there again when the
    // row returns.
    click(toggle("rules.unbalancedLines"));
    EXPECT_FALSE(shown(ratio));
    EXPECT_EQ(store.rules().unbalancedRatio, 4.0);
    click(toggle("rules.unbalancedLines"));
    EXPECT_TRUE(shown(ratio));

    ValidationRules rules = store.rules();
    // Limits set straight on the store are shown and kept as given. The expected label has a
    // no-break space before the colon, so a plain space would fail the comparison.
    rules.unbalancedRatio = 10;
    rules.antiPyramidalThreshold = 30;
    rules.antiPyramidalStrongThreshold = 6;
    store.setRules(rules);
    EXPECT_EQ(ratio->findChild<QLabel*>()->text(), "Rapport maximal\u00a0: 10.0");
    EXPECT_EQ(store.rules().antiPyramidalThreshold, 30);

    click(toggle("rules.antiPyramidal"));
    EXPECT_FALSE(shown(child(&pane, "rules.infoThreshold")));
    EXPECT_FALSE(shown(child(&pane, "rules.strongThreshold")));
}

TEST_F(ValidationRulesPaneTest, ResetAllRestoresTheDefaultsAndSavesThem) {
    // Moves two switches away from their defaults, so that the reset has something to undo.
    click(toggle("rules.cps"));
    click(toggle("rules.antiPyramidal"));
    EXPECT_FALSE(store.rules().checkCPS);
    click(child<QPushButton>(&pane, "resetAll"));
    EXPECT_EQ(store.rules(), ValidationRules{});
    EXPECT_TRUE(toggle("rules.cps")->isChecked());
    EXPECT_TRUE(shown(child(&pane, "rules.strongThreshold")));
    // A new store reads the defaults afresh, which shows that the reset was saved and not just
    // held in memory.
    EXPECT_EQ(ValidationRulesStore{defaults}.rules(), ValidationRules{});
}

TEST_F(ValidationRulesPaneTest, Picture) {
    savePicture(&pane, "validation-rules-pane.png", {650, 1250});
}

} // namespace
