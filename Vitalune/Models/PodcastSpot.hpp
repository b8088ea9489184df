#pragma once
// Where a podcast is opened from; its raw text is what the podcast analytics events report.

#include "Vitalune/Models/RemoteConfig/RemoteConfigEnumeration.hpp"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

enum class PodcastSpot { dashboard, playlist, result };

inline constexpr std::array podcastSpotRawValues{
    std::pair{PodcastSpot::dashboard, std::string_view("dashboard")},
    std::pair{PodcastSpot::playlist, std::string_view("playlist")},
    std::pair{PodcastSpot::result, std::string_view("result")},
};

[[nodiscard]] inline std::string_view rawValue(PodcastSpot value) {
    return rawValueIn<PodcastSpot>(podcastSpotRawValues, value);
}
[[nodiscard]] inline std::optional<PodcastSpot> podcastSpotFromRawValue(std::string_view text) {
    return caseIn<PodcastSpot>(podcastSpotRawValues, text);
}
