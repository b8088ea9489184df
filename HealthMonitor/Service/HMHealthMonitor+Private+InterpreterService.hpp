#pragma once
// The interpreters of the twenty result parameters and the dispatcher that picks one. Each
// interpreter is a case-less type of six static members (title, description, unit, standard range,
// band, interpretation); `HealthInterpretation` is the table of those six functions. Pure; any
// thread.
//
// Grading rule of every table: rows are tested from the top with value <= bound (the bound belongs
// to its row), the first that holds wins, and the last row takes the rest, NaN included.

#include "HealthMonitor/Analysis/HMHealthVariability.hpp"
#include "HealthMonitor/Analysis/HMMediaSourceSettings.hpp"
#include "HealthMonitor/Service/HMHealthMonitor+InterpretationType.hpp"
#include "UIKit/UIColor.hpp"

#include <string>
#include <utility>

namespace HMHealthMonitor {

using Profile = HMHealthVariability::Profile;
// A band: its name text and colour.
using InterpretationRange = std::pair<std::string, UIColor>;

struct HealthInterpretation {
    std::string (*title)();
    std::string (*description)();
    std::string (*unit)();
    std::string (*standardRange)(const Profile& profile);
    InterpretationRange (*range)(const HMHealthVariability& by, const Profile& profile,
                                 const HMMediaSourceSettings& hmMediaSourceSettings);
    std::string (*interpretation)(const HMHealthVariability& by, const Profile& profile,
                                  const HMMediaSourceSettings& hmMediaSourceSettings);
};

namespace Private {

class InterpreterService {
public:
    // Declares the six members of one interpreter.
#define VITALUNE_HEALTH_INTERPRETATION_MEMBERS                                                     \
    static std::string title();                                                                    \
    static std::string description();                                                              \
    static std::string unit();                                                                     \
    static std::string standardRange(const Profile& profile);                                      \
    static InterpretationRange range(const HMHealthVariability& by, const Profile& profile,        \
                                     const HMMediaSourceSettings& hmMediaSourceSettings);          \
    static std::string interpretation(const HMHealthVariability& by, const Profile& profile,       \
                                      const HMMediaSourceSettings& hmMediaSourceSettings)

    struct Summary {
        VITALUNE_HEALTH_INTERPRETATION_MEMBERS;
        enum class StressState { lowNormal, moderateElevated, high, veryHigh };
        enum class EnergyState { deficient, lowered, goodPerfect, overflow };
        enum class TensionState { low, normalHigh };
        enum class TimeState { morning, day, evening, night };
        static StressState stressState(const HMHealthVariability& item);
        static EnergyState energyState(const HMHealthVariability& item);
        static TensionState tensionState(const HMHealthVariability& item);
        static TimeState timeState(const HMHealthVariability& item);
        // The local hour (0-23) of the measurement, in the current time zone.
        static int hour(const Foundation::Date& of);
        // The summary key of a combination of states.
        static std::string key(StressState stress, EnergyState energy, TensionState tension,
                               TimeState time);
    };
    struct BPM {
        VITALUNE_HEALTH_INTERPRETATION_MEMBERS;
        static std::string normalRangeText(std::int64_t age, Profile::Gender gender);
    };
    struct Stress {
        VITALUNE_HEALTH_INTERPRETATION_MEMBERS;
    };
    struct Energy {
        VITALUNE_HEALTH_INTERPRETATION_MEMBERS;
    };
    struct Tension {
        VITALUNE_HEALTH_INTERPRETATION_MEMBERS;
    };
    struct HealthBalance {
        VITALUNE_HEALTH_INTERPRETATION_MEMBERS;
    };
    struct Harmony {
        VITALUNE_HEALTH_INTERPRETATION_MEMBERS;
    };
    struct BrainBodySynthesis {
        VITALUNE_HEALTH_INTERPRETATION_MEMBERS;
    };
    struct AVRR {
        VITALUNE_HEALTH_INTERPRETATION_MEMBERS;
        static std::pair<int, int> normalBpmRange(const Profile& profile);
        static std::pair<double, double> normalRange(const Profile& profile); // ms
    };
    struct SDNN {
        VITALUNE_HEALTH_INTERPRETATION_MEMBERS;
        static std::pair<double, double> normalRange(const Profile& profile); // ms
    };
    struct RMSSD {
        VITALUNE_HEALTH_INTERPRETATION_MEMBERS;
    };
    struct PNN50 {
        VITALUNE_HEALTH_INTERPRETATION_MEMBERS;
    };
    struct HRV {
        VITALUNE_HEALTH_INTERPRETATION_MEMBERS;
        // The RMSSD norm (ms) for the profile's age and gender.
        static double ageNormHrv(const Profile& profile);
        // (floor(0.225 × norm), ceil(norm)), ms.
        static std::pair<double, double> hrvNormRange(const Profile& profile);
        // 100 × RMSSD / upper norm, held in [0, 100] (NaN passes through).
        static double percentage(const HMHealthVariability& item, const Profile& profile);
    };
    struct CV {
        VITALUNE_HEALTH_INTERPRETATION_MEMBERS;
    };
    struct RespiratoryRate {
        VITALUNE_HEALTH_INTERPRETATION_MEMBERS;
        static std::pair<double, double> normalRange(const Profile& profile);
    };
    struct RelativeFrequency {
        VITALUNE_HEALTH_INTERPRETATION_MEMBERS;
    };
    struct TotalPower {
        VITALUNE_HEALTH_INTERPRETATION_MEMBERS;
    };
    struct LowFrequency {
        VITALUNE_HEALTH_INTERPRETATION_MEMBERS;
    };
    struct HighFrequency {
        VITALUNE_HEALTH_INTERPRETATION_MEMBERS;
    };
    struct VeryLowFrequency {
        VITALUNE_HEALTH_INTERPRETATION_MEMBERS;
    };
#undef VITALUNE_HEALTH_INTERPRETATION_MEMBERS

    // The interpreter of `type`; total.
    [[nodiscard]] const HealthInterpretation& interpret(InterpretationType type) const;
};

} // namespace Private
} // namespace HMHealthMonitor
