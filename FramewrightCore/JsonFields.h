/*
 * Reads and checks JSON fields in two steps: a lookup finds the key's value, then a typed reader
 * tests its JSON type before converting it. The required and optional readers chain the two, so
 * they differ only in how they treat an absent key. Failures leave as nlohmann exceptions whose
 * text names the key or the object concerned.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace FramewrightCore::JsonFields {

// Strict field reads for from_json: a wrong type throws nlohmann's type_error instead of converting
// (nlohmann would otherwise read true as 1.0). `optional*` read a missing key or null as absent.

[[noreturn]] inline void failWrongType(const std::string& key, const char* expected) {
    throw nlohmann::json::type_error::create(302, "\"" + key + "\" must be " + expected, nullptr);
}

template <class Json> void requireObject(const Json& json, const char* what) {
    if (!json.is_object())
        throw nlohmann::json::type_error::create(302, std::string(what) + " must be an object", nullptr);
}

// The pointer refers into `object`, so it holds only while that object lives and is not changed.
template <class Json> const Json* presentValue(const Json& object, const std::string& key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

// A key that is there but null is reported as not found, like a missing one.
template <class Json> const Json& requiredValue(const Json& object, const std::string& key) {
    const Json* value = presentValue(object, key);
    if (!value) throw nlohmann::json::out_of_range::create(403, "key \"" + key + "\" not found", nullptr);
    return *value;
}

// Integers pass too and are converted; beyond 2^53 a double may round them.
template <class Json> double numberValue(const Json& value, const std::string& key) {
    if (!value.is_number()) failWrongType(key, "a number");
    return value.template get<double>();
}

template <class Integer, class Json> Integer integerValue(const Json& value, const std::string& key) {
    // The unsigned test comes first because nlohmann's is_number_integer is also true for unsigned
    // values, and one above the int64 maximum would turn negative if read as signed. For an 8-bit
    // unsigned target, 255 fits, 256 and -1 do not, and 3.0 fails because it is stored as a float.
    const bool fits = value.is_number_unsigned() ? std::in_range<Integer>(value.template get<std::uint64_t>())
                      : value.is_number_integer() ? std::in_range<Integer>(value.template get<std::int64_t>())
                                                  : false;
    if (!fits) failWrongType(key, "an integer in range");
    return value.template get<Integer>();
}

template <class Json> std::string stringValue(const Json& value, const std::string& key) {
    if (!value.is_string()) failWrongType(key, "a string");
    return value.template get<std::string>();
}

template <class Json> double requiredNumber(const Json& object, const std::string& key) {
    return numberValue(requiredValue(object, key), key);
}

template <class Json> std::optional<double> optionalNumber(const Json& object, const std::string& key) {
    // Only absence gives nullopt: a present value of the wrong type still throws.
    const Json* value = presentValue(object, key);
    return value ? std::optional<double>(numberValue(*value, key)) : std::nullopt;
}

template <class Integer, class Json>
std::optional<Integer> optionalInteger(const Json& object, const std::string& key) {
    const Json* value = presentValue(object, key);
    return value ? std::optional<Integer>(integerValue<Integer>(*value, key)) : std::nullopt;
}

template <class Json> std::optional<std::string> optionalString(const Json& object, const std::string& key) {
    const Json* value = presentValue(object, key);
    return value ? std::optional<std::string>(stringValue(*value, key)) : std::nullopt;
}

// Writers never put a non-finite number into a file: nlohmann would write it as null.
inline double finiteNumber(double value, const std::string& key) {
    // NaN and both infinities throw; other values come back unchanged, so the call can wrap a
    // value where it is written.
    if (!std::isfinite(value))
        throw nlohmann::json::other_error::create(501, "\"" + key + "\" is not finite", nullptr);
    return value;
}

} // namespace FramewrightCore::JsonFields
