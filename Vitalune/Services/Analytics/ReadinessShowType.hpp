#pragma once
// How the readiness view came to be shown, and which calculation produced a readiness value; the
// raw texts are what the readiness analytics events report.

#include "Vitalune/Models/RemoteConfig/RemoteConfigEnumeration.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

enum class ReadinessShowType { automatic, manual };

// `auto` is a keyword here, so the automatic case is spelt out; its raw text stays "auto".
inline constexpr std::array readinessShowTypeRawValues{
    std::pair{ReadinessShowType::automatic, std::string_view("auto")},
    std::pair{ReadinessShowType::manual, std::string_view("on_tap")},
};

[[nodiscard]] inline std::string_view rawValue(ReadinessShowType value) {
    return rawValueIn<ReadinessShowType>(readinessShowTypeRawValues, value);
}
[[nodiscard]] inline std::optional<ReadinessShowType>
readinessShowTypeFromRawValue(std::string_view text) {
    return caseIn<ReadinessShowType>(readinessShowTypeRawValues, text);
}

enum class ReadinessCalculatingType { stressEnergy, baseline };

inline constexpr std::array readinessCalculatingTypeRawValues{
    std::pair{ReadinessCalculatingType::stressEnergy, std::string_view("stress_energy")},
    std::pair{ReadinessCalculatingType::baseline, std::string_view("baseline")},
};

[[nodiscard]] inline std::string_view rawValue(ReadinessCalculatingType value) {
    return rawValueIn<ReadinessCalculatingType>(readinessCalculatingTypeRawValues, value);
}
[[nodiscard]] inline std::optional<ReadinessCalculatingType>
readinessCalculatingTypeFromRawValue(std::string_view text) {
    return caseIn<ReadinessCalculatingType>(readinessCalculatingTypeRawValues, text);
}
