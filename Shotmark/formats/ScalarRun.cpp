/*
 * Decodes UTF-8 one scalar at a time through ICU's macros and measures runs of scalars that a
 * predicate accepts. `end` tries each scalar on a copy of the offset and commits only accepted
 * ones, so it stops exactly in front of the first rejected scalar. The predicates come in opposite
 * pairs because `end` takes a plain function pointer.
 */
#include "Shotmark/formats/ScalarRun.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>

namespace Shotmark {

namespace {

const std::uint8_t* bytesOf(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

} // namespace

UChar32 ScalarRun::next(std::string_view text, std::size_t& offset) {
    // ICU's index is 32-bit here, so the text must stay below 2 GiB. `offset` must lie before the
    // end, since U8_NEXT reads a byte without checking.
    auto index = static_cast<int32_t>(offset);
    UChar32 scalar = 0;
    U8_NEXT(bytesOf(text), index, static_cast<int32_t>(text.size()), scalar);
    offset = static_cast<std::size_t>(index);
    return scalar;
}

UChar32 ScalarRun::at(std::string_view text, std::size_t offset) {
    return next(text, offset);
}

std::size_t ScalarRun::previousOffset(std::string_view text, std::size_t offset) {
    auto index = static_cast<int32_t>(offset);
    U8_BACK_1(bytesOf(text), 0, index);
    return static_cast<std::size_t>(index);
}

std::size_t ScalarRun::end(std::string_view text, std::size_t from, bool (*belongs)(UChar32)) {
    std::size_t end = from;
    while (end < text.size()) {
        std::size_t after = end;
        if (!belongs(next(text, after))) break;
        end = after;
    }
    return end;
}

bool ScalarRun::isWhiteSpace(UChar32 scalar) {
    return scalar >= 0 && u_isUWhiteSpace(scalar);
}

bool ScalarRun::isNoWhiteSpace(UChar32 scalar) {
    return !isWhiteSpace(scalar);
}

bool ScalarRun::isLineEnd(UChar32 scalar) {
    return (scalar >= '\n' && scalar <= '\r') || scalar == 0x85 || scalar == 0x2028 || scalar == 0x2029;
}

bool ScalarRun::isNoLineEnd(UChar32 scalar) {
    return !isLineEnd(scalar);
}

} // namespace Shotmark
