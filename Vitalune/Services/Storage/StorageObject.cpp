#include "Vitalune/Services/Storage/StorageObject.hpp"

#include "Foundation/UUID.hpp"

#include <array>
#include <random>

namespace {

// A new random (version 4) identifier. Every object read from a store is made this way before its
// stored id replaces the new one, so the bytes come from a per-thread generator seeded once from
// the system's entropy source rather than from the entropy source for every object.
Foundation::UUID newUUID() {
    thread_local std::mt19937_64 generator = [] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(),
                           device(), device(), device(), device()};
        return std::mt19937_64(seed);
    }();
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        const auto word = generator();
        for (std::size_t j = 0; j < 8; ++j)
            bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return Foundation::UUID(bytes);
}

} // namespace

StorageObject::StorageObject() : id(newUUID().uuidString()), date(Foundation::Date::now()) {}
