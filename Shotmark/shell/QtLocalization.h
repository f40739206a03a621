#pragma once

#include <QLocale>
#include <QTranslator>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Shotmark {

// Loads the compiled translations for a locale (English when there are none for its language) and
// makes them the Platform::Localizer's lookup, for the lifetime of this object. The translations of
// every language the program has are its lookup by language.
class QtLocalization {
public:
    explicit QtLocalization(const QLocale& locale = QLocale::system());
    ~QtLocalization();
    QtLocalization(const QtLocalization&) = delete;
    QtLocalization& operator=(const QtLocalization&) = delete;

    // The language whose translations were loaded ("fr", "en"), empty when none could be.
    const QString& language() const { return language_; }

private:
    std::optional<std::string> translateIn(const std::string& language, const std::string& key) const;

    QTranslator translator_;
    std::map<std::string, std::unique_ptr<QTranslator>> languages_;
    QString language_;
};

} // namespace Shotmark
