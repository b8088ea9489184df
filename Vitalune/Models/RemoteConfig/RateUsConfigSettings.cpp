/*
 * Decodes, queries and prints the rate-us switches by looping over one list of spots. For each
 * spot, rawValue gives the JSON key and value gives the matching field, so decoding and printing
 * need no code per switch. The spot list, the key table, the switch in value and the enumeration's
 * numbers must therefore change together.
 */
#include "Vitalune/Models/RemoteConfig/RateUsConfigSettings.hpp"

#include "Vitalune/Models/RemoteConfig/RemoteConfigJSONReader.hpp"

#include <ostream>
#include <utility>

using RemoteConfigJSON::asBool;
using RemoteConfigJSON::optional;
using RemoteConfigJSON::requireObject;
using Spot = RateUsConfigSettings::CodingKeys;

namespace {

// Indexed by the enumeration's number, so the order here is part of the meaning:
// Spot::afterPostLike is 8 and picks the ninth text, "after_post_like". Swapping two lines would
// silently load each switch from the other's key.
constexpr std::array<std::string_view, RateUsConfigSettings::spotCount> spotKeys{
    "on_result_screen",
    "after_result_saved",
    "after_result_tutorial_passed",
    "after_insight_card_closed",
    "after_course_lesson_completed",
    "after_course_closed",
    "on_post_screen",
    "after_community_post_closed",
    "after_post_like",
    "after_comment_like",
    "after_stress_test_result",
};

} // namespace

const std::array<Spot, RateUsConfigSettings::spotCount>& allRateUsSpots() {
    static constexpr std::array<Spot, RateUsConfigSettings::spotCount> spots{
        Spot::onResultScreen,         Spot::afterResultSaved,
        Spot::afterResultTutorialPassed, Spot::afterInsightCardClosed,
        Spot::afterCourseLessonCompleted, Spot::afterCourseClosed,
        Spot::onPostScreen,           Spot::afterCommunityPostClosed,
        Spot::afterPostLike,          Spot::afterCommentLike,
        Spot::afterStressTestResult,
    };
    return spots;
}

// A number outside 0 to 10 makes at() throw std::out_of_range.
std::string_view rawValue(Spot spot) { return spotKeys.at(static_cast<std::size_t>(spot)); }

RateUsConfigSettings RateUsConfigSettings::decode(const nlohmann::json& json,
                                                  const std::string& path) {
    requireObject(json, path);
    RateUsConfigSettings settings;
    for (const auto spot : allRateUsSpots()) {
        // Writes through the private non-const overload of value. An absent or null key stores
        // nullopt, which operator== tells apart from a stored false although isEnabled treats both
        // as off.
        settings.value(spot) = optional(json, std::string(rawValue(spot)), path, asBool);
    }
    return settings;
}

bool RateUsConfigSettings::isEnabled(CodingKeys spot) const { return value(spot).value_or(false); }

const std::optional<bool>& RateUsConfigSettings::value(CodingKeys spot) const {
    switch (spot) {
    case Spot::onResultScreen: return _onResultScreen;
    case Spot::afterResultSaved: return _afterResultSaved;
    case Spot::afterResultTutorialPassed: return _afterResultTutorialPassed;
    case Spot::afterInsightCardClosed: return _afterInsightCardClosed;
    case Spot::afterCourseLessonCompleted: return _afterCourseLessonCompleted;
    case Spot::afterCourseClosed: return _afterCourseClosed;
    case Spot::onPostScreen: return _onPostScreen;
    case Spot::afterCommunityPostClosed: return _afterCommunityPostClosed;
    case Spot::afterPostLike: return _afterPostLike;
    case Spot::afterCommentLike: return _afterCommentLike;
    case Spot::afterStressTestResult: return _afterStressTestResult;
    }
    // Reached only when the argument is a number that matches none of the cases above.
    return _onResultScreen;
}

std::optional<bool>& RateUsConfigSettings::value(CodingKeys spot) {
    // std::as_const selects the const overload; without it this function would call itself without
    // end. Casting const away is allowed because this overload runs only on a non-const object.
    return const_cast<std::optional<bool>&>(std::as_const(*this).value(spot));
}

void from_json(const nlohmann::json& json, RateUsConfigSettings& settings) {
    settings = RateUsConfigSettings::decode(json);
}

std::ostream& operator<<(std::ostream& out, const RateUsConfigSettings& settings) {
    out << "{";
    for (const auto spot : allRateUsSpots()) {
        // Only switches that are on are printed, so absent and false look the same: with just
        // afterPostLike on, the output is "{after_post_like }".
        if (settings.isEnabled(spot)) out << rawValue(spot) << " ";
    }
    return out << "}";
}
