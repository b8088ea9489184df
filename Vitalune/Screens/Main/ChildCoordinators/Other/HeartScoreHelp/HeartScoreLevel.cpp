/*
 * Maps each heart-score level to its texts and colours, one independent switch per property and no
 * state kept. Texts go through localized() on each call, and colours go through one helper that
 * replaces an unresolved name with grey. A new level needs a case in each of the five switches.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/HeartScoreHelp/HeartScoreLevel.hpp"

#include "Foundation/Characters.hpp"
#include "Vitalune/Extensions/Localized.hpp"

namespace {

// A colour name of the catalogue, or "#RRGGBB".
UIColor colorNamed(const char* name) {
    // The first character picks the lookup, so "#94BD3B" is parsed as a hex value and
    // "secondary_red" is looked up by name. The name must not be null, as it is read before any
    // check.
    if (name[0] == '#') return UIColor::make(name).value_or(UIColor::grayColor());
    return UIColor::named(name).value_or(UIColor::grayColor());
}

} // namespace

namespace HeartScoreLevels {

std::string title(HeartScoreLevel level) {
    switch (level) {
    case HeartScoreLevel::veryLow:
        return Foundation::capitalized(localized("hrv_veryLow"));
    case HeartScoreLevel::borderline:
        return localized("heart_score_borderline");
    case HeartScoreLevel::good:
        return localized("energy_good");
    case HeartScoreLevel::excellent:
        return localized("bpm_state_excellent");
    }
    // Reached only by a value cast from outside the enumeration. Having no default case lets the
    // compiler warn when a new level is left out.
    return {};
}

std::string rangeText(HeartScoreLevel level) {
    switch (level) {
    case HeartScoreLevel::veryLow:
        // Neighbouring ranges share their bound: 40 ends this one and begins the next, so these
        // texts cannot settle which level a score of exactly 40 has.
        return "(0 - 40)";
    case HeartScoreLevel::borderline:
        return "(40 - 60)";
    case HeartScoreLevel::good:
        return "(60 - 80)";
    case HeartScoreLevel::excellent:
        return "(80 - " + localized("heart_score_above") + ")";
    }
    return {};
}

std::string levelDescription(HeartScoreLevel level) {
    switch (level) {
    case HeartScoreLevel::veryLow:
        return localized("heart_score_very_low_level_description");
    case HeartScoreLevel::borderline:
        return localized("heart_score_borderline_level_description");
    case HeartScoreLevel::good:
        return localized("heart_score_good_level_description");
    case HeartScoreLevel::excellent:
        return localized("heart_score_excellent_level_description");
    }
    return {};
}

UIColor color(HeartScoreLevel level) {
    switch (level) {
    case HeartScoreLevel::veryLow:
        return colorNamed("secondary_red");
    case HeartScoreLevel::borderline:
        return colorNamed("secondary_orange");
    case HeartScoreLevel::good:
        return colorNamed("#94BD3B");
    case HeartScoreLevel::excellent:
        return colorNamed("secondary_green");
    }
    return UIColor::grayColor();
}

UIColor backgroundColor(HeartScoreLevel level) {
    switch (level) {
    case HeartScoreLevel::veryLow:
        return colorNamed("secondary_light_red");
    case HeartScoreLevel::borderline:
        return colorNamed("#FAF3E5");
    case HeartScoreLevel::good:
    case HeartScoreLevel::excellent:
        // Only the badge is shared: color() still gives these two levels different name colours.
        return colorNamed("secondary_light_green");
    }
    return UIColor::grayColor();
}

} // namespace HeartScoreLevels
