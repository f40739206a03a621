/*
 * Checks the type of a JSON value before converting it, and reports each mismatch through one
 * throwing helper that names the key concerned. Member lookup comes first: it insists on an
 * object, folds null into absence, and leaves it to the caller whether absence is an error. The
 * scalar readers then take the value that was found. Separately, a recursive walk over an ordered
 * document looks for a number that JSON cannot express and returns the path to it.
 */
#include "Platform/Json.h"

#include <cmath>
#include <limits>

namespace Platform {

void Json::wrongType(std::string_view context, std::string_view expected) {
    throw DecodeError("\"" + std::string(context) + "\": expected " + std::string(expected));
}

void Json::requireObject(const nlohmann::json& value, std::string_view context) {
    if (!value.is_object()) wrongType(context, "an object");
}

void Json::requireArray(const nlohmann::json& value, std::string_view context) {
    if (!value.is_array()) wrongType(context, "an array");
}

const nlohmann::json& Json::member(const nlohmann::json& object, std::string_view key) {
    const nlohmann::json* value = optionalMember(object, key);
    if (value == nullptr) throw DecodeError("\"" + std::string(key) + "\": missing");
    return *value;
}

const nlohmann::json* Json::optionalMember(const nlohmann::json& object, std::string_view key) {
    // The key being looked up serves as context, so a parent that is not an object is reported
    // under the name of the child wanted from it.
    requireObject(object, key);
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

std::int64_t Json::readInteger(const nlohmann::json& value, std::string_view context) {
    // nlohmann also answers true to is_number_integer for unsigned values, so they are excluded
    // here and get their range check below.
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        const auto unsignedValue = value.get<std::uint64_t>();
        if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
            wrongType(context, "a 64-bit integer");
        return static_cast<std::int64_t>(unsignedValue);
    }
    if (value.is_number_float()) {
        // A whole number written with a fraction part (40.0) is still that integer.
        const double number = value.get<double>();
        // The bound lies just under 2^63 (about 9.223e18), so the cast cannot overflow. NaN fails
        // the first test and infinity the second; 40.5 fails because trunc gives 40.
        if (std::trunc(number) == number && std::fabs(number) < 9.2e18)
            return static_cast<std::int64_t>(number);
    }
    wrongType(context, "an integer");
}

double Json::readNumber(const nlohmann::json& value, std::string_view context) {
    if (!value.is_number()) wrongType(context, "a number");
    return value.get<double>();
}

bool Json::readBoolean(const nlohmann::json& value, std::string_view context) {
    if (!value.is_boolean()) wrongType(context, "a boolean");
    return value.get<bool>();
}

std::string Json::readString(const nlohmann::json& value, std::string_view context) {
    if (!value.is_string()) wrongType(context, "a string");
    return value.get<std::string>();
}

Uuid Json::readUuid(const nlohmann::json& value, std::string_view context) {
    // A value that is not a string is refused by readString, so the UUID message is kept for text
    // that does not parse.
    auto id = Uuid::parse(readString(value, context));
    if (!id) wrongType(context, "a UUID");
    return *id;
}

namespace {

// "a" + ".b" or "a" + "[1]": the rest of a path after its first component.
std::string joinPath(const std::string& head, const std::string& rest) {
    // An index attaches without a dot: "a" and "[1].b" give "a[1].b", while "a" and "b" give
    // "a.b".
    if (rest.empty() || rest.front() == '[') return head + rest;
    return head + "." + rest;
}

// The path below `value` of its first non-finite number ("" for `value` itself). Built only on the
// way back from a hit, so that the common case allocates nothing.
std::optional<std::string> nonFiniteBelow(const nlohmann::ordered_json& value) {
    // An empty path means a hit at this very value, and nullopt means none; callers must keep the
    // two apart. For {"a":[1,NaN]} the hit returns "", the array makes it "[1]" and the object
    // "a[1]".
    if (value.is_number_float())
        return std::isfinite(value.get<double>()) ? std::nullopt : std::optional<std::string>("");
    if (value.is_object()) {
        for (const auto& [key, child] : value.items())
            if (auto found = nonFiniteBelow(child)) return joinPath(key, *found);
    } else if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i)
            if (auto found = nonFiniteBelow(value[i])) return joinPath("[" + std::to_string(i) + "]", *found);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> Json::findNonFinite(const nlohmann::ordered_json& value) {
    auto found = nonFiniteBelow(value);
    // A bare number as the whole document has no path, so it gets a readable name.
    if (found && found->empty()) return "(root)";
    return found;
}

} // namespace Platform
