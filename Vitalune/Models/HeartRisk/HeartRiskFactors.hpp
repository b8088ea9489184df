#pragma once
// The items of a heart-risk result (`HeartRiskFactor`, `HeartRiskAdvice`: rank, title, body, built
// by the test screens) and the remote record of factor texts in 34 languages (`HeartRiskFactors`,
// decoded only). Plain values.

#include "Vitalune/Models/RemoteConfig/LocalizedText.hpp"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

struct HeartRiskFactor {
    std::int64_t rank = 0; // position in the list, smaller first
    std::string title;
    std::string body;
};

struct HeartRiskAdvice {
    std::int64_t rank = 0;
    std::string title;
    std::string body;
};

struct HeartRiskFactors {
    struct Factor {
        std::int64_t rank = 0;
        LocalizedText title;
        LocalizedText body;

        bool operator==(const Factor&) const = default;
    };

    Factor ageAbove50;
    Factor cholesterolAbove200;
    Factor hdlCholesterolBelow40;
    Factor smokerCurrent;
    Factor smokerFormerLess;
    Factor diabetesTrue;
    Factor cholesterolUnknown;
    Factor systolicBpAbove140;
    Factor systolicBpUnknown;
    Factor systolicBp140OrUnder;
    Factor cholesterol200OrUnder;

    // Every one of the eleven keys is required; keys beside them are ignored. Throws
    // RemoteConfigDecodingError naming the first member that fails; no partial record is made.
    [[nodiscard]] static HeartRiskFactors decode(const nlohmann::json& json);

    bool operator==(const HeartRiskFactors&) const = default;
};
