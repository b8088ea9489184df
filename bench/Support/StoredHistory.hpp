#pragma once

// A stored history for the benchmarks that read one: `count` measurements three a day, the newest a
// minute ago, each with 100 intervals drawn around 820 ms and the same statistics, and stress (and,
// unless `energy` is given, energy) drawn from 10–90. The same `seed` gives the same history.

#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include "Foundation/Date.hpp"

#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench_support {

// A benchmark over a store whose write failed would time something else: it stops instead.
inline void mustStore(bool committed) {
    if (!committed) throw std::runtime_error("the benchmark's store write failed");
}

inline std::vector<HealthVariability> storedHistory(int count, unsigned seed,
                                                    std::optional<double> energy = std::nullopt) {
    std::mt19937 random(seed);
    std::normal_distribution<double> interval(820.0, 45.0);
    std::uniform_real_distribution<double> level(10, 90);
    std::vector<HealthVariability> records;
    records.reserve(static_cast<std::size_t>(count));
    const auto now = Foundation::Date::now();
    for (int i = 0; i < count; ++i) {
        std::vector<double> rr(100);
        for (auto& value : rr)
            value = interval(random);
        HealthVariability record;
        record.id = "M-" + std::to_string(i);
        record.date = now.addingTimeInterval(-8.0 * 3600.0 * i - 60);
        record.bpm = HMHealthVariability::Bpm(72.5, HMHealthVariability::Bpm::Uniformity(97.0), rr, rr);
        record.statistical = {820.1, 42.2, 51.9, 17.5, {63.0, 71.5}, 6.3, 14.2};
        record.spectral.frequency.absolute = {3000.5 + i, 900.25, 1200.75, 400.125};
        record.bio.stress = level(random);
        record.bio.energy = energy ? *energy : level(random);
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace bench_support
