#pragma once
// A universally unique identifier: 16 bytes, written as upper-case hex in 8-4-4-4-12 groups.
// A plain value type; a default-made UUID is a new random (version 4) one.

#include <array>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Foundation {

struct UUID {
    std::array<std::uint8_t, 16> bytes{};

    // A new random identifier (version 4, variant 1).
    UUID();
    explicit UUID(const std::array<std::uint8_t, 16>& bytes) : bytes(bytes) {}

    // The random identifier (version 4, variant 1) made of 16 random bytes.
    [[nodiscard]] static UUID fromRandomBytes(std::array<std::uint8_t, 16> random);

    // Reads "E621E1F8-C36C-495A-93FC-0C247A3E6E5F" (either case); nullopt for anything else.
    [[nodiscard]] static std::optional<UUID> make(std::string_view uuidString);

    [[nodiscard]] std::string uuidString() const;

    bool operator==(const UUID&) const = default;
    auto operator<=>(const UUID&) const = default;
};

std::ostream& operator<<(std::ostream& out, const UUID& uuid);

} // namespace Foundation
