/*
 * Changes a subtitle in place for the card's dialogue, position and line-swap controls. The row
 * steppers only compute a new value, which the caller must store.
 */
#include "Shotmark/list/EntryEdits.h"

#include "Platform/Regex.h"

#include <string_view>

namespace Shotmark {

namespace {

constexpr std::string_view dash = "- ";

// Blanks and tabs at both ends; line breaks stay.
std::string trimmedBlanks(const std::string& text) {
    static const Platform::Regex ends("^[\\p{Zs}\\t]+|[\\p{Zs}\\t]+$");
    return ends.replaceAll(text, "");
}

std::string withDialogueDash(const std::string& line) {
    static const Platform::Regex leadingDash("^[\u2014\u2013]\\s*");
    // Trimming comes first so that an indented "- " is recognised and not doubled. "— Oui" becomes
    // "- Oui".
    auto text = trimmedBlanks(line);
    if (text.starts_with(dash)) return text;
    return std::string(dash) + leadingDash.replaceAll(text, "");
}

std::string withoutDialogueDash(const std::string& line) {
    return line.starts_with(dash) ? line.substr(dash.size()) : line;
}

} // namespace

void EntryEdits::toggleDialogue(SubtitleEntry& entry) {
    entry.isDialog = !entry.isDialog;
    if (entry.isDialog) {
        entry.setLine1(withDialogueDash(entry.line1()));
        // An empty second line is skipped, or it would turn into a lone dash.
        if (entry.lines.size() >= 2 && !entry.line2().empty())
            entry.setLine2(withDialogueDash(entry.line2()));
        return;
    }
    entry.setLine1(withoutDialogueDash(entry.line1()));
    entry.setLine2(withoutDialogueDash(entry.line2()));
}

void EntryEdits::toggleTopPosition(SubtitleEntry& entry) {
    // The former row is not remembered: 6 goes to 0, and toggling again gives 1.
    entry.verticalPosition = isTopZone(entry.verticalPosition) ? 0 : 1;
}

std::uint8_t EntryEdits::positionAbove(std::uint8_t position) {
    if (position == 0) return 23;
    // Row 1 stays at 1, so stepping up never reaches 0, the default placement.
    return position >= 2 ? static_cast<std::uint8_t>(position - 1) : position;
}

std::uint8_t EntryEdits::positionBelow(std::uint8_t position) {
    if (position == 0) return 23;
    return position < 23 ? static_cast<std::uint8_t>(position + 1) : position;
}

void EntryEdits::swapLines(SubtitleEntry& entry) {
    const auto first = entry.line1();
    const auto second = entry.line2();
    entry.setLine1(second);
    entry.setLine2(first);
}

} // namespace Shotmark
