/*
 * Underlines misspelt words in a document while switched on. The spelling service supplies the
 * words, and changes of language or state make the document be highlighted again.
 */
#include "Shotmark/list/SpellingHighlighter.h"

#include "Shotmark/list/SpellingService.h"

#include "Platform/Text.h"

namespace Shotmark {

SpellingHighlighter::SpellingHighlighter(QTextDocument* document, SpellingService& spelling)
    : QSyntaxHighlighter(document), spelling_(spelling) {}

void SpellingHighlighter::setLanguage(const std::string& languageTag) {
    if (languageTag == language_) return;
    language_ = languageTag;
    // While off, the language is just stored; setActive(true) highlights with it later.
    if (active_) rehighlight();
}

void SpellingHighlighter::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    // Needed when switching off too: highlightBlock() then sets no format, which clears the old
    // underlines.
    rehighlight();
}

void SpellingHighlighter::highlightBlock(const QString& text) {
    if (!active_ || text.isEmpty()) return;
    const auto utf8 = text.toStdString();
    QTextCharFormat underline;
    underline.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    underline.setUnderlineColor(Qt::red);
    for (const auto& word : spelling_.misspelledWords(utf8, language_)) {
        // Offsets count user-perceived characters, setFormat() UTF-16 units: after an emoji and a
        // space, "teh" at offset 2 starts at 3.
        const auto start =
            Platform::Text::utf16OffsetOfGrapheme(utf8, static_cast<std::size_t>(word.characterOffset));
        const auto end = Platform::Text::utf16OffsetOfGrapheme(
            utf8, static_cast<std::size_t>(word.characterOffset + word.characterLength));
        setFormat(static_cast<int>(start), static_cast<int>(end - start), underline);
    }
}

} // namespace Shotmark

#include "moc_SpellingHighlighter.cpp"
