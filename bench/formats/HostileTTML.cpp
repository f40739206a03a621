/*
 * Generates oversized TTML documents for timing a parser. Each generator starts from the shared
 * opening, appends elements until the text reaches its target size, then closes what is still
 * open. The size is checked before each append, so a document ends slightly above the request.
 */
#include "HostileTTML.h"

#include <string_view>

namespace Bench {

namespace {

// Leaves tt open, so each generator must close it. The tts prefix is bound here for all of them.
const std::string opening =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tt xmlns=\"http://www.w3.org/ns/ttml\" "
    "xmlns:tts=\"http://www.w3.org/ns/ttml#styling\">\n";

std::string number(std::size_t value) {
    return std::to_string(value);
}

// Styles until the text reaches `bytes`, the last one italic.
void appendStyleChain(std::string& text, std::size_t bytes) {
    text += "<head><styling>\n";
    // Each style names the next, still undeclared one, and the loop leaves the counter on the last
    // name used. The closing style takes that name, so the chain never dangles: s1, s2 and s3 lead
    // to an italic s4.
    std::size_t style = 1;
    for (; text.size() < bytes; ++style)
        text += "<style xml:id=\"s" + number(style) + "\" style=\"s" + number(style + 1) + "\"/>\n";
    text += "<style xml:id=\"s" + number(style) + "\" tts:fontStyle=\"italic\"/>\n</styling></head>\n";
}

// Paragraphs follow each other without gaps: index 4 shows from 4 s to 5 s.
std::string paragraph(std::size_t index) {
    return "<p begin=\"" + number(index) + "s\" end=\"" + number(index + 1) + "s\" style=\"s1\">Ligne " +
           number(index) + "</p>\n";
}

std::string timedSpan(std::size_t index, std::string_view text) {
    return "<span begin=\"" + number(index) + "s\" end=\"" + number(index + 1) + "s\">" + std::string(text) +
           "</span>";
}

// The end of a document whose body and div are still open.
std::string closing(std::string text) {
    return text + "</div></body></tt>\n";
}

} // namespace

std::string ttmlStyleChain(std::size_t bytes) {
    std::string text = opening;
    appendStyleChain(text, bytes);
    return text + "<body><div>\n" + paragraph(0) + "</div></body></tt>\n";
}

std::string ttmlTimedSpans(std::size_t bytes) {
    std::string text = opening + "<body><div>\n<p begin=\"0s\">";
    for (std::size_t span = 0; text.size() < bytes; ++span)
        text += "\n  " + timedSpan(span, "Mot " + number(span));
    return text + "\n</p>\n</div></body></tt>\n";
}

std::string ttmlChainedStylesManyParagraphs(std::size_t bytes) {
    std::string text = opening;
    // The opening counts towards this half, and the paragraphs fill the rest.
    appendStyleChain(text, bytes / 2);
    text += "<body><div>\n";
    for (std::size_t index = 0; text.size() < bytes; ++index)
        text += paragraph(index);
    return text + "</div></body></tt>\n";
}

std::string ttmlPaddedRegionTimes(std::size_t bytes) {
    // Two runs of a quarter each make the padding about half the document, while the times stay 1
    // s and 99999 s.
    const std::string zeros(bytes / 4, '0');
    std::string text = opening + "<head><layout><region xml:id=\"r\" begin=\"" + zeros + "1s\" end=\"" +
                       zeros + "99999s\"/></layout></head>\n<body region=\"r\"><div>\n";
    for (std::size_t index = 0; text.size() < bytes; ++index)
        text += paragraph(index);
    return closing(text);
}

std::string ttmlPrefixedAttributesOnOneElement(std::size_t bytes) {
    std::string text = opening + "<body><div>\n<p begin=\"0s\" end=\"1s\"";
    // Each prefix gets its own namespace, because XML namespaces forbid two attributes with the
    // same local name and namespace on one element. The start tag stays open until the closing
    // call adds its ">".
    for (std::size_t index = 0; text.size() < bytes; ++index)
        text += " xmlns:p" + number(index) + "=\"urn:p" + number(index) + "\" p" + number(index) +
                ":fontStyle=\"italic\"";
    return closing(text + ">Penché</p>\n");
}

std::string ttmlPrefixedAttributesOnBody(std::size_t bytes) {
    std::string text = opening + "<body";
    // The names are numbered because repeating an attribute on one element would make the XML
    // malformed.
    for (std::size_t index = 0; text.size() < bytes / 2; ++index)
        text += " tts:a" + number(index) + "=\"x\"";
    text += "><div>\n";
    for (std::size_t index = 0; text.size() < bytes; ++index)
        text += "<p begin=\"" + number(index) + "s\" end=\"" + number(index + 1) +
                "s\" tts:fontStyle=\"italic\">Ligne</p>\n";
    return closing(text);
}

std::string ttmlLongTextBesideTimedSpans(std::size_t bytes) {
    // A span takes more than one byte, so there are fewer spans than `bytes` and the paragraph
    // outlasts them all.
    std::string text = opening + "<body><div>\n<p begin=\"0s\" end=\"" + number(bytes) + "s\">";
    while (text.size() < bytes / 2)
        text += "toujours ";
    for (std::size_t span = 0; text.size() < bytes; ++span)
        text += timedSpan(span, "mot " + number(span));
    return closing(text + "</p>\n");
}

std::string ttmlLineBreaks(std::size_t bytes) {
    std::string text = opening + "<body><div>\n<p begin=\"0s\" end=\"1s\">";
    // Six bytes a break, so 1 MB holds about 174,700 of them.
    while (text.size() < bytes)
        text += "x<br/>";
    return closing(text + "</p>\n");
}

} // namespace Bench
