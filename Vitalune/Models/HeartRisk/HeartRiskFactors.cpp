/*
 * Turns the remote JSON of factor texts into one record by walking a table that pairs each JSON
 * key with the member it fills. decode checks the root object and hands each key to required
 * together with decodeFactor, which checks the nested object and reads its rank, title and body.
 */
#include "Vitalune/Models/HeartRisk/HeartRiskFactors.hpp"

#include "Vitalune/Models/RemoteConfig/RemoteConfigJSONReader.hpp"

#include <array>

namespace {

using Field = HeartRiskFactors::Factor HeartRiskFactors::*;

struct FactorKey {
    Field field;
    const char* key;
};

// decode walks these rows from the top, so their order decides which key is reported when several
// are bad. A new member needs its own row and a larger count; without a row it would keep its
// defaults and raise no error.
constexpr std::array<FactorKey, 11> factorKeys{{
    {&HeartRiskFactors::ageAbove50, "age_above_50"},
    {&HeartRiskFactors::cholesterolAbove200, "cholesterol_above_200"},
    {&HeartRiskFactors::hdlCholesterolBelow40, "hdl_cholesterol_below_40"},
    {&HeartRiskFactors::smokerCurrent, "smoker_current"},
    {&HeartRiskFactors::smokerFormerLess, "smoker_former_less"},
    {&HeartRiskFactors::diabetesTrue, "diabetes_true"},
    {&HeartRiskFactors::cholesterolUnknown, "cholesterol_unknown"},
    {&HeartRiskFactors::systolicBpAbove140, "systolic_bp_above_140"},
    {&HeartRiskFactors::systolicBpUnknown, "systolic_bp_unknown"},
    {&HeartRiskFactors::systolicBp140OrUnder, "systolic_bp_140_or_under"},
    {&HeartRiskFactors::cholesterol200OrUnder, "cholesterol_200_or_under"},
}};

HeartRiskFactors::Factor decodeFactor(const nlohmann::json& json, const std::string& path) {
    using namespace RemoteConfigJSON;
    requireObject(json, path);
    HeartRiskFactors::Factor factor;
    factor.rank = required(json, "rank", path, asInt64);
    factor.title = required(json, "title", path, LocalizedText::decode);
    factor.body = required(json, "body", path, LocalizedText::decode);
    return factor;
}

} // namespace

HeartRiskFactors HeartRiskFactors::decode(const nlohmann::json& json) {
    RemoteConfigJSON::requireObject(json, "");
    HeartRiskFactors factors;
    for (const auto& [field, key] : factorKeys) {
        // field is a pointer to member, so the row for "diabetes_true" assigns
        // factors.diabetesTrue.
        factors.*field = RemoteConfigJSON::required(json, key, "", decodeFactor);
    }
    return factors;
}
