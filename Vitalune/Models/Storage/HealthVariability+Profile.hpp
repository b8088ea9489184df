#pragma once
// The profile the result screens keep beside a measurement: the person's age and gender. The app's
// counterpart of the engine's profile. A plain value.

#include "Vitalune/Models/Gender.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"

#include <cstdint>
#include <ostream>

struct HealthVariability::Profile {
    std::int64_t age = 0; // years
    Gender gender = Gender::female;

    bool operator==(const Profile&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const HealthVariability::Profile& profile) {
    return out << "Profile(" << profile.age << ", "
               << (profile.gender == Gender::female ? "female" : "male") << ")";
}
