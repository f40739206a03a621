#pragma once

#include <optional>
#include <string_view>

namespace Shotmark {

// The character code table that the GSI block declares (CCT) for the text of the TTI blocks.
enum class EBUSTLCodeTable { latin, latinCyrillic, latinArabic, latinGreek, latinHebrew };

// The two-digit CCT field: "00" to "04".
std::string_view ebuCodeTableField(EBUSTLCodeTable table);
// The table of a CCT field, nothing for an unknown one.
std::optional<EBUSTLCodeTable> ebuCodeTableFromField(std::string_view field);

} // namespace Shotmark
