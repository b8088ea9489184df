/*
 * Names each starting place for analytics; a value outside the enumerators reads as "onboarding".
 */
#include "Vitalune/Models/SymptomSpot.hpp"

std::string_view rawValue(SymptomSpot spot) {
    switch (spot) {
    case SymptomSpot::afterMeasurement:
        return "after_measurement";
    case SymptomSpot::onboarding:
        return "onboarding";
    case SymptomSpot::dashboard:
        return "dashboard";
    }
    return "onboarding";
}
