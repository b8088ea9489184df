#pragma once
// The personalisation block's three pages in order (user info, symptoms, notifications) with
// their localised titles and subtitles and the analytics event each sends when first shown.

#include <array>
#include <optional>
#include <string>

class AnalyticsEvent;

enum class PersonalizationBlockViewPage { userInfo = 0, symptoms = 1, notifications = 2 };

inline constexpr std::array<PersonalizationBlockViewPage, 3> allPersonalizationBlockPages{
    PersonalizationBlockViewPage::userInfo, PersonalizationBlockViewPage::symptoms,
    PersonalizationBlockViewPage::notifications};

// `PersonalizationBlockView.title(for:)`.
[[nodiscard]] std::string title(PersonalizationBlockViewPage page);
// `PersonalizationBlockView.subtitle(for:)`: none for the symptoms page.
[[nodiscard]] std::optional<std::string> subtitle(PersonalizationBlockViewPage page);
// "HRV_new_result_shown_profile_screen", "measure_symptoms_open" {"spot": "onboarding"} or
// "prepush_screen_shown".
[[nodiscard]] AnalyticsEvent shownEvent(PersonalizationBlockViewPage page);
