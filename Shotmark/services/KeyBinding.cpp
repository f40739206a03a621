/*
 * Translates a stored key code into the character or special key that a menu item can carry, and
 * supplies the names and localized titles of the categories. A binding's menu shortcut is built
 * from its effective key and modifiers, so a user's override takes the place of the default.
 */
#include "Shotmark/services/KeyBinding.h"

#include "Platform/Localizer.h"

#include <array>
#include <map>

namespace Shotmark {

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
    // noKey (0xFFFF) is in neither the character table nor the switch, so an action without a key
    // gets no menu shortcut either.
    if (!key) return std::nullopt;
    return MenuShortcut{*key, modifiers() & ModifierBits::mask};
}

const char* KeyBinding::rawValue(Category category) {
    // The names are indexed by the enum's value, so both must keep the same order: transport is 3
    // and reads values[3]. A new category needs its name here, or the index runs past the array.
    static constexpr std::array<const char*, 7> values = {"file",       "edit",     "view", "transport",
                                                          "navigation", "timeline", "sme"};
    return values[static_cast<std::size_t>(category)];
}

std::string KeyBinding::title(Category category) {
    return Platform::Localizer::text(std::string("category.") + rawValue(category));
}

} // namespace Shotmark
