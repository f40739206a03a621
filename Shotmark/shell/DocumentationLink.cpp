/*
 * Joins the site and one of two page paths; the match is exact, so "fr_CA" gets the English page.
 */
#include "Shotmark/shell/DocumentationLink.h"

namespace Shotmark {

std::string documentationAddress(const std::string& languageCode) {
    static constexpr const char* site = "https://www.orvane.com";
    return std::string(site) +
           (languageCode == "fr" ? "/shotmark/docs/fr/bienvenue" : "/shotmark/docs/welcome");
}

} // namespace Shotmark
