#include "Shotmark/shell/QtLocalization.h"

#include "Platform/Localizer.h"

#include <QCoreApplication>

#include <array>

namespace Shotmark {

namespace {

constexpr const char* translationsFolder = ":/i18n";
// The languages the program is translated into.
constexpr std::array<const char*, 2> languages{"fr", "en"};

std::optional<std::string> translate(const std::string& key) {
    // qtTrId gives the id back when no translation exists.
    const QString translated = qtTrId(key.c_str());
    if (translated.toStdString() == key) return std::nullopt;
    return translated.toStdString();
}

} // namespace

QtLocalization::QtLocalization(const QLocale& locale) {
    if (translator_.load(locale, "shotmark", "_", translationsFolder) ||
        translator_.load("shotmark_en", translationsFolder)) {
        language_ = translator_.language().section('_', 0, 0);
        QCoreApplication::installTranslator(&translator_);
    }
    Platform::Localizer::setLookup(translate);
    for (const char* language : languages) {
        auto loaded = std::make_unique<QTranslator>();
        if (loaded->load(QStringLiteral("shotmark_%1").arg(QLatin1String(language)), translationsFolder))
            languages_.emplace(language, std::move(loaded));
    }
    Platform::Localizer::setLanguageLookup(
        [this](const std::string& language, const std::string& key) { return translateIn(language, key); });
}

std::optional<std::string> QtLocalization::translateIn(const std::string& language,
                                                       const std::string& key) const {
    const auto found = languages_.find(language);
    if (found == languages_.end()) return std::nullopt;
    // Translations by id carry no context; the id is their source text.
    const QString translated = found->second->translate(nullptr, key.c_str());
    if (translated.isEmpty()) return std::nullopt;
    return translated.toStdString();
}

QtLocalization::~QtLocalization() {
    Platform::Localizer::setLookup({});
    Platform::Localizer::setLanguageLookup({});
    QCoreApplication::removeTranslator(&translator_);
}

} // namespace Shotmark
