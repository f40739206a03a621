#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Shotmark {

// One rebindable keyboard action. Keys are stored as the platform-neutral virtual key codes of the
// stored form (0 is the key in the position of A on a US keyboard) and modifiers as the four bits of
// ModifierBits; only the Qt boundary (KeyCodeTable) translates them.
struct KeyBinding {
    enum class Category { file, edit, view, transport, navigation, timeline, sme };

    struct ModifierBits {
        static constexpr std::uint32_t shift = 0x20000;
        static constexpr std::uint32_t control = 0x40000;
        static constexpr std::uint32_t option = 0x80000;
        static constexpr std::uint32_t command = 0x100000;
        static constexpr std::uint32_t mask = 0x1E0000;
    };

    // A key that a menu item or button can carry: a character, or one of the special keys.
    struct KeyEquivalent {
        enum class Special { none, space, escape, leftArrow, rightArrow, downArrow, upArrow };
        char character = 0;
        Special special = Special::none;
        bool operator==(const KeyEquivalent&) const = default;
    };

    struct MenuShortcut {
        KeyEquivalent key;
        std::uint32_t modifiers = 0;
        bool operator==(const MenuShortcut&) const = default;
    };

    // The key code of an action the user left without a key; no key press carries it.
    static constexpr std::uint16_t noKey = 0xFFFF;

    std::string id;
    std::string label;
    Category category = Category::transport;
    std::uint16_t defaultKeyCode = 0;
    std::uint32_t defaultModifiers = 0;
    std::optional<std::uint16_t> customKeyCode;
    std::optional<std::uint32_t> customModifiers;

    bool operator==(const KeyBinding&) const = default;

    std::uint16_t keyCode() const { return customKeyCode.value_or(defaultKeyCode); }
    std::uint32_t modifiers() const { return customModifiers.value_or(defaultModifiers); }
    bool isCustomized() const { return customKeyCode.has_value() || customModifiers.has_value(); }
    bool hasKey() const { return keyCode() != noKey; }
    std::optional<MenuShortcut> menuShortcut() const;

    static std::optional<KeyEquivalent> keyEquivalent(std::uint16_t keyCode);

    static const char* rawValue(Category category);
    static std::string title(Category category);
};

} // namespace Shotmark
