#pragma once

#include <QSyntaxHighlighter>

#include <string>

namespace Shotmark {

class SpellingService;

// Underlines the misspelt words of a one-line editor while it is switched on (while the line is
// being edited), in the dictionary of the profile's language.
class SpellingHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    SpellingHighlighter(QTextDocument* document, SpellingService& spelling);

    void setLanguage(const std::string& languageTag);
    void setActive(bool active);
    bool isActive() const { return active_; }

protected:
    void highlightBlock(const QString& text) override;

private:
    SpellingService& spelling_;
    std::string language_ = "fr-FR";
    bool active_ = false;
};

} // namespace Shotmark
