#pragma once
// The source of the app's random choices (shuffles, a random element, identifiers). The process
// keeps one shared source, seeded by the system; a test replaces it with a seeded one so that every
// run draws the same. Thread-safe (one mutex around the engine).

#include "Foundation/UUID.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace Foundation {

class RandomSource {
public:
    // Seeded by the system.
    RandomSource();
    explicit RandomSource(std::uint64_t seed);
    RandomSource(const RandomSource&) = delete;
    RandomSource& operator=(const RandomSource&) = delete;

    // The process's source, made on first use.
    [[nodiscard]] static std::shared_ptr<RandomSource> shared();
    // Replaces the process's source (nullptr: a new system-seeded one on next use).
    static void setShared(std::shared_ptr<RandomSource> source);

    // Uniform in [0, upperBound); `upperBound` must not be 0.
    [[nodiscard]] std::size_t nextIndex(std::size_t upperBound);

    // A random (version 4) identifier drawn from this source.
    [[nodiscard]] UUID nextUUID();

    // A uniform permutation: every order is possible.
    template <class T> void shuffle(std::vector<T>& values) {
        for (std::size_t i = values.size(); i > 1; --i)
            std::swap(values[i - 1], values[nextIndex(i)]);
    }
    // Nothing for an empty list.
    template <class T> [[nodiscard]] std::optional<T> randomElement(const std::vector<T>& values) {
        if (values.empty()) return std::nullopt;
        return values[nextIndex(values.size())];
    }

private:
    std::mutex mutex_; // guards engine_
    std::mt19937_64 engine_;
};

} // namespace Foundation
