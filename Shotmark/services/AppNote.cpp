/*
 * Holds the fixed rules for each kind of note: its urgency and how long it stays.
 */
#include "Shotmark/services/AppNote.h"

#include <array>

namespace Shotmark {

unsigned AppNote::priority(Kind kind) {
    // Indexed by Kind in its declared order, so progress, declared last, ranks just above info. A
    // new kind needs its own entry.
    static constexpr std::array<unsigned, 4> priorities{0, 2, 3, 1};
    return priorities[static_cast<std::size_t>(kind)];
}

std::optional<double> AppNote::lifetime(Kind kind) {
    switch (kind) {
    case Kind::info:
        return 3.0;
    case Kind::warning:
        return 5.0;
    case Kind::error:
        return 7.0;
    case Kind::progress:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace Shotmark
