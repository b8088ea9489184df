/*
 * Maps an hour to a period, a period to its word, and that word to a clip in the main bundle.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Readiness/ReadinessView+VideoType.hpp"

#include "Foundation/Bundle.hpp"
#include "Foundation/Calendar.hpp"

std::string rawValue(ReadinessVideoType type) {
    switch (type) {
    case ReadinessVideoType::morning: return "morning";
    case ReadinessVideoType::day: return "day";
    case ReadinessVideoType::evening: return "evening";
    case ReadinessVideoType::night: return "night";
    case ReadinessVideoType::empty: return "empty";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "empty";
}

ReadinessVideoType readinessVideoType(std::optional<Foundation::Date> date) {
    const auto hour = Foundation::Calendar::current().component(
        Foundation::Calendar::Component::hour, date.value_or(Foundation::Date::now()));
    // Both ends count and minutes are ignored: 11:59 has hour 11 and is morning, 12:00 is day,
    // while 22:00 and 04:59 fall through to night.
    if (hour >= 5 && hour <= 11) return ReadinessVideoType::morning;
    if (hour >= 12 && hour <= 17) return ReadinessVideoType::day;
    if (hour >= 18 && hour <= 21) return ReadinessVideoType::evening;
    return ReadinessVideoType::night;
}

std::optional<Foundation::URL> videoURL(ReadinessVideoType type) {
    return Foundation::Bundle::main()->url("readiness_" + rawValue(type), "mp4");
}
