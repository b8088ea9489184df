#pragma once
// The app's mirror of the engine's result parameters, with each parameter's title and tile icon.
// Titles and icons are for the main thread.

#include "HealthMonitor/Service/HMHealthMonitor+InterpretationType.hpp"

#include <array>
#include <iosfwd>
#include <memory>
#include <string>

class UIImage;

namespace HealthMonitor {

enum class InterpretationType {
    summary,
    bpm,
    stress,
    energy,
    tension,
    healthBalance,
    harmony,
    brainBodySynthesis,
    avrr,
    sdnn,
    rmssd,
    pnn50,
    hrv,
    cv,
    respiratoryRate,
    relativeFrequency,
    totalPower,
    lf,
    hf,
    vlf,
};

inline constexpr std::array allInterpretationTypes{
    InterpretationType::summary,           InterpretationType::bpm,
    InterpretationType::stress,            InterpretationType::energy,
    InterpretationType::tension,           InterpretationType::healthBalance,
    InterpretationType::harmony,           InterpretationType::brainBodySynthesis,
    InterpretationType::avrr,              InterpretationType::sdnn,
    InterpretationType::rmssd,             InterpretationType::pnn50,
    InterpretationType::hrv,               InterpretationType::cv,
    InterpretationType::respiratoryRate,   InterpretationType::relativeFrequency,
    InterpretationType::totalPower,        InterpretationType::lf,
    InterpretationType::hf,                InterpretationType::vlf};

// The engine's parameter of the same name.
[[nodiscard]] HMHealthMonitor::InterpretationType engineType(InterpretationType type);
// The case's name as written here ("healthBalance").
[[nodiscard]] const char* name(InterpretationType type);

// The title's key, "" for the five spectral parameters that have none.
[[nodiscard]] const char* titleKey(InterpretationType type);
// The localised title; empty without a key.
[[nodiscard]] std::string title(InterpretationType type);
// The tile image's name in the image catalogue, "" for an empty image.
[[nodiscard]] const char* iconName(InterpretationType type);
// The tile image; a new empty image without a name. A named image missing from the catalogue
// stops the program with a message naming it.
[[nodiscard]] std::shared_ptr<UIImage> icon(InterpretationType type);

std::ostream& operator<<(std::ostream& out, InterpretationType type);

} // namespace HealthMonitor
