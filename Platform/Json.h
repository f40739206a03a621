#pragma once

#include "Platform/Date.h"
#include "Platform/Uuid.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Platform {

// Strict reading of JSON records: a missing required key, a value of the wrong type or a malformed
// identifier throws Json::DecodeError, which the reader of a whole file turns into an Error value.
// A JSON null on an optional key counts as absent. Integers refuse fractions and booleans.
class Json {
public:
    // One of nlohmann's exceptions, so that a reader catches every decoding failure in one place.
    class DecodeError : public nlohmann::json::exception {
    public:
        explicit DecodeError(const std::string& message) : nlohmann::json::exception(0, message.c_str()) {}
    };

    // Reads one JSON value as T; a record type T is read through its own from_json.
    template <class T> static T as(const nlohmann::json& value, std::string_view context);

    template <class T> static T required(const nlohmann::json& object, std::string_view key) {
        return as<T>(member(object, key), key);
    }
    template <class T> static std::optional<T> optional(const nlohmann::json& object, std::string_view key) {
        const nlohmann::json* value = optionalMember(object, key);
        if (value == nullptr) return std::nullopt;
        return as<T>(*value, key);
    }
    template <class T> static T optional(const nlohmann::json& object, std::string_view key, T fallback) {
        auto value = optional<T>(object, key);
        return value ? std::move(*value) : std::move(fallback);
    }

    static const nlohmann::json& member(const nlohmann::json& object, std::string_view key);
    // Null and absent keys both give nullptr.
    static const nlohmann::json* optionalMember(const nlohmann::json& object, std::string_view key);
    static void requireObject(const nlohmann::json& value, std::string_view context);

    // The dotted path of the first number that is NaN or infinite, if any: such a value has no JSON
    // form, so a writer must refuse the whole document instead of writing null.
    static std::optional<std::string> findNonFinite(const nlohmann::ordered_json& value);

private:
    template <class T> struct Reader;
    [[noreturn]] static void wrongType(std::string_view context, std::string_view expected);

    static std::int64_t readInteger(const nlohmann::json& value, std::string_view context);
    static double readNumber(const nlohmann::json& value, std::string_view context);
    static bool readBoolean(const nlohmann::json& value, std::string_view context);
    static std::string readString(const nlohmann::json& value, std::string_view context);
    static Uuid readUuid(const nlohmann::json& value, std::string_view context);
    static void requireArray(const nlohmann::json& value, std::string_view context);
};

template <class T> struct Json::Reader {
    static T read(const nlohmann::json& value, std::string_view context) {
        // Enumerations check their own raw text; records must be objects.
        if constexpr (!std::is_enum_v<T>) requireObject(value, context);
        T record{};
        from_json(value, record);
        return record;
    }
};
template <> struct Json::Reader<std::int64_t> {
    static std::int64_t read(const nlohmann::json& v, std::string_view c) { return readInteger(v, c); }
};
template <> struct Json::Reader<double> {
    static double read(const nlohmann::json& v, std::string_view c) { return readNumber(v, c); }
};
template <> struct Json::Reader<bool> {
    static bool read(const nlohmann::json& v, std::string_view c) { return readBoolean(v, c); }
};
template <> struct Json::Reader<std::string> {
    static std::string read(const nlohmann::json& v, std::string_view c) { return readString(v, c); }
};
template <> struct Json::Reader<Uuid> {
    static Uuid read(const nlohmann::json& v, std::string_view c) { return readUuid(v, c); }
};
template <> struct Json::Reader<Date> {
    static Date read(const nlohmann::json& v, std::string_view c) { return Date{readNumber(v, c)}; }
};
template <class E> struct Json::Reader<std::vector<E>> {
    static std::vector<E> read(const nlohmann::json& value, std::string_view context) {
        requireArray(value, context);
        std::vector<E> items;
        items.reserve(value.size());
        for (const auto& element : value)
            items.push_back(Reader<E>::read(element, context));
        return items;
    }
};

template <class T> T Json::as(const nlohmann::json& value, std::string_view context) {
    return Reader<T>::read(value, context);
}

} // namespace Platform
