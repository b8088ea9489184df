/*
 * Makes, reads and writes 16-byte identifiers. New ones take their bytes from the system's random
 * device and then have the version and variant bits fixed; parsing and printing work digit by
 * digit, high half of each byte first.
 */
#include "Foundation/UUID.hpp"

#include <ostream>
#include <random>

namespace Foundation {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Indexes into the 36-character text, not into the bytes.
bool isHyphenPosition(std::size_t i) {
    return i == 8 || i == 13 || i == 18 || i == 23;
}

} // namespace

UUID::UUID() {
    // random_device reads the system's entropy source; it is not a seeded generator.
    std::random_device device;
    std::array<std::uint8_t, 16> random{};
    for (std::size_t i = 0; i < random.size(); i += 4) {
        // Each draw supplies four bytes, lowest first: 0xAABBCCDD is stored as DD, CC, BB, AA.
        const auto word = device();
        for (std::size_t j = 0; j < 4; ++j)
            random[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    bytes = fromRandomBytes(random).bytes;
}

UUID UUID::fromRandomBytes(std::array<std::uint8_t, 16> random) {
    // Byte 6 gets 4 as its high half (0xFF becomes 0x4F) and byte 8 gets 10 as its top two bits
    // (0xFF becomes 0xBF). The other 122 bits stay random.
    random[6] = static_cast<std::uint8_t>((random[6] & 0x0F) | 0x40);
    random[8] = static_cast<std::uint8_t>((random[8] & 0x3F) | 0x80);
    return UUID(random);
}

std::optional<UUID> UUID::make(std::string_view uuidString) {
    // With the length fixed and four places taken by hyphens, exactly 32 digits remain, so nibble
    // / 2 stays within the array.
    if (uuidString.size() != 36) return std::nullopt;
    std::array<std::uint8_t, 16> parsed{};
    std::size_t nibble = 0;
    for (std::size_t i = 0; i < uuidString.size(); ++i) {
        if (isHyphenPosition(i)) {
            if (uuidString[i] != '-') return std::nullopt;
            continue;
        }
        const int digit = hexDigit(uuidString[i]);
        if (digit < 0) return std::nullopt;
        // Even digits fill the high half: "E6" stores 0xE0, then adds 6 for 0xE6. Version and
        // variant are not checked.
        parsed[nibble / 2] =
            static_cast<std::uint8_t>(parsed[nibble / 2] | (digit << (nibble % 2 ? 0 : 4)));
        ++nibble;
    }
    return UUID(parsed);
}

std::string UUID::uuidString() const {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Hyphens go before these bytes, which puts them at text positions 8, 13, 18 and 23.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}

std::ostream& operator<<(std::ostream& out, const UUID& uuid) {
    return out << uuid.uuidString();
}

} // namespace Foundation
