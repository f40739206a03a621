#pragma once

#include "Platform/Json.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Shotmark {

// An enumeration stored by its raw text: specialise RawValues<E> with `cases`, an array of
// (case, raw text) pairs in case order. JSON coding and parsing then come for free.
template <class E> struct RawValues;

template <class E>
concept RawValueEnum = requires {
    RawValues<E>::cases;
};

template <RawValueEnum E> constexpr std::string_view rawValue(E value) {
    for (const auto& [candidate, text] : RawValues<E>::cases)
        if (candidate == value) return text;
    return {};
}

// Exact, case-sensitive match of the whole text; anything else is no case.
template <RawValueEnum E> std::optional<E> fromRawValue(std::string_view text) {
    for (const auto& [candidate, raw] : RawValues<E>::cases)
        if (raw == text) return candidate;
    return std::nullopt;
}

template <RawValueEnum E> constexpr auto allCases() {
    std::array<E, RawValues<E>::cases.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = RawValues<E>::cases[i].first;
    return values;
}

template <RawValueEnum E> void to_json(nlohmann::ordered_json& json, E value) {
    json = std::string(rawValue(value));
}

template <RawValueEnum E> void from_json(const nlohmann::json& json, E& value) {
    if (!json.is_string()) throw Platform::Json::DecodeError("expected a raw value string");
    const auto text = json.get<std::string>();
    const auto parsed = fromRawValue<E>(text);
    if (!parsed) throw Platform::Json::DecodeError("unknown raw value \"" + text + "\"");
    value = *parsed;
}

} // namespace Shotmark
