#include "Shotmark/shell/QtLocalization.h"

#include "Platform/Localizer.h"

#include <QCoreApplication>

namespace Shotmark {

namespace {

constexpr const char* translationsFolder = ":/i18n";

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
}

QtLocalization::~QtLocalization() {
    Platform::Localizer::setLookup({});
    QCoreApplication::removeTranslator(&translator_);
}

} // namespace Shotmark
