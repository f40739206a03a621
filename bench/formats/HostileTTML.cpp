#include "HostileTTML.h"

namespace Bench {

namespace {

const std::string opening =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tt xmlns=\"http://www.w3.org/ns/ttml\" "
    "xmlns:tts=\"http://www.w3.org/ns/ttml#styling\">\n";

std::string number(std::size_t value) {
    return std::to_string(value);
}

// Styles until the text reaches `bytes`, the last one italic.
void appendStyleChain(std::string& text, std::size_t bytes) {
    text += "<head><styling>\n";
    std::size_t style = 1;
    for (; text.size() < bytes; ++style)
        text += "<style xml:id=\"s" + number(style) + "\" style=\"s" + number(style + 1) + "\"/>\n";
    text += "<style xml:id=\"s" + number(style) + "\" tts:fontStyle=\"italic\"/>\n</styling></head>\n";
}

std::string paragraph(std::size_t index) {
    return "<p begin=\"" + number(index) + "s\" end=\"" + number(index + 1) + "s\" style=\"s1\">Ligne " +
           number(index) + "</p>\n";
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
        text += "\n  <span begin=\"" + number(span) + "s\" end=\"" + number(span + 1) + "s\">Mot " +
                number(span) + "</span>";
    return text + "\n</p>\n</div></body></tt>\n";
}

std::string ttmlChainedStylesManyParagraphs(std::size_t bytes) {
    std::string text = opening;
    appendStyleChain(text, bytes / 2);
    text += "<body><div>\n";
    for (std::size_t index = 0; text.size() < bytes; ++index)
        text += paragraph(index);
    return text + "</div></body></tt>\n";
}

} // namespace Bench
