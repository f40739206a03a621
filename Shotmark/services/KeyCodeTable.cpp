/*
 * Translates between stored key codes with their modifier bits and Qt's keys, in both directions.
 * Key events come in through press(), which yields a code and bits that can be compared with
 * bindings; bindings go out as key sequences for menus or as text, whole or in parts, for display.
 * Both directions read the same key table, with a second table that maps shifted characters back
 * to their key, so a key added to the first works both ways.
 */
#include "Shotmark/services/KeyCodeTable.h"

#include "Shotmark/services/FixedShortcuts.h"

#include <QKeyEvent>

#include <map>

namespace Shotmark {

namespace {

using Bits = KeyBinding::ModifierBits;

// Each Qt key appears once, so that the reverse search in keyCode() has a single answer.
const std::map<std::uint16_t, int>& qtKeys() {
    static const std::map<std::uint16_t, int> keys = {
        {0, Qt::Key_A},          {1, Qt::Key_S},          {2, Qt::Key_D},
        {3, Qt::Key_F},          {4, Qt::Key_H},          {5, Qt::Key_G},
        {6, Qt::Key_Z},          {7, Qt::Key_X},          {8, Qt::Key_C},
        {9, Qt::Key_V},          {11, Qt::Key_B},         {12, Qt::Key_Q},
        {13, Qt::Key_W},         {14, Qt::Key_E},         {15, Qt::Key_R},
        {16, Qt::Key_Y},         {17, Qt::Key_T},         {18, Qt::Key_1},
        {19, Qt::Key_2},         {20, Qt::Key_3},         {21, Qt::Key_4},
        {22, Qt::Key_6},         {23, Qt::Key_5},         {24, Qt::Key_Equal},
        {25, Qt::Key_9},         {26, Qt::Key_7},         {27, Qt::Key_Minus},
        {28, Qt::Key_8},         {29, Qt::Key_0},         {30, Qt::Key_BracketRight},
        {31, Qt::Key_O},         {32, Qt::Key_U},         {33, Qt::Key_BracketLeft},
        {34, Qt::Key_I},         {35, Qt::Key_P},         {36, Qt::Key_Return},
        {37, Qt::Key_L},         {38, Qt::Key_J},         {39, Qt::Key_Apostrophe},
        {40, Qt::Key_K},         {41, Qt::Key_Semicolon}, {42, Qt::Key_Backslash},
        {43, Qt::Key_Comma},     {44, Qt::Key_Slash},     {45, Qt::Key_N},
        {46, Qt::Key_M},         {47, Qt::Key_Period},    {48, Qt::Key_Tab},
        {49, Qt::Key_Space},     {50, Qt::Key_QuoteLeft}, {51, Qt::Key_Backspace},
        {53, Qt::Key_Escape},    {96, Qt::Key_F5},        {97, Qt::Key_F6},
        {98, Qt::Key_F7},        {99, Qt::Key_F3},        {100, Qt::Key_F8},
        {101, Qt::Key_F9},       {109, Qt::Key_F10},      {111, Qt::Key_F12},
        {115, Qt::Key_Home},     {116, Qt::Key_PageUp},   {117, Qt::Key_Delete},
        {118, Qt::Key_F4},       {119, Qt::Key_End},      {120, Qt::Key_F2},
        {121, Qt::Key_PageDown}, {122, Qt::Key_F1},       {123, Qt::Key_Left},
        {124, Qt::Key_Right},    {125, Qt::Key_Down},     {126, Qt::Key_Up},
    };
    return keys;
}

// Shifted punctuation arrives as its shifted character; it is the same key position.
const std::map<int, std::uint16_t>& shiftedKeys() {
    static const std::map<int, std::uint16_t> keys = {
        {Qt::Key_Less, 43},       {Qt::Key_Greater, 47},     {Qt::Key_BraceLeft, 33},
        {Qt::Key_BraceRight, 30}, {Qt::Key_Plus, 24},        {Qt::Key_Underscore, 27},
        {Qt::Key_Colon, 41},      {Qt::Key_QuoteDbl, 39},    {Qt::Key_Bar, 42},
        {Qt::Key_Question, 44},   {Qt::Key_AsciiTilde, 50},  {Qt::Key_Exclam, 18},
        {Qt::Key_At, 19},         {Qt::Key_NumberSign, 20},  {Qt::Key_Dollar, 21},
        {Qt::Key_Percent, 23},    {Qt::Key_AsciiCircum, 22}, {Qt::Key_Ampersand, 26},
        {Qt::Key_Asterisk, 28},   {Qt::Key_ParenLeft, 25},   {Qt::Key_ParenRight, 29},
        {Qt::Key_Enter, 36},      {Qt::Key_Backtab, 48},
    };
    return keys;
}

} // namespace

int KeyCodeTable::qtKey(std::uint16_t keyCode) {
    // 0 marks a code without a Qt key, noKey among them; sequence() and text() test for it.
    const auto found = qtKeys().find(keyCode);
    return found != qtKeys().end() ? found->second : 0;
}

std::optional<std::uint16_t> KeyCodeTable::keyCode(int qtKey) {
    for (const auto& [code, key] : qtKeys()) {
        if (key == qtKey) return code;
    }
    // Reached only by keys missing from the main table. Shift with the comma key may arrive as
    // Key_Less and gives 43, the same code as the plain comma; the shift itself is carried by the
    // modifier bits.
    if (const auto found = shiftedKeys().find(qtKey); found != shiftedKeys().end()) return found->second;
    return std::nullopt;
}

// Qt's Control becomes the command bit and Meta the control bit, so Ctrl+S on Linux is key 1 with
// command, the keys of menu.save. qtModifiers is the exact inverse, and the two must change
// together or shown shortcuts would differ from the ones that match.
std::uint32_t KeyCodeTable::modifierBits(Qt::KeyboardModifiers modifiers) {
    std::uint32_t bits = 0;
    if (modifiers & Qt::ShiftModifier) bits |= Bits::shift;
    if (modifiers & Qt::MetaModifier) bits |= Bits::control;
    if (modifiers & Qt::AltModifier) bits |= Bits::option;
    if (modifiers & Qt::ControlModifier) bits |= Bits::command;
    return bits;
}

Qt::KeyboardModifiers KeyCodeTable::qtModifiers(std::uint32_t modifierBits) {
    Qt::KeyboardModifiers modifiers;
    if (modifierBits & Bits::shift) modifiers |= Qt::ShiftModifier;
    if (modifierBits & Bits::control) modifiers |= Qt::MetaModifier;
    if (modifierBits & Bits::option) modifiers |= Qt::AltModifier;
    if (modifierBits & Bits::command) modifiers |= Qt::ControlModifier;
    return modifiers;
}

QKeySequence KeyCodeTable::sequence(std::uint16_t keyCode, std::uint32_t modifierBits) {
    const int key = qtKey(keyCode);
    if (key == 0) return {};
    return QKeySequence(QKeyCombination(qtModifiers(modifierBits), static_cast<Qt::Key>(key)));
}

// A code without a Qt key (a stored override may hold one) still reads as a shortcut: its number after
// "?", behind the modifiers in Qt's own words and order.
QString KeyCodeTable::text(std::uint16_t keyCode, std::uint32_t modifierBits) {
    if (qtKey(keyCode) != 0) return sequence(keyCode, modifierBits).toString(QKeySequence::NativeText);
    const QKeySequence modifiersAlone(QKeyCombination(qtModifiers(modifierBits), Qt::Key(0)));
    return modifiersAlone.toString(QKeySequence::NativeText) + QLatin1Char('?') + QString::number(keyCode);
}

QString KeyCodeTable::text(const KeyBinding& binding) {
    // Without this check an action left without a key would read as "?65535".
    if (!binding.hasKey()) return {};
    return text(binding.keyCode(), binding.modifiers());
}

// The key's own word ends the whole text; what comes before it is the modifiers joined by "+". A key
// whose word is "+" itself cannot be split at the "+" signs.
QStringList KeyCodeTable::textParts(std::uint16_t keyCode, std::uint32_t modifierBits) {
    // Key 8 with command and shift may read "Ctrl+Shift+C". The key alone is "C", which leaves
    // "Ctrl+Shift+"; dropping the last sign and splitting gives Ctrl, Shift and C.
    const QString whole = text(keyCode, modifierBits);
    const QString key = text(keyCode, 0);
    // Text that does not end in the key's word cannot be divided this way and is returned as a
    // single part.
    if (whole.isEmpty() || key.isEmpty() || !whole.endsWith(key)) return {whole};
    QString modifiers = whole.left(whole.size() - key.size());
    // The sign that joined the key must go before the split, or it would add an empty part.
    if (modifiers.endsWith(QLatin1Char('+'))) modifiers.chop(1);
    QStringList parts = modifiers.isEmpty() ? QStringList() : modifiers.split(QLatin1Char('+'));
    parts.append(key);
    return parts;
}

QKeySequence KeyCodeTable::menuSequence(const KeyBinding& binding) {
    const auto shortcut = binding.menuShortcut();
    if (!shortcut) return {};
    // A fixed shortcut wins, so the action's own menu item carries no keys: edit.offset on its
    // default, key 2 with command, gets an empty sequence because menu.duplicateSubtitle has it.
    if (fixedShortcut(binding.keyCode(), shortcut->modifiers) != nullptr) return {};
    return sequence(binding.keyCode(), shortcut->modifiers);
}

std::optional<KeyPress> KeyCodeTable::press(const QKeyEvent& event) {
    const auto code = keyCode(event.key());
    // A key in neither table, such as Shift pressed alone, makes no press.
    if (!code) return std::nullopt;
    KeyPress made;
    made.keyCode = *code;
    made.modifiers = modifierBits(event.modifiers());
    // The characters the key types without modifiers: letters by their key, lower case.
    const int key = qtKey(*code);
    // Starts from the key of the code, not from the event, so a shifted comma still gives ",".
    // Qt's values for these keys equal their ASCII codes: Key_M is 12 past Key_A and gives "m".
    // Arrows and Return lie outside both ranges and leave the characters empty.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        made.characters = std::string(1, static_cast<char>('a' + key - Qt::Key_A));
    else if (key >= Qt::Key_Space && key < Qt::Key_A)
        made.characters = std::string(1, static_cast<char>(key));
    return made;
}

} // namespace Shotmark
