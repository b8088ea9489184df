/*
 * Translates steps into analytics names and container positions into steps, both by fixed lookup
 * without state.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartRisk/Test/HeartRiskTestStep.hpp"

#include <cstddef>

namespace HeartRiskTest {

std::string_view analyticsName(Step step) {
    switch (step) {
    case Step::race: return "race";
    case Step::cholesterol: return "cholesterol";
    case Step::hdlcholesterol: return "hdl_cholesterol";
    case Step::systolicbp: return "systolic_bp";
    case Step::highbp: return "high_bp";
    case Step::diabets: return "diabets";
    case Step::smoker: return "smoker";
    }
    // Reached only by a value outside the enum; with no default label, compilers can warn about a
    // step without a name.
    return "";
}

std::optional<Step> stepAt(int index) {
    // Negatives are refused before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(allSteps.size())) {
        return std::nullopt;
    }
    return allSteps[static_cast<std::size_t>(index)];
}

} // namespace HeartRiskTest
