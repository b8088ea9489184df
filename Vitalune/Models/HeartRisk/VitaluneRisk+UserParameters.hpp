#pragma once
// The inputs of one ten-year risk calculation, complete (`UserParameters`) or as the heart-risk test
// collects them step by step (`StepUserParameters`). Plain values.

#include "Vitalune/Models/Gender.hpp"
#include "Vitalune/Models/HeartRisk/Race.hpp"

#include <optional>

namespace VitaluneRisk {

struct UserParameters {
    struct ClinicData {
        int totalCholesterol = 0; // mg/dL
        int hdlc = 0;             // mg/dL
        int systolicBP = 0;       // mmHg
        bool isTreatedForHypertension = false;
        SmokerStatus smokerStatus = SmokerStatus::never;
        bool isDiabetes = false;

        bool operator==(const ClinicData&) const = default;
    };

    Gender gender = Gender::female;
    Race race = Race::white;
    int age = 0; // whole years
    ClinicData clinicData;
    // No equality of its own: the calculator compares age, sex, race and clinic data itself.
};

struct StepUserParameters {
    struct ClinicData {
        std::optional<int> totalCholesterol;
        std::optional<int> hdlc;
        std::optional<int> systolicBP;
        std::optional<bool> isTreatedForHypertension;
        std::optional<SmokerStatus> smokerStatus;
        std::optional<bool> isDiabetes;

        bool operator==(const ClinicData&) const = default;
    };

    std::optional<Gender> gender;
    std::optional<Race> race;
    std::optional<int> age;
    std::optional<ClinicData> clinicData;
};

} // namespace VitaluneRisk
