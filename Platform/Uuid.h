#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// A 128-bit identifier written in its canonical text form (8-4-4-4-12 hexadecimal digits, upper case).
class Uuid {
public:
    Uuid() = default; // the nil identifier
    explicit Uuid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    // A fresh random (version 4) identifier.
    static Uuid random();
    // Reads the canonical form, upper or lower case; anything else gives nothing.
    static std::optional<Uuid> parse(std::string_view text);

    std::string string() const;
    const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }
    bool isNil() const { return *this == Uuid(); }

    // Two 64-bit compares: ids are compared at every probe of the id maps and selections.
    bool operator==(const Uuid& other) const {
        std::uint64_t mine[2];
        std::uint64_t theirs[2];
        std::memcpy(mine, bytes_.data(), sizeof mine);
        std::memcpy(theirs, other.bytes_.data(), sizeof theirs);
        return ((mine[0] ^ theirs[0]) | (mine[1] ^ theirs[1])) == 0;
    }
    auto operator<=>(const Uuid&) const = default;

    // The hash of every table keyed by ids. Ids come from files, so it is keyed per process: each
    // half is mixed with a secret key and the two are multiplied into 128 bits, whose halves are
    // multiplied again and folded, and no file can be made whose ids fall into one bucket or one chain.
    // One product alone left the low bits, which a power-of-two table reads, to the low bits of the
    // ids and the keys: ids counting in one half filled a quarter of the slots.
    std::uint64_t hash() const noexcept {
        std::uint64_t high = 0;
        std::uint64_t low = 0;
        std::memcpy(&high, bytes_.data(), sizeof high);
        std::memcpy(&low, bytes_.data() + sizeof high, sizeof low);
        static const HashKey key = freshHashKey();
        using Product = unsigned __int128;
        const Product first = Product{high ^ key.high} * (low ^ key.low);
        const Product second = Product{static_cast<std::uint64_t>(first) ^ 0xA0761D6478BD642FULL} *
                               (static_cast<std::uint64_t>(first >> 64) ^ 0xE7037ED1A0B428DBULL);
        return static_cast<std::uint64_t>(second) ^ static_cast<std::uint64_t>(second >> 64);
    }

private:
    struct HashKey {
        std::uint64_t high;
        std::uint64_t low;
    };
    static HashKey freshHashKey();

    std::array<std::uint8_t, 16> bytes_{};
};

} // namespace Platform

template <> struct std::hash<Platform::Uuid> {
    std::size_t operator()(const Platform::Uuid& id) const noexcept { return id.hash(); }
};
