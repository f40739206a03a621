/*
 * Hands HTML escaping to the XML escaper, which leaves single quotes alone.
 */
#include "Shotmark/export/HtmlEscaping.h"

#include "Shotmark/formats/XmlEscaping.h"

namespace Shotmark {

std::string escapeHTML(std::string_view text) {
    return XmlEscaping::escapeMarkup(text, XmlEscaping::Quotes::doubleOnly);
}

} // namespace Shotmark
