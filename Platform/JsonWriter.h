#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

// Compact JSON text written straight into one buffer, without building a tree first. Commas are
// placed by the writer; keys and values are written in the order they are given. Text that is not
// UTF-8 is written with U+FFFD in place of each bad sequence. A number that is not finite has no
// JSON form: it throws NonFinite, naming its key.
class JsonWriter {
public:
    class NonFinite : public std::runtime_error {
    public:
        explicit NonFinite(const std::string& key) : std::runtime_error(key) {}
    };

    // A part of the text, handed on while the rest is still to be written.
    using Spill = std::function<void(std::string_view part)>;

    explicit JsonWriter(std::size_t expectedBytes = 0) { text_.reserve(expectedBytes); }
    // Hands the text to `spill` in parts of about `partBytes`, each cut between two values, so that
    // a long text never stands whole in memory; `finish` hands over the rest.
    JsonWriter(std::size_t partBytes, Spill spill);

    // Room for the text of any number.
    using NumberBuffer = std::array<char, 32>;
    // The text value(number) writes, in `buffer`; nothing for a number that is not finite.
    static std::optional<std::string_view> numberText(double number, NumberBuffer& buffer);
    static std::string_view numberText(std::int64_t number, NumberBuffer& buffer);
    static std::string_view flagText(bool flag) { return flag ? "true" : "false"; }

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The key of the next value inside an object.
    JsonWriter& key(std::string_view name);

    void value(std::string_view text);
    void value(const char* text) { value(std::string_view(text)); }
    void value(double number);
    void value(std::int64_t number);
    void value(bool flag);
    // JSON text made elsewhere, inserted as one value.
    void rawValue(std::string_view json);
    // The place of a value whose text is joined in later, outside this text: the comma before it is
    // written, and the offset in text() where the value goes is returned.
    std::size_t valuePlace();
    void finish();

    // What has not been spilled.
    const std::string& text() const { return text_; }
    std::string take() { return std::move(text_); }

private:
    void separate();
    void spillText();
    void writeString(std::string_view text);

    std::string text_;
    std::size_t spillAt_ = SIZE_MAX;
    Spill spill_;
    std::string_view lastKey_;
    bool needsComma_ = false;
};

} // namespace Platform
