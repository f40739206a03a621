#include "Shotmark/shell/QtLocalization.h"

#include "Shotmark/norms/languages/ArabicLanguagePack.h"
#include "Shotmark/norms/languages/FrenchLanguagePack.h"
#include "Shotmark/timeline/TimelineDragState.h"
#include "Shotmark/timeline/TimelineLayoutState.h"
#include "Shotmark/timeline/TimelineToolbar.h"

#include "Platform/Localizer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QToolButton>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <vector>

using Platform::Localizer;
using Shotmark::QtLocalization;
using namespace Shotmark;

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
              "Enregistrer les modifications de «\u00a0Film\u00a0»\u00a0?");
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

// In French a space before ";", ":", "?", "!" or "»" and after "«" is a no-break one, so that the
// mark never starts or ends a line apart from its word. Times ("00:00") and placeholders ("%1:")
// have no space before the mark and are left alone.
TEST(Translations, FrenchMarksNeverStandApartFromTheirWords) {
    static const QRegularExpression plainSpace(QStringLiteral(" [;:?!\u00bb]|\u00ab "));
    for (const auto& [key, text] : translationsOf("fr"))
        EXPECT_FALSE(text.contains(plainSpace)) << key.toStdString() << " -> " << text.toStdString();
}

TEST(Translations, FrenchNamesTheAIReviewOneWay) {
    const auto french = translationsOf("fr");
    const QString name = french.at(QStringLiteral("ai.review.title"));
    for (const char* key : {"menu.aiReview", "profile.aiReview"})
        EXPECT_EQ(french.at(QString::fromLatin1(key)), name) << key;
    static const QRegularExpression otherName(QStringLiteral("\\b(relecture|revue)( par)? (l[’']\\s*)?IA\\b"),
                                              QRegularExpression::CaseInsensitiveOption);
    for (const auto& [key, text] : french)
        EXPECT_FALSE(text.contains(otherName)) << key.toStdString() << " -> " << text.toStdString();
}

// A finding about quotation marks asks for the quote that its language's normaliser writes in their
// place, in both interface languages.
TEST(Translations, QuoteFindingsAskForTheQuotesTheNormaliserWrites) {
    const FrenchLanguagePack french;
    const ArabicLanguagePack arabic;
    const struct {
        const char* name;
        const SubtitleLanguagePack& pack;
        std::string text;
        const char* key;
    } cases[] = {{"French", french, "\u00ab Oui \u00bb", "frenchQuotes"},
                 {"Arabic", arabic, "\u00ab\u0646\u0639\u0645\u00bb \u201c\u0644\u0627\u201d", "arabicQuotes"}};
    for (const char* locale : {"fr_FR", "en_US"}) {
        QtLocalization localization{QLocale(QString::fromLatin1(locale))};
        for (const auto& each : cases) {
            const std::string written = each.pack.normalizeTypography(each.text);
            ASSERT_NE(written.find('"'), std::string::npos) << each.name;
            ASSERT_EQ(written.find("\u00ab"), std::string::npos) << each.name;
            const auto issues = each.pack.typographyIssues(each.text, "", each.text, ValidationRules{}, nullptr,
                                                           localizedMessage);
            const auto finding = std::ranges::find(issues, std::optional<std::string>(each.key), &ATAAIssue::key);
            ASSERT_NE(finding, issues.end()) << each.name;
            EXPECT_NE(finding->message.find('"'), std::string::npos)
                << locale << " " << each.name << ": " << finding->message;
        }
    }
}

TEST(Translations, TheTimelinesSnapChipReadsInTheInterfacesLanguage) {
    for (const auto& [locale, label] : {std::pair{"fr_FR", "Magn\u00e9tisme"}, std::pair{"en_US", "Snap"}}) {
        QtLocalization localization{QLocale(QString::fromLatin1(locale))};
        TimelineLayoutState layout;
        TimelineDragState dragState;
        TimelineToolbar toolbar{layout, dragState, {}};
        const auto* chip = toolbar.findChild<QToolButton*>(QStringLiteral("timelineSnapChip"));
        ASSERT_NE(chip, nullptr);
        EXPECT_EQ(chip->text(), QString::fromUtf8(label)) << locale;
    }
}
