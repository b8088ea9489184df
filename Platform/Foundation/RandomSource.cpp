#include "Foundation/RandomSource.hpp"

#include "Foundation/Process.hpp"

#include <cassert>

namespace Foundation {

RandomSource::RandomSource() : engine_(std::random_device{}()) {}

RandomSource::RandomSource(std::uint64_t seed) : engine_(seed) {}

std::shared_ptr<RandomSource> RandomSource::shared() {
    return Process::current().shared<RandomSource>();
}

void RandomSource::setShared(std::shared_ptr<RandomSource> source) {
    Process::current().setShared<RandomSource>(std::move(source));
}

std::size_t RandomSource::nextIndex(std::size_t upperBound) {
    assert(upperBound > 0 && "a random index needs a non-empty range");
    std::lock_guard lock(mutex_);
    return std::uniform_int_distribution<std::size_t>(0, upperBound - 1)(engine_);
}

UUID RandomSource::nextUUID() {
    std::array<std::uint8_t, 16> bytes{};
    {
        std::lock_guard lock(mutex_);
        for (std::size_t i = 0; i < bytes.size(); i += 8) {
            const auto word = engine_();
            for (std::size_t j = 0; j < 8; ++j)
                bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
        }
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return UUID(bytes);
}

} // namespace Foundation
