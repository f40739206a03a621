#include "Shotmark/services/KeyBinding.h"

#include "Platform/Localizer.h"

#include <array>
#include <map>

namespace Shotmark {

namespace {

const std::map<std::uint16_t, std::string>& keyNames() {
    static const std::map<std::uint16_t, std::string> names = [] {
        std::map<std::uint16_t, std::string> table;
        auto addRun = [&table](std::uint16_t first, std::initializer_list<const char*> run) {
            for (const char* name : run)
                table.emplace(first++, name);
        };
        addRun(0, {"A", "S", "D", "F", "H", "G", "Z", "X", "C", "V"});
        addRun(11, {"B", "Q", "W", "E", "R", "Y", "T"});
        addRun(18, {"1", "2", "3", "4", "6", "5", "=", "9", "7", "-", "8", "0"});
        addRun(30, {"]", "O", "U", "[", "I", "P"});
        addRun(36, {"\u21A9", "L", "J", "'", "K", ";", "\\", ",", "/", "N", "M", "."});
        addRun(48, {"\u21E5", "\u2423", "`", "\u232B"});
        addRun(53, {"\u238B"});
        addRun(96, {"F5", "F6", "F7", "F3", "F8", "F9"});
        addRun(109, {"F10"});
        addRun(111, {"F12"});
        addRun(118, {"F4"});
        addRun(120, {"F2"});
        addRun(122, {"F1"});
        addRun(123, {"\u2190", "\u2192", "\u2193", "\u2191"});
        return table;
    }();
    return names;
}

} // namespace

std::string KeyBinding::keyName(std::uint16_t keyCode) {
    const auto& names = keyNames();
    const auto found = names.find(keyCode);
    return found != names.end() ? found->second : "?" + std::to_string(keyCode);
}

std::string KeyBinding::displayString(std::uint16_t keyCode, std::uint32_t modifiers) {
    std::string text;
    if (modifiers & ModifierBits::control) text += "\u2303";
    if (modifiers & ModifierBits::option) text += "\u2325";
    if (modifiers & ModifierBits::shift) text += "\u21E7";
    if (modifiers & ModifierBits::command) text += "\u2318";
    return text + keyName(keyCode);
}

std::optional<KeyBinding::KeyEquivalent> KeyBinding::keyEquivalent(std::uint16_t keyCode) {
    // Letters and digits by key position; H (4), U (32), return, tab, delete, the brackets and the
    // function keys have none.
    static const std::map<std::uint16_t, char> characters = {
        {0, 'a'},  {1, 's'},  {2, 'd'},  {3, 'f'},  {5, 'g'},  {6, 'z'},  {7, 'x'},  {8, 'c'},  {9, 'v'},
        {11, 'b'}, {12, 'q'}, {13, 'w'}, {14, 'e'}, {15, 'r'}, {16, 'y'}, {17, 't'}, {31, 'o'}, {34, 'i'},
        {35, 'p'}, {37, 'l'}, {38, 'j'}, {40, 'k'}, {45, 'n'}, {46, 'm'}, {18, '1'}, {19, '2'}, {20, '3'},
        {21, '4'}, {22, '6'}, {23, '5'}, {25, '9'}, {26, '7'}, {28, '8'}, {29, '0'}, {43, ','}, {47, '.'}};
    if (const auto found = characters.find(keyCode); found != characters.end())
        return KeyEquivalent{found->second};
    using Special = KeyEquivalent::Special;
    switch (keyCode) {
    case 49:
        return KeyEquivalent{0, Special::space};
    case 53:
        return KeyEquivalent{0, Special::escape};
    case 123:
        return KeyEquivalent{0, Special::leftArrow};
    case 124:
        return KeyEquivalent{0, Special::rightArrow};
    case 125:
        return KeyEquivalent{0, Special::downArrow};
    case 126:
        return KeyEquivalent{0, Special::upArrow};
    default:
        return std::nullopt;
    }
}

std::optional<KeyBinding::MenuShortcut> KeyBinding::menuShortcut() const {
    const auto key = keyEquivalent(keyCode());
    if (!key) return std::nullopt;
    return MenuShortcut{*key, modifiers() & ModifierBits::mask};
}

const char* KeyBinding::rawValue(Category category) {
    static constexpr std::array<const char*, 7> values = {"file",       "edit",     "view", "transport",
                                                          "navigation", "timeline", "sme"};
    return values[static_cast<std::size_t>(category)];
}

std::string KeyBinding::title(Category category) {
    return Platform::Localizer::text(std::string("category.") + rawValue(category));
}

} // namespace Shotmark
