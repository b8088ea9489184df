/*
 * Wraps any event family in one type, so that code which sends or logs events needs a single
 * parameter type. A caller builds a family value, passes it to the matching static function and
 * gets an AnalyticsEvent holding it in a variant. Readers then use name() and parameters(), or
 * family() when they need the concrete type. Adding a family takes an alternative in the variant,
 * a static function here and its definition in the source file.
 */
#pragma once
// One analytics event: a family case wrapping one case of that family. The value alone decides
// the event name and the parameters the analytics sinks receive. A plain value, copied freely and
// never stored; built and sent on any thread.

#include "Vitalune/Services/Analytics/AnalyticsAppEvents.hpp"
#include "Vitalune/Services/Analytics/AnalyticsContentEvents.hpp"
#include "Vitalune/Services/Analytics/AnalyticsMeasurementEvents.hpp"

#include "Backend/AnalyticsValue.hpp"

#include <iosfwd>
#include <string>
#include <variant>

// Holds exactly one family value at a time. The family cannot be changed in place from outside;
// assigning another event replaces it whole.
class AnalyticsEvent {
public:
    // One alternative per family.
    using Family = std::variant<
        AnalyticsHeartRateVariabilityEvent, AnalyticsMeasureEvent, AnalyticsCameraEvent,
        AnalyticsNewResultEvent, AnalyticsComparisonEvent, AnalyticsReadinessEvent,
        AnalyticsHeartAgeEvent, AnalyticsHealthKitEvent, AnalyticsHealthKitActivityEvent,
        AnalyticsHealthReportEvent, AnalyticsHeartRiskTestEvent, AnalyticsBloodPressureEvent,
        AnalyticsShareEvent, AnalyticsDashboardEvent, AnalyticsFeedEvent, AnalyticsTabBarEvent,
        AnalyticsInsightsEvent, AnalyticsPodcastEvent, AnalyticsChallengeEvent,
        AnalyticsAICoachEvent, AnalyticsSurveyEvent, AnalyticsFakedoorEvent, AnalyticsLaunchEvent,
        AnalyticsAppTrackingTransparencyEvent, AnalyticsNotificationEvent, AnalyticsPushEvent,
        AnalyticsConsentEvent, AnalyticsOnboardingEvent, AnalyticsOnboardingQuestionnaireEvent,
        AnalyticsQuizOnboardingEvent, AnalyticsSettingsEvent, AnalyticsUpdateOldVersionEvent,
        AnalyticsAuthEvent, AnalyticsSymptomsEvent, AnalyticsRateUsEvent>;

    // The static functions are the public way to build an event from a family value. Each accepts
    // one family type, so passing a camera event to measure() does not compile.
    [[nodiscard]] static AnalyticsEvent
    heartRateVariability(AnalyticsHeartRateVariabilityEvent event);
    [[nodiscard]] static AnalyticsEvent measure(AnalyticsMeasureEvent event);
    [[nodiscard]] static AnalyticsEvent camera(AnalyticsCameraEvent event);
    [[nodiscard]] static AnalyticsEvent newResult(AnalyticsNewResultEvent event);
    [[nodiscard]] static AnalyticsEvent comparison(AnalyticsComparisonEvent event);
    [[nodiscard]] static AnalyticsEvent readiness(AnalyticsReadinessEvent event);
    [[nodiscard]] static AnalyticsEvent heartAge(AnalyticsHeartAgeEvent event);
    [[nodiscard]] static AnalyticsEvent healthKit(AnalyticsHealthKitEvent event);
    [[nodiscard]] static AnalyticsEvent healthKitActivity(AnalyticsHealthKitActivityEvent event);
    [[nodiscard]] static AnalyticsEvent healthReport(AnalyticsHealthReportEvent event);
    [[nodiscard]] static AnalyticsEvent heartRiskTest(AnalyticsHeartRiskTestEvent event);
    [[nodiscard]] static AnalyticsEvent bloodPressure(AnalyticsBloodPressureEvent event);
    [[nodiscard]] static AnalyticsEvent share(AnalyticsShareEvent event);
    // Takes the finished family event, so the spot, period or other details are already settled
    // before the call.
    [[nodiscard]] static AnalyticsEvent dashboard(AnalyticsDashboardEvent event);
    [[nodiscard]] static AnalyticsEvent feed(AnalyticsFeedEvent event);
    [[nodiscard]] static AnalyticsEvent tabBar(AnalyticsTabBarEvent event);
    [[nodiscard]] static AnalyticsEvent insights(AnalyticsInsightsEvent event);
    [[nodiscard]] static AnalyticsEvent podcast(AnalyticsPodcastEvent event);
    [[nodiscard]] static AnalyticsEvent challenge(AnalyticsChallengeEvent event);
    // The name is one lower-case word here, while the family class writes AICoach; search for both
    // when tracing its uses.
    [[nodiscard]] static AnalyticsEvent aicoach(AnalyticsAICoachEvent event);
    [[nodiscard]] static AnalyticsEvent survey(AnalyticsSurveyEvent event);
    [[nodiscard]] static AnalyticsEvent fakedoor(AnalyticsFakedoorEvent event);
    [[nodiscard]] static AnalyticsEvent launch(AnalyticsLaunchEvent event);
    [[nodiscard]] static AnalyticsEvent
    appTrackingTransparency(AnalyticsAppTrackingTransparencyEvent event);
    [[nodiscard]] static AnalyticsEvent notification(AnalyticsNotificationEvent event);
    [[nodiscard]] static AnalyticsEvent push(AnalyticsPushEvent event);
    [[nodiscard]] static AnalyticsEvent consent(AnalyticsConsentEvent event);
    [[nodiscard]] static AnalyticsEvent onboarding(AnalyticsOnboardingEvent event);
    // Separate from onboarding() and quiz(), which take different classes, so the three groups of
    // events stay distinct when compared.
    [[nodiscard]] static AnalyticsEvent
    onboardingQuestionnaire(AnalyticsOnboardingQuestionnaireEvent event);
    [[nodiscard]] static AnalyticsEvent quiz(AnalyticsQuizOnboardingEvent event);
    [[nodiscard]] static AnalyticsEvent settings(AnalyticsSettingsEvent event);
    [[nodiscard]] static AnalyticsEvent updateOldVersion(AnalyticsUpdateOldVersionEvent event);
    [[nodiscard]] static AnalyticsEvent auth(AnalyticsAuthEvent event);
    [[nodiscard]] static AnalyticsEvent symptoms(AnalyticsSymptomsEvent event);
    [[nodiscard]] static AnalyticsEvent rateUs(AnalyticsRateUsEvent event);

    // Copying, moving, comparing and destroying go through every family: they are compiled once,
    // in the source file, not in every file that sends an event.
    AnalyticsEvent(const AnalyticsEvent& other);
    // The moves are declared by hand because the declared destructor and copy operations would
    // otherwise suppress them, and a move would quietly become a copy of the strings and
    // parameters.
    AnalyticsEvent(AnalyticsEvent&& other) noexcept;
    AnalyticsEvent& operator=(const AnalyticsEvent& other);
    AnalyticsEvent& operator=(AnalyticsEvent&& other) noexcept;
    ~AnalyticsEvent();

    // For code that must know the concrete family, for instance through std::visit or std::get_if.
    // The reference belongs to this event and must not outlive it.
    [[nodiscard]] const Family& family() const { return family_; }
    // Gives the caller its own string, unlike parameters(), which refers to data inside the event.
    [[nodiscard]] std::string name() const;
    // Do not keep the reference from a temporary event beyond the statement that made it; copy the
    // set instead.
    [[nodiscard]] const Backend::AnalyticsParameters& parameters() const;

    // Equal means the same family, the same case and equal parameters. The compiler derives the !=
    // form from this one.
    bool operator==(const AnalyticsEvent& other) const;

private:
    // Explicit and private, so a bare Family never turns into an event unnoticed and outside code
    // goes through the static functions.
    explicit AnalyticsEvent(Family family);

    // The only state. Its alternatives should each be a different type, because a type listed
    // twice would leave the conversion from a family value ambiguous.
    Family family_;
};

// The name and the parameters, as the console line shows them.
std::ostream& operator<<(std::ostream& out, const AnalyticsEvent& event);
