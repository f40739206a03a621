/*
 * Checks how a key becomes text: it is looked up, falls back to itself when no translation is
 * found, and then has its placeholders filled with the given values. The lookup is shared by the
 * whole process, so the fixture installs it before a test and clears it afterwards.
 */
#include "Platform/Localizer.h"

#include "Platform/Error.h"

#include <gtest/gtest.h>

#include <map>

using Platform::Localizer;

namespace {

class LocalizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::Localizer::setLookup([this](const std::string& key) -> std::optional<std::string> {
            if (auto found = table.find(key); found != table.end()) return found->second;
            return std::nullopt;
        });
    }
    // The installed function holds a pointer to this fixture and must not outlive it.
    void TearDown() override { Platform::Localizer::setLookup({}); }

    // A key that ends in a blank expects a value after it; its translation may place that value
    // elsewhere with a placeholder.
    std::map<std::string, std::string> table{
        {"notification.subtitlesImported ", "%lld sous-titres importés"},
        {"welcome.newProject", "Nouveau projet"},
        {"%lld/%lld", "%lld sur %lld"},
        {"swap %@ %@", "%2$@ puis %1$@"},
    };
};

TEST_F(LocalizerTest, TranslatesPlainKeys) {
    EXPECT_EQ(Platform::Localizer::text("welcome.newProject"), "Nouveau projet");
    EXPECT_EQ(Platform::Localizer::text("welcome.unknown"), "welcome.unknown");
}

TEST_F(LocalizerTest, FillsTranslationsAndBareKeysAlike) {
    EXPECT_EQ(Platform::Localizer::format("notification.subtitlesImported ", 12), "12 sous-titres importés");
    // This key has no translation and no placeholder, so the value is appended after the key's own
    // blank.
    EXPECT_EQ(Platform::Localizer::format("notification.cutAdded ", "00:00:01:00"),
              "notification.cutAdded 00:00:01:00");
    EXPECT_EQ(Platform::Localizer::format("%lld/%lld", 1, 3), "1 sur 3");
    EXPECT_EQ(Platform::Localizer::format("(%llds)", 42LL), "(42s)");
}

TEST_F(LocalizerTest, PositionalPlaceholdersReorder) {
    EXPECT_EQ(Platform::Localizer::format("swap %@ %@", "a", "b"), "b puis a");
}

TEST_F(LocalizerTest, ErrorsCarryTheirValues) {
    const Platform::Error error{"error.fileTooLarge ", {"big.srt"}, "detail for the log"};
    // The detail does not appear in the text shown to the user.
    EXPECT_EQ(Platform::Localizer::text(error), "error.fileTooLarge big.srt");
}

TEST(LocalizerFill, EdgeCases) {
    struct Case {
        const char* pattern;
        std::vector<std::string> arguments;
        const char* expected;
    };
    // Positions count from 1, so a position of 0 stays as plain text and its value is left over.
    // Leftover values are appended, with a blank added unless the pattern already ends in one. A
    // placeholder without a value becomes empty.
    const Case cases[] = {
        {"100%% done", {}, "100% done"},
        {"a % b", {}, "a % b"},
        {"trailing %", {}, "trailing %"},
        {"%0$@", {"x"}, "%0$@ x"},
        {"no placeholder", {"v"}, "no placeholder v"},
        {"ends in blank ", {"v", "w"}, "ends in blank v w"},
        {"%@ and %@", {"one"}, "one and "},
        {"%d items", {"3"}, "3 items"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Platform::Localizer::fill(c.pattern, c.arguments), c.expected) << c.pattern;
}

} // namespace
