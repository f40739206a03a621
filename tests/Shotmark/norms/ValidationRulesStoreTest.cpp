/*
 * Tests how validation rules are loaded from, saved to and reset in a defaults file, and when a
 * change is announced. Each test gets its own temporary folder, and the file is read through a
 * fresh Defaults object, so the checks see what reached the disk and not what a store holds in
 * memory.
 */
#include "Shotmark/norms/ValidationRulesStore.h"

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using namespace Shotmark;

namespace {

struct RulesStoreTest : testing::Test {
    TestSupport::TempDir folder;
    // Must stay below folder, since members are initialised in declaration order and this path is
    // built from it.
    std::filesystem::path file = folder / "defaults.json";

    // Gives JSON null when nothing is stored under the key.
    nlohmann::json storedRecord() {
        Platform::Defaults reread(file);
        return reread.value(ValidationRulesStore::defaultsKey).value_or(nullptr);
    }
    void store(const nlohmann::json& record) {
        Platform::Defaults defaults(file);
        defaults.set(ValidationRulesStore::defaultsKey, record);
    }
    // Converts the ordered form to plain json, whose objects sort their keys, so that comparisons
    // do not depend on field order.
    static nlohmann::json encoded(const ValidationRules& rules) {
        return nlohmann::json(nlohmann::ordered_json(rules));
    }
};

// Has to differ from the defaults, or the fallback and notification tests would prove nothing.
ValidationRules customRules() {
    ValidationRules rules;
    rules.checkCPS = false;
    rules.checkCaSansCedille = false;
    rules.antiPyramidalThreshold = 7;
    rules.unbalancedRatio = 2.5;
    return rules;
}

} // namespace

TEST_F(RulesStoreTest, startsWithTheDefaultsAndWritesNothing) {
    Platform::Defaults defaults(file);
    ValidationRulesStore store(defaults);
    EXPECT_EQ(store.rules(), ValidationRules());
    EXPECT_FALSE(defaults.hasStoredValue(ValidationRulesStore::defaultsKey));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(RulesStoreTest, readsBackWhatWasAssigned) {
    {
        Platform::Defaults defaults(file);
        ValidationRulesStore store(defaults);
        store.setRules(customRules());
    }
    EXPECT_EQ(storedRecord(), encoded(customRules()));
    Platform::Defaults defaults(file);
    // The first store is gone by now, so these rules can come from the file alone.
    EXPECT_EQ(ValidationRulesStore(defaults).rules(), customRules());
}

TEST_F(RulesStoreTest, ignoresAnIncompleteOrMistypedRecordAsAWhole) {
    auto missingKey = encoded(customRules());
    missingKey.erase("checkGap");
    auto fractionalThreshold = encoded(customRules());
    // A plain JSON conversion to an integer would quietly cut 10.5 to 10, so the type has to be
    // checked.
    fractionalThreshold["antiPyramidalThreshold"] = 10.5;
    auto numberForSwitch = encoded(customRules());
    numberForSwitch["checkDuration"] = 1;
    for (const auto& record : {missingKey, fractionalThreshold, numberForSwitch, nlohmann::json("rules")}) {
        store(record);
        Platform::Defaults defaults(file);
        EXPECT_EQ(ValidationRulesStore(defaults).rules(), ValidationRules()) << record.dump();
        // Falling back to the defaults must not overwrite the rejected record.
        EXPECT_EQ(defaults.value(ValidationRulesStore::defaultsKey), record);
    }
}

TEST_F(RulesStoreTest, readsARecordWithAnExtraKey) {
    auto record = encoded(customRules());
    record["checkSomethingNew"] = true;
    store(record);
    Platform::Defaults defaults(file);
    EXPECT_EQ(ValidationRulesStore(defaults).rules(), customRules());
}

TEST_F(RulesStoreTest, notifiesOnlyRealChangesButAlwaysSaves) {
    Platform::Defaults defaults(file);
    ValidationRulesStore store(defaults);
    int notifications = 0;
    auto connection = store.changed().connect([&] { ++notifications; });

    // Equal rules cause no notification, yet the record is written where there was none.
    store.setRules(ValidationRules());
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(storedRecord(), encoded(ValidationRules()));

    store.setRules(customRules());
    EXPECT_EQ(notifications, 1);
    store.setRules(customRules());
    EXPECT_EQ(notifications, 1);

    store.resetToDefaults();
    EXPECT_EQ(notifications, 2);
    store.resetToDefaults();
    EXPECT_EQ(notifications, 2);
    EXPECT_EQ(storedRecord(), encoded(ValidationRules()));
}

TEST_F(RulesStoreTest, keepsTheStoredRecordWhenTheRulesHaveNoJsonForm) {
    Platform::Defaults defaults(file);
    ValidationRulesStore store(defaults);
    store.setRules(customRules());
    auto broken = customRules();
    // JSON has no NaN, so this assignment must leave the earlier record on disk.
    broken.unbalancedRatio = NAN;
    store.setRules(broken);
    EXPECT_EQ(storedRecord(), encoded(customRules()));
}
