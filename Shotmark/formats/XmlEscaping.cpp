/*
 * Filters and escapes text byte by byte for XML that is assembled as strings. The `escape`
 * overloads chain the two steps, first dropping what XML cannot carry and then turning markup
 * characters into entities, while `attribute` only joins strings and relies on its value having
 * been escaped before.
 */
#include "Shotmark/formats/XmlEscaping.h"

namespace Shotmark {

namespace {

bool isForbiddenControl(unsigned char byte) {
    return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

// U+FFFE and U+FFFF: EF BF BE and EF BF BF.
bool isNonCharacterAt(std::string_view text, std::size_t index) {
    // The length test comes first, so a sequence cut off at the end of the text is never read
    // past. The mask 0xFE maps both 0xBE and 0xBF to 0xBE, which covers the two characters in one
    // comparison.
    return index + 2 < text.size() && static_cast<unsigned char>(text[index]) == 0xEF &&
           static_cast<unsigned char>(text[index + 1]) == 0xBF &&
           (static_cast<unsigned char>(text[index + 2]) & 0xFE) == 0xBE;
}

} // namespace

std::string XmlEscaping::xmlCharacters(std::string_view text) {
    std::size_t leftOut = 0;
    return xmlCharacters(text, leftOut);
}

// `leftOut` is added to and never reset, so one counter can run over several texts.
std::string XmlEscaping::xmlCharacters(std::string_view text, std::size_t& leftOut) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); ++index) {
        if (isNonCharacterAt(text, index)) {
            // Together with the loop's own increment this passes all three bytes, which count as
            // one character left out.
            index += 2;
            ++leftOut;
        } else if (isForbiddenControl(static_cast<unsigned char>(text[index]))) {
            ++leftOut;
        } else {
            kept += text[index];
        }
    }
    return kept;
}

std::string XmlEscaping::escapeMarkup(std::string_view text, Quotes quotes) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += quotes == Quotes::none ? "\"" : "&quot;";
            break;
        case '\'':
            out += quotes == Quotes::doubleAndSingle ? "&apos;" : "'";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string XmlEscaping::escape(std::string_view text) {
    return escapeMarkup(xmlCharacters(text), Quotes::doubleAndSingle);
}

std::string XmlEscaping::escape(std::string_view text, std::size_t& leftOut) {
    return escapeMarkup(xmlCharacters(text, leftOut), Quotes::doubleAndSingle);
}

std::string XmlEscaping::attribute(std::string_view name, std::string_view value) {
    return " " + std::string(name) + "=\"" + std::string(value) + "\"";
}

} // namespace Shotmark
