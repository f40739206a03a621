/*
 * Loads the program's translations from its resources and serves them to Platform::Localizer in
 * two ways: by key in the interface's language, through Qt's installed translators, and by
 * language and key, through one separate translator per language. The constructor installs and
 * registers everything; the destructor takes it back. The language found for the interface also
 * chooses Qt's own translations.
 */
#include "Shotmark/shell/QtLocalization.h"

#include "Platform/Localizer.h"
#include "Platform/Log.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <array>
#include <utility>

namespace Shotmark {

namespace {

constexpr const char* translationsFolder = ":/i18n";
// The languages the program is translated into.
constexpr std::array<const char*, 2> languages{"fr", "en"};

std::optional<std::string> translate(const std::string& key) {
    // qtTrId gives the id back when no translation exists.
    const QString translated = qtTrId(key.c_str());
    // A translation spelled exactly like its id therefore also counts as missing.
    if (translated.toStdString() == key) return std::nullopt;
    return translated.toStdString();
}

} // namespace

QString QtLocalization::defaultQtTranslations() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

QtLocalization::QtLocalization(const QLocale& locale, const QString& qtTranslations) {
    // A French locale finds shotmark_fr; a locale with no file of its own falls back to
    // shotmark_en.
    if (translator_.load(locale, "shotmark", "_", translationsFolder) ||
        translator_.load("shotmark_en", translationsFolder)) {
        // Keeps the part before the first underscore, "fr" from "fr_FR". It must be set before the
        // next call, which builds a file name from it.
        language_ = translator_.language().section('_', 0, 0);
        installQtTranslations(qtTranslations);
        // Installed last, so looked up first.
        QCoreApplication::installTranslator(&translator_);
    }
    // Registered even if nothing was loaded; each lookup then gives nullopt.
    Platform::Localizer::setLookup(translate);
    for (const char* language : languages) {
        auto loaded = std::make_unique<QTranslator>();
        // A language whose file does not load is left out of the map, and `translateIn` answers
        // nullopt for it.
        if (loaded->load(QStringLiteral("shotmark_%1").arg(QLatin1String(language)), translationsFolder))
            languages_.emplace(language, std::move(loaded));
    }
    Platform::Localizer::setLanguageLookup(
        [this](const std::string& language, const std::string& key) { return translateIn(language, key); });
}

// Qt's dialogs speak the interface's language; without its translations they stay in English, which
// is said once.
void QtLocalization::installQtTranslations(const QString& folder) {
    if (qtTranslator_.load(QStringLiteral("qtbase_") + language_, folder)) {
        QCoreApplication::installTranslator(&qtTranslator_);
        return;
    }
    // Static, so the warning comes once per process, not once per object.
    static bool told = false;
    if (std::exchange(told, true)) return;
    Platform::Log::warning("Localization", "no Qt translations for \"" + language_.toStdString() + "\" in " +
                                               folder.toStdString() + ": Qt's dialogs stay in English");
}

std::optional<std::string> QtLocalization::translateIn(const std::string& language,
                                                       const std::string& key) const {
    const auto found = languages_.find(language);
    if (found == languages_.end()) return std::nullopt;
    // Translations by id carry no context; the id is their source text.
    const QString translated = found->second->translate(nullptr, key.c_str());
    // QTranslator answers with an empty string for an id it does not know.
    if (translated.isEmpty()) return std::nullopt;
    return translated.toStdString();
}

QtLocalization::~QtLocalization() {
    // The language lookup holds `this`, so both lookups are cleared before the members go.
    Platform::Localizer::setLookup({});
    Platform::Localizer::setLanguageLookup({});
    QCoreApplication::removeTranslator(&translator_);
    QCoreApplication::removeTranslator(&qtTranslator_);
}

} // namespace Shotmark
