#include "Shotmark/shell/QtLocalization.h"

#include "Platform/Localizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <vector>

using Platform::Localizer;
using Shotmark::QtLocalization;

TEST(QtLocalization, FollowsTheLanguageWithEnglishForOthers) {
    const struct {
        const char* locale;
        const char* language;
        const char* newProject;
    } cases[] = {
        {"fr_FR", "fr", "Nouveau projet"}, {"en_US", "en", "New Project"}, {"de_DE", "en", "New Project"}};
    for (const auto& c : cases) {
        QtLocalization localization{QLocale(c.locale)};
        EXPECT_EQ(localization.language(), c.language) << c.locale;
        EXPECT_EQ(Platform::Localizer::text("welcome.newProject"), c.newProject) << c.locale;
    }
    EXPECT_EQ(Platform::Localizer::text("welcome.newProject"), "welcome.newProject");
}

// A document in a language of its own (the QC report is French) reads its texts in that language
// whatever the user's.
TEST(QtLocalization, TextsInAGivenLanguageWhateverTheUsers) {
    QtLocalization localization{QLocale("en_US")};
    EXPECT_EQ(Localizer::text("qc.lineTooLong"), "Line too long");
    EXPECT_EQ(Localizer::textIn("fr", "qc.lineTooLong"), "Ligne trop longue");
    EXPECT_EQ(Localizer::textIn("fr", "qc.cpsTooFast"), "Vitesse de lecture trop élevée");
    EXPECT_EQ(Localizer::textIn("xx", "qc.lineTooLong"), "qc.lineTooLong");
}

TEST(QtLocalization, FillsValuesIntoTranslationsAndUntranslatedKeys) {
    QtLocalization localization{QLocale("fr_FR")};
    EXPECT_EQ(Platform::Localizer::format("document.saveChanges ", "Film"),
              "Enregistrer les modifications de « Film » ?");
    EXPECT_EQ(Platform::Localizer::format("(%llds)", 12), "(12 s)");
    EXPECT_EQ(Platform::Localizer::format("notification.unknownKey ", 3), "notification.unknownKey 3");
}

// Qt's own dialogs (the file choosers, message boxes) read their buttons and labels from Qt's
// translations.
TEST(QtLocalization, QtsOwnTextsFollowTheInterfaceLanguage) {
    const struct {
        const char* locale;
        const char* cancel;
        const char* lookIn;
    } cases[] = {{"fr_FR", "Annuler", "Voir dans :"}, {"en_US", "Cancel", "Look in:"}};
    for (const auto& c : cases) {
        const QtLocalization localization{QLocale(c.locale)};
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), c.cancel) << c.locale;
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), c.lookIn) << c.locale;
    }
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel") << "removed with the rest";

    // Without Qt's translations the program still speaks the interface language.
    const QtLocalization withoutQts{QLocale("fr_FR"), QStringLiteral("/nonexistent")};
    EXPECT_EQ(withoutQts.language(), "fr");
    EXPECT_EQ(Platform::Localizer::text("welcome.newProject"), "Nouveau projet");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

namespace {

// id -> translation, over every area's translation file of one language in the source tree; an id
// that two files both carry is a failure.
std::map<QString, QString> translationsOf(const char* language) {
    const QDir folder(qEnvironmentVariable("SHOTMARK_SOURCE_DIR") + "/resources/translations");
    const QStringList files = folder.entryList({QStringLiteral("*_%1.ts").arg(language)}, QDir::Files);
    EXPECT_FALSE(files.isEmpty()) << folder.path().toStdString();
    std::map<QString, QString> table;
    for (const QString& name : files) {
        QFile input(folder.filePath(name));
        EXPECT_TRUE(input.open(QIODevice::ReadOnly)) << name.toStdString();
        QXmlStreamReader xml(&input);
        QString id;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QStringLiteral("message")) id = xml.attributes().value("id").toString();
            if (xml.name() == QStringLiteral("translation")) {
                EXPECT_FALSE(table.contains(id)) << id.toStdString() << " again in " << name.toStdString();
                table[id] = xml.readElementText();
            }
        }
        EXPECT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
    }
    return table;
}

qsizetype placeholderCount(const QString& text) {
    static const QRegularExpression placeholder(QStringLiteral("%(\\d+\\$)?(@|lld|ld|d)"));
    return text.count(placeholder);
}

} // namespace

TEST(Translations, FrenchAndEnglishCarryTheSameKeysAndTheirValues) {
    const auto french = translationsOf("fr");
    const auto english = translationsOf("en");
    ASSERT_FALSE(french.empty());
    for (const auto* table : {&french, &english}) {
        for (const auto& [key, text] : *table) {
            EXPECT_FALSE(text.isEmpty()) << key.toStdString();
            // A key ending in a blank carries one value; others as many as they name.
            const qsizetype values = key.endsWith(' ') ? 1 : placeholderCount(key);
            EXPECT_EQ(placeholderCount(text), values) << key.toStdString() << " -> " << text.toStdString();
        }
    }
    std::vector<QString> frenchKeys, englishKeys;
    for (const auto& entry : french)
        frenchKeys.push_back(entry.first);
    for (const auto& entry : english)
        englishKeys.push_back(entry.first);
    EXPECT_EQ(frenchKeys, englishKeys);
}
