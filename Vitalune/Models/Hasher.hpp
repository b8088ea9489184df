#pragma once
// A running hash over several values in order, for records hashed over all their fields: an
// optional feeds whether it holds a value, then the value; a list its length, then its elements.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

class Hasher {
public:
    template <class T> Hasher& combine(const T& value) {
        mix(std::hash<T>{}(value));
        return *this;
    }
    template <class T> Hasher& combine(const std::optional<T>& value) {
        combine(value.has_value());
        if (value) combine(*value);
        return *this;
    }
    template <class T> Hasher& combine(const std::vector<T>& values) {
        combine(values.size());
        for (const auto& value : values) combine(value);
        return *this;
    }
    [[nodiscard]] std::size_t finalize() const { return seed_; }

private:
    void mix(std::size_t value) { seed_ ^= value + 0x9e3779b97f4a7c15ULL + (seed_ << 6) + (seed_ >> 2); }

    std::size_t seed_ = 0;
};
