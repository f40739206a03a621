/*
 * Appends JSON tokens to one string, with a single flag deciding whether the next token needs a
 * comma before it. Keys and values, containers included, first pass through separate(), which
 * spills a full buffer and then places the comma; opening a container or writing a key clears the
 * flag, and closing a container sets it. Nesting is not tracked, so the caller must pair each
 * begin with its end and follow each key with one value. With a spill function, finish() must come
 * last, or the tail stays in the buffer.
 */
#include "Platform/JsonWriter.h"

#include <unicode/utf8.h>

#include <charconv>
#include <cmath>

namespace Platform {

namespace {

constexpr char hexDigits[] = "0123456789abcdef";
constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// Characters that JSON strings cannot hold as they stand.
bool needsEscape(unsigned char byte) {
    return byte < 0x20 || byte == '"' || byte == '\\';
}

void appendEscaped(std::string& out, unsigned char byte) {
    switch (byte) {
    case '"':
        out += "\\\"";
        return;
    case '\\':
        out += "\\\\";
        return;
    case '\b':
        out += "\\b";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        out += "\\u00";
        out += hexDigits[byte >> 4];
        out += hexDigits[byte & 0xF];
    }
}

} // namespace

JsonWriter::JsonWriter(std::size_t partBytes, Spill spill) : spillAt_(partBytes), spill_(std::move(spill)) {
    // Room for the value that crosses the mark.
    text_.reserve(2 * partBytes);
}

// Between two values: the text so far ends outside any string.
void JsonWriter::separate() {
    // Spilling comes before the comma, so a comma due here opens the next part and the parts join
    // up without repair.
    if (text_.size() >= spillAt_) spillText();
    if (needsComma_) text_ += ',';
    needsComma_ = true;
}

void JsonWriter::spillText() {
    // The part is a view of text_, which is emptied next, so the receiver must use or copy it
    // during the call.
    spill_(text_);
    text_.clear();
}

void JsonWriter::finish() {
    // Without a spill function the text stays for text() or take().
    if (spill_) spillText();
}

void JsonWriter::beginObject() {
    separate();
    text_ += '{';
    needsComma_ = false;
}

void JsonWriter::endObject() {
    text_ += '}';
    // The closed object is itself a value, so a following sibling needs a comma even when the
    // object was empty and the flag still false.
    needsComma_ = true;
}

void JsonWriter::beginArray() {
    separate();
    text_ += '[';
    needsComma_ = false;
}

void JsonWriter::endArray() {
    text_ += ']';
    needsComma_ = true;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    separate();
    writeString(name);
    text_ += ':';
    // The value after the colon must not get a comma. It sets the flag again itself, so the next
    // key does: {"a":1,"b":2}.
    needsComma_ = false;
    lastKey_ = name;
    return *this;
}

void JsonWriter::value(std::string_view text) {
    separate();
    writeString(text);
}

// A whole number keeps its ".0", so that it reads back as a floating-point value.
std::optional<std::string_view> JsonWriter::numberText(double number, NumberBuffer& buffer) {
    if (!std::isfinite(number)) return std::nullopt;
    // Two bytes are held back for the ".0": 40 is printed as "40" and becomes "40.0", while
    // "1e+30" already reads as floating-point and stays.
    auto* end = std::to_chars(buffer.data(), buffer.data() + buffer.size() - 2, number).ptr;
    if (std::string_view(buffer.data(), end).find_first_of(".e") == std::string_view::npos) {
        *end++ = '.';
        *end++ = '0';
    }
    return std::string_view(buffer.data(), end);
}

std::string_view JsonWriter::numberText(std::int64_t number, NumberBuffer& buffer) {
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number).ptr;
    return std::string_view(buffer.data(), end);
}

void JsonWriter::value(double number) {
    NumberBuffer buffer;
    const auto text = numberText(number, buffer);
    // Refused before separate(), so no comma is written for the number.
    if (!text) throw NonFinite(std::string(lastKey_));
    separate();
    text_ += *text;
}

void JsonWriter::value(std::int64_t number) {
    separate();
    NumberBuffer buffer;
    text_ += numberText(number, buffer);
}

void JsonWriter::value(bool flag) {
    separate();
    text_ += flagText(flag);
}

void JsonWriter::rawValue(std::string_view json) {
    // The text goes in unchecked; it must be one complete JSON value.
    separate();
    text_ += json;
}

std::size_t JsonWriter::valuePlace() {
    separate();
    // Taken after separate(), the offset lies past the comma and counts from the start of the
    // unspilled text.
    return text_.size();
}

void JsonWriter::writeString(std::string_view text) {
    text_ += '"';
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int64_t>(text.size());
    std::int64_t offset = 0;
    while (offset < length) {
        // Plain ASCII runs are copied whole.
        std::int64_t run = offset;
        while (run < length && bytes[run] < 0x80 && !needsEscape(bytes[run]))
            ++run;
        text_.append(text.data() + offset, static_cast<std::size_t>(run - offset));
        offset = run;
        if (offset >= length) break;
        if (bytes[offset] < 0x80) {
            appendEscaped(text_, bytes[offset++]);
            continue;
        }
        const std::int64_t start = offset;
        UChar32 scalar = 0;
        // U8_NEXT moves offset forward even over malformed bytes, so the loop ends; a negative
        // scalar marks such a sequence.
        U8_NEXT(bytes, offset, length, scalar);
        if (scalar < 0)
            text_ += replacementCharacter;
        else
            text_.append(text.data() + start, static_cast<std::size_t>(offset - start));
    }
    text_ += '"';
}

} // namespace Platform
