#pragma once
// The moments ("spots") at which the store-review prompt may be asked, each switched on by the
// remote settings under "rate_us_config". A switch counts as on only when present and true. Value.

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

struct RateUsConfigSettings {
    // The spots, numbered as their switches are ordered; the raw text is the JSON key. Screens
    // pass a spot to the rate-us service.
    enum class CodingKeys : int {
        onResultScreen = 0,
        afterResultSaved = 1,
        afterResultTutorialPassed = 2,
        afterInsightCardClosed = 3,
        afterCourseLessonCompleted = 4,
        afterCourseClosed = 5,
        onPostScreen = 6,
        afterCommunityPostClosed = 7,
        afterPostLike = 8,
        afterCommentLike = 9,
        afterStressTestResult = 10,
    };
    static constexpr std::size_t spotCount = 11;

    std::optional<bool> _onResultScreen;
    std::optional<bool> _afterResultSaved;
    std::optional<bool> _afterResultTutorialPassed;
    std::optional<bool> _afterInsightCardClosed;
    std::optional<bool> _afterCourseLessonCompleted;
    std::optional<bool> _afterCourseClosed;
    std::optional<bool> _onPostScreen;
    std::optional<bool> _afterCommunityPostClosed;
    std::optional<bool> _afterPostLike;
    std::optional<bool> _afterCommentLike;
    std::optional<bool> _afterStressTestResult;

    // Every spot is optional; a value other than a boolean or null fails. Throws
    // RemoteConfigDecodingError.
    [[nodiscard]] static RateUsConfigSettings decode(const nlohmann::json& json,
                                                     const std::string& path = {});

    // Whether the spot's switch is present and true.
    [[nodiscard]] bool isEnabled(CodingKeys spot) const;

    bool operator==(const RateUsConfigSettings&) const = default;

private:
    [[nodiscard]] const std::optional<bool>& value(CodingKeys spot) const;
    [[nodiscard]] std::optional<bool>& value(CodingKeys spot);
};

// Every spot, in order.
[[nodiscard]] const std::array<RateUsConfigSettings::CodingKeys, RateUsConfigSettings::spotCount>&
allRateUsSpots();
// The spot's JSON key ("after_post_like").
[[nodiscard]] std::string_view rawValue(RateUsConfigSettings::CodingKeys spot);

void from_json(const nlohmann::json& json, RateUsConfigSettings& settings);
std::ostream& operator<<(std::ostream& out, const RateUsConfigSettings& settings);
