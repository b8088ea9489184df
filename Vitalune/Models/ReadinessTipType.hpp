/*
 * Maps the help tips to their texts and back through one table, which both lookup functions hand
 * to shared helpers.
 */
#pragma once
// The readiness help tips; the raw text is what the readiness analytics events report.

#include "Vitalune/Models/RemoteConfig/RemoteConfigEnumeration.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

enum class ReadinessTipType { main, accuracy, contributors, timeline };

// A new tip needs a pair here as well as a case in the enum, since nothing here checks one against
// the other. The array's length is deduced from the pairs.
inline constexpr std::array readinessTipTypeRawValues{
    std::pair{ReadinessTipType::main, std::string_view("main")},
    std::pair{ReadinessTipType::accuracy, std::string_view("accuracy")},
    std::pair{ReadinessTipType::contributors, std::string_view("contributors")},
    std::pair{ReadinessTipType::timeline, std::string_view("timeline")},
};

[[nodiscard]] inline std::string_view rawValue(ReadinessTipType value) {
    return rawValueIn<ReadinessTipType>(readinessTipTypeRawValues, value);
}
[[nodiscard]] inline std::optional<ReadinessTipType>
readinessTipTypeFromRawValue(std::string_view text) {
    return caseIn<ReadinessTipType>(readinessTipTypeRawValues, text);
}
