/*
 * Ties each startup measurement case to its settings text through one table that serves both
 * directions of lookup.
 */
#pragma once
// Whether a measurement starts by itself when the main screen opens.

#include "Vitalune/Models/RemoteConfig/RemoteConfigEnumeration.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

enum class StartupMeasurementType { none, all, notAw };

// A case added to the enumeration needs a row here; without one its rawValue is empty and no text
// decodes to it.
inline constexpr std::array startupMeasurementTypeRawValues{
    std::pair{StartupMeasurementType::none, std::string_view("none")},
    std::pair{StartupMeasurementType::all, std::string_view("all")},
    std::pair{StartupMeasurementType::notAw, std::string_view("not_aw")},
};

[[nodiscard]] inline std::string_view rawValue(StartupMeasurementType value) {
    return rawValueIn<StartupMeasurementType>(startupMeasurementTypeRawValues, value);
}
// The text "none" gives the case none, whereas an unlisted text such as "notAw" gives nullopt.
[[nodiscard]] inline std::optional<StartupMeasurementType> startupMeasurementTypeFromRawValue(std::string_view text) {
    return caseIn<StartupMeasurementType>(startupMeasurementTypeRawValues, text);
}
