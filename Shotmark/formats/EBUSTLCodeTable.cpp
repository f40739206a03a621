/*
 * Maps code tables to and from their two-digit fields through one array, whose order must stay
 * that of the enumerators because each lookup casts between index and enumerator.
 */
#include "Shotmark/formats/EBUSTLCodeTable.h"

#include <array>

namespace Shotmark {

namespace {

constexpr std::array<std::string_view, 5> fields{"00", "01", "02", "03", "04"};

} // namespace

std::string_view ebuCodeTableField(EBUSTLCodeTable table) { return fields[static_cast<std::size_t>(table)]; }

std::optional<EBUSTLCodeTable> ebuCodeTableFromField(std::string_view field) {
    for (std::size_t index = 0; index < fields.size(); ++index)
        if (fields[index] == field) return static_cast<EBUSTLCodeTable>(index);
    return std::nullopt;
}

} // namespace Shotmark
