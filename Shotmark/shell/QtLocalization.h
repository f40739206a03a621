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
// every language the program has are its lookup by language. Qt's own translations of that language
// (its dialogs' buttons and labels) are installed with them, when the system has them.
class QtLocalization {
public:
    // Qt's translations are read from qtTranslations, by default where Qt keeps them.
    explicit QtLocalization(const QLocale& locale = QLocale::system(),
                            const QString& qtTranslations = defaultQtTranslations());
    ~QtLocalization();
    QtLocalization(const QtLocalization&) = delete;
    QtLocalization& operator=(const QtLocalization&) = delete;

    // The language whose translations were loaded ("fr", "en"), empty when none could be.
    const QString& language() const { return language_; }

    static QString defaultQtTranslations();

private:
    std::optional<std::string> translateIn(const std::string& language, const std::string& key) const;
    void installQtTranslations(const QString& folder);

    QTranslator qtTranslator_;
    QTranslator translator_;
    std::map<std::string, std::unique_ptr<QTranslator>> languages_;
    QString language_;
};

} // namespace Shotmark
