#pragma once
// Where the sign-in method flow was opened; the raw value is sent as the analytics "spot".

#include <optional>
#include <string_view>

enum class AuthMethodSpot { settings, deeplink, symptoms, onboarding };

[[nodiscard]] constexpr std::string_view rawValue(AuthMethodSpot spot) {
    switch (spot) {
    case AuthMethodSpot::settings: return "settings";
    case AuthMethodSpot::deeplink: return "deeplink";
    case AuthMethodSpot::symptoms: return "symptoms";
    case AuthMethodSpot::onboarding: return "onboarding";
    }
    return "";
}

// Any other text yields no spot.
[[nodiscard]] constexpr std::optional<AuthMethodSpot> authMethodSpot(std::string_view raw) {
    for (const auto spot : {AuthMethodSpot::settings, AuthMethodSpot::deeplink,
                            AuthMethodSpot::symptoms, AuthMethodSpot::onboarding})
        if (rawValue(spot) == raw) return spot;
    return std::nullopt;
}
