#pragma once

#include "Platform/Uuid.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace TestSupport {

// Ids that a hash of their halves without a key, `high ^ low × K` (each half read big-endian), gives
// one value whatever is added to it: low at random, high = low × K. A file of them once put every id
// into one bucket of every id map and into one chain of the selection's table.
inline std::vector<Platform::Uuid> idsOfOneUnkeyedHash(std::size_t count, std::uint64_t seed = 1) {
    constexpr std::uint64_t multiplier = 0x9E3779B97F4A7C15ULL;
    std::mt19937_64 random(seed);
    std::vector<Platform::Uuid> ids;
    ids.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t low = random();
        const std::uint64_t high = low * multiplier;
        std::array<std::uint8_t, 16> bytes{};
        for (int byte = 0; byte < 8; ++byte) {
            bytes[byte] = static_cast<std::uint8_t>(high >> (56 - 8 * byte));
            bytes[8 + byte] = static_cast<std::uint8_t>(low >> (56 - 8 * byte));
        }
        ids.emplace_back(bytes);
    }
    return ids;
}

// The plain JSON text of a project file whose subtitles have these ids, in this order, one a second.
inline std::string projectFileWithIds(const std::vector<Platform::Uuid>& ids) {
    std::string text = R"({"version": 3, "entries": [)";
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += ", ";
        const std::string start = std::to_string(i);
        text += R"({"id": ")" + ids[i].string() + R"(", "position": )" + std::to_string(i + 1) +
                R"(, "timeStart": )" + start + R"(, "timeEnd": )" + start + R"(.5, "lines": ["Ligne )" +
                start + R"("]})";
    }
    return text + "]}";
}

} // namespace TestSupport
