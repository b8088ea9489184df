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
    return UUID::fromRandomBytes(bytes);
}

} // namespace Foundation
