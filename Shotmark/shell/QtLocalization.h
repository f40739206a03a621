#pragma once

#include <QLocale>
#include <QTranslator>

namespace Shotmark {

// Loads the compiled translations for a locale (English when there are none for its language) and
// makes them the Platform::Localizer's lookup, for the lifetime of this object.
class QtLocalization {
public:
    explicit QtLocalization(const QLocale& locale = QLocale::system());
    ~QtLocalization();
    QtLocalization(const QtLocalization&) = delete;
    QtLocalization& operator=(const QtLocalization&) = delete;

    // The language whose translations were loaded ("fr", "en"), empty when none could be.
    const QString& language() const { return language_; }

private:
    QTranslator translator_;
    QString language_;
};

} // namespace Shotmark
