/*
 * Converts between Unicode characters and the one- or two-byte codes of this character set. Two
 * constant lists, one of accented letters grouped by mark and one of single bytes, are expanded on
 * first use into one shared set of lookup tables. Encoding looks a character up in a hash map,
 * while decoding uses an array for lone bytes and a map keyed by mark and base for pairs.
 */
#include "Shotmark/formats/Iso6937.h"

#include "Platform/Text.h"

#include <array>
#include <unordered_map>
#include <utility>

namespace Shotmark {

namespace {

struct MarkRow {
    std::uint8_t mark;
    const char* letters; // UTF-8
};

// No row exists for 0xC9 and 0xCC: isMark accepts them, but compose finds no letter for them.
constexpr std::array<MarkRow, 13> markRows{{
    {0xC1, "ÀÈÌÒÙàèìòù"},
    {0xC2, "ÁĆÉÍĹŃÓŔŚÚÝŹáćéíĺńóŕśúýź"},
    {0xC3, "ÂĈÊĜĤÎĴÔŜÛŴâĉêĝĥîĵôŝûŵ"},
    {0xC4, "ÃĨÑÕŨãĩñõũ"},
    {0xC5, "ĀĒĪŌŪāēīōū"},
    {0xC6, "ĂĞŬăğŭ"},
    {0xC7, "ĊĖĠİŻċėġż"},
    {0xC8, "ÄËÏÖÜŸäëïöüÿ"},
    {0xCA, "ÅŮåů"},
    {0xCB, "ÇĢĶĻŅŖŞŢçģķļņŗşţ"},
    {0xCD, "ŐŰőű"},
    {0xCE, "ĄĘĮŲąęįų"},
    {0xCF, "ČĎĚĽŇŘŠŤŽčďěľňřšťž"},
}};

// The symbols and letters that stand alone in the upper half of the table. 0xA4 and 0xA6 hold "$"
// and "#" in older files; those two are only read, since ASCII holds both.
constexpr std::array<std::pair<std::uint8_t, char32_t>, 75> singleBytes{{
    {0xA0, U'\u00A0'}, {0xA1, U'¡'}, {0xA2, U'¢'}, {0xA3, U'£'}, {0xA4, U'$'}, {0xA5, U'¥'},
    {0xA6, U'#'}, {0xA7, U'§'}, {0xA8, U'¤'}, {0xA9, U'‘'}, {0xAA, U'“'}, {0xAB, U'«'},
    {0xAC, U'←'}, {0xAD, U'↑'}, {0xAE, U'→'}, {0xAF, U'↓'},
    {0xB0, U'°'}, {0xB1, U'±'}, {0xB2, U'²'}, {0xB3, U'³'}, {0xB4, U'×'}, {0xB5, U'µ'},
    {0xB6, U'¶'}, {0xB7, U'·'}, {0xB8, U'÷'}, {0xB9, U'’'}, {0xBA, U'”'}, {0xBB, U'»'},
    {0xBC, U'¼'}, {0xBD, U'½'}, {0xBE, U'¾'}, {0xBF, U'¿'},
    {0xD0, U'―'}, {0xD1, U'¹'}, {0xD2, U'®'}, {0xD3, U'©'}, {0xD4, U'™'}, {0xD5, U'♪'},
    {0xD6, U'¬'}, {0xD7, U'¦'}, {0xDC, U'⅛'}, {0xDD, U'⅜'}, {0xDE, U'⅝'}, {0xDF, U'⅞'},
    {0xE0, U'Ω'}, {0xE1, U'Æ'}, {0xE2, U'Đ'}, {0xE3, U'ª'}, {0xE4, U'Ħ'}, {0xE6, U'Ĳ'},
    {0xE7, U'Ŀ'}, {0xE8, U'Ł'}, {0xE9, U'Ø'}, {0xEA, U'Œ'}, {0xEB, U'º'}, {0xEC, U'Þ'},
    {0xED, U'Ŧ'}, {0xEE, U'Ŋ'}, {0xEF, U'ŉ'},
    {0xF0, U'ĸ'}, {0xF1, U'æ'}, {0xF2, U'đ'}, {0xF3, U'ð'}, {0xF4, U'ħ'}, {0xF5, U'ı'},
    {0xF6, U'ĳ'}, {0xF7, U'ŀ'}, {0xF8, U'ł'}, {0xF9, U'ø'}, {0xFA, U'œ'}, {0xFB, U'ß'},
    {0xFC, U'þ'}, {0xFD, U'ŧ'}, {0xFE, U'ŋ'}, {0xFF, U'\u00AD'},
}};

struct Tables {
    std::vector<Iso6937::DiacriticLetter> diacritics;
    std::unordered_map<char32_t, std::string> encoded;
    std::unordered_map<std::uint16_t, char32_t> composed;
    // One slot for each byte value, so decodeSingle can index it without a range check. Marks and
    // control codes stay empty.
    std::array<std::optional<char32_t>, 256> singles{};

    Tables() {
        // ASCII has to come first, because emplace keeps an existing entry. "$" is thus encoded as
        // 0x24, and the later 0xA4 only adds a way to read it.
        for (char32_t ascii = 0x20; ascii < 0x7F; ++ascii) {
            singles[ascii] = ascii;
            encoded.emplace(ascii, std::string(1, static_cast<char>(ascii)));
        }
        for (const auto& [byte, scalar] : singleBytes) {
            singles[byte] = scalar;
            encoded.emplace(scalar, std::string(1, static_cast<char>(byte)));
        }
        // Capital eth shares the glyph of capital D with stroke.
        encoded.emplace(U'Ð', std::string(1, static_cast<char>(0xE2)));
        for (const auto& row : markRows) addMarkRow(row);
    }

    void addMarkRow(const MarkRow& row) {
        for (const char32_t letter : Platform::Text::toUtf32(row.letters)) {
            // Canonical decomposition puts the base letter before its combining mark, so the first
            // scalar is the base: "É" gives "E". In row 0xC2 it is then encoded as the bytes 0xC2
            // 0x45 and composed from the key 0xC245. A letter added to a row must decompose to an
            // ASCII base, since it is narrowed to a char.
            const char base = static_cast<char>(Platform::Text::toUtf32(Platform::Text::nfd(
                Platform::Text::fromUtf32(std::u32string(1, letter))))[0]);
            diacritics.push_back({row.mark, base, letter});
            encoded.emplace(letter, std::string{static_cast<char>(row.mark), base});
            composed.emplace(static_cast<std::uint16_t>(row.mark << 8 | static_cast<std::uint8_t>(base)), letter);
        }
    }
};

const Tables& tables() {
    // Built once, at the first call, even with several threads, and only read afterwards. The
    // reference that diacriticTable hands out therefore stays valid.
    static const Tables shared;
    return shared;
}

} // namespace

const std::vector<Iso6937::DiacriticLetter>& Iso6937::diacriticTable() { return tables().diacritics; }

std::optional<std::string> Iso6937::encode(char32_t scalar) {
    const auto& encoded = tables().encoded;
    const auto found = encoded.find(scalar);
    if (found == encoded.end()) return std::nullopt;
    return found->second;
}

std::optional<char32_t> Iso6937::decodeSingle(std::uint8_t byte) { return tables().singles[byte]; }

std::optional<char32_t> Iso6937::compose(std::uint8_t mark, std::uint8_t base) {
    const auto& composed = tables().composed;
    // The key must be packed as addMarkRow does it, with the mark in the high byte.
    const auto found = composed.find(static_cast<std::uint16_t>(mark << 8 | base));
    if (found == composed.end()) return std::nullopt;
    return found->second;
}

} // namespace Shotmark
