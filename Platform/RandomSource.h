#pragma once

#include <cstdint>

namespace Platform {

// Random numbers for identifiers and unique names (not for secrets). Each thread has its own
// generator, seeded with its whole state from the system's random source; a forked child seeds
// afresh, so it never repeats its parent's numbers.
class RandomSource {
public:
    static std::uint64_t next();
};

} // namespace Platform
