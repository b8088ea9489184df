/*
 * Decodes the five tab orders and turns them into a sorted list of tabs. The numbers are stored
 * exactly as given, without checks for repeats or gaps, and are compared only when orderedTabs is
 * called. The built-in default is taken from the media-source defaults, so it comes through the
 * same decoder as a remote value.
 */
#include "Vitalune/Models/RemoteConfig/RemoteConfigTabSettings.hpp"

#include "Vitalune/Models/RemoteConfig/MediaSourceSettings.hpp"
#include "Vitalune/Models/RemoteConfig/RemoteConfigJSONReader.hpp"

#include <algorithm>
#include <array>
#include <ostream>

using RemoteConfigJSON::asInt64;
using RemoteConfigJSON::required;
using RemoteConfigJSON::requireObject;

RemoteConfigTabItemSettings RemoteConfigTabItemSettings::decode(const nlohmann::json& json,
                                                                const std::string& path) {
    requireObject(json, path);
    return {required(json, "order", path, asInt64)};
}

RemoteConfigTabSettings RemoteConfigTabSettings::decode(const nlohmann::json& json,
                                                        const std::string& path) {
    requireObject(json, path);
    RemoteConfigTabSettings settings;
    // Tabs are read in this sequence and the first failure ends decoding: under the path
    // "tabs_config", a missing feed is reported as "tabs_config.feed" even if insights is missing
    // too.
    settings.feed = required(json, "feed", path, RemoteConfigTabItemSettings::decode);
    settings.measure = required(json, "measure", path, RemoteConfigTabItemSettings::decode);
    settings.challenge = required(json, "challenge", path, RemoteConfigTabItemSettings::decode);
    settings.aicoach = required(json, "aicoach", path, RemoteConfigTabItemSettings::decode);
    settings.insights = required(json, "insights", path, RemoteConfigTabItemSettings::decode);
    return settings;
}

RemoteConfigTabSettings RemoteConfigTabSettings::builtInDefault() {
    return MediaSourceSettings::builtInDefaults().tabSettings;
}

std::vector<MainTabBarType> RemoteConfigTabSettings::orderedTabs() const {
    // The entries must stay in declaration order, since that order settles ties. With feed 3,
    // measure 1, challenge 3, aicoach -2 and insights 9, the result is aicoach, measure, feed,
    // challenge, insights.
    std::array<std::pair<std::int64_t, MainTabBarType>, 5> entries{{
        {feed.order, MainTabBarType::feed},
        {measure.order, MainTabBarType::measure},
        {challenge.order, MainTabBarType::challenge},
        {aicoach.order, MainTabBarType::aicoach},
        {insights.order, MainTabBarType::insights},
    }};
    // Only the numbers are compared, so equal orders count as ties and the stable sort leaves them
    // in place; std::sort could swap feed and challenge in the example above.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& lhs, const auto& rhs) { return lhs.first < rhs.first; });
    std::vector<MainTabBarType> tabs;
    for (const auto& entry : entries) tabs.push_back(entry.second);
    return tabs;
}

void from_json(const nlohmann::json& json, RemoteConfigTabSettings& settings) {
    settings = RemoteConfigTabSettings::decode(json);
}

// Prints the tabs in declaration order with their numbers, not in the sorted order.
std::ostream& operator<<(std::ostream& out, const RemoteConfigTabSettings& settings) {
    return out << "{feed " << settings.feed.order << ", measure " << settings.measure.order
               << ", challenge " << settings.challenge.order << ", aicoach "
               << settings.aicoach.order << ", insights " << settings.insights.order << "}";
}
