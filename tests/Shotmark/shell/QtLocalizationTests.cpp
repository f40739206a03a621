#include "Shotmark/shell/QtLocalization.h"

#include "Shotmark/shell/Localizer.h"

#include <gtest/gtest.h>

using Shotmark::Localizer;
using Shotmark::QtLocalization;

TEST(QtLocalization, FollowsTheLanguageWithEnglishForOthers) {
    const struct {
        const char* locale;
        const char* language;
        const char* newProject;
    } cases[] = {{"fr_FR", "fr", "Nouveau projet"}, {"en_US", "en", "New Project"}, {"de_DE", "en", "New Project"}};
    for (const auto& c : cases) {
        QtLocalization localization{QLocale(c.locale)};
        EXPECT_EQ(localization.language(), c.language) << c.locale;
        EXPECT_EQ(Localizer::text("welcome.newProject"), c.newProject) << c.locale;
    }
    EXPECT_EQ(Localizer::text("welcome.newProject"), "welcome.newProject");
}

TEST(QtLocalization, FillsValuesIntoTranslationsAndUntranslatedKeys) {
    QtLocalization localization{QLocale("fr_FR")};
    EXPECT_EQ(Localizer::format("document.saveChanges ", "Film"), "Enregistrer les modifications de « Film » ?");
    EXPECT_EQ(Localizer::format("(%llds)", 12), "(12 s)");
    EXPECT_EQ(Localizer::format("notification.unknownKey ", 3), "notification.unknownKey 3");
}
