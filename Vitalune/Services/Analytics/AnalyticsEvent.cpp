/*
 * Builds the single event type from any family and answers for whichever one it holds. Every
 * static function does the same thing: it moves its argument into the variant through the private
 * constructor. From then on name() and parameters() visit the held family and pass on its answer,
 * and the stream operator prints the two together. The copy, move, comparison and destruction code
 * for the whole variant is generated here as well.
 */
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"

#include <ostream>

// The argument is taken by value and moved twice, into the Family parameter and then into family_,
// so no parameter set is copied on the way. The variant picks its alternative from the argument's
// type, which is why the body is the same in every function below.
AnalyticsEvent AnalyticsEvent::heartRateVariability(AnalyticsHeartRateVariabilityEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::measure(AnalyticsMeasureEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::camera(AnalyticsCameraEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::newResult(AnalyticsNewResultEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::comparison(AnalyticsComparisonEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::readiness(AnalyticsReadinessEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::heartAge(AnalyticsHeartAgeEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::healthKit(AnalyticsHealthKitEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::healthKitActivity(AnalyticsHealthKitActivityEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::healthReport(AnalyticsHealthReportEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::heartRiskTest(AnalyticsHeartRiskTestEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::bloodPressure(AnalyticsBloodPressureEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::share(AnalyticsShareEvent event) {
    return AnalyticsEvent(std::move(event));
}

// For example, dashboard(AnalyticsDashboardEvent::calendarTapped()) leaves family_ holding an
// AnalyticsDashboardEvent, and name() then returns what that event's own name() gives.
AnalyticsEvent AnalyticsEvent::dashboard(AnalyticsDashboardEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::feed(AnalyticsFeedEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::tabBar(AnalyticsTabBarEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::insights(AnalyticsInsightsEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::podcast(AnalyticsPodcastEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::challenge(AnalyticsChallengeEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::aicoach(AnalyticsAICoachEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::survey(AnalyticsSurveyEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::fakedoor(AnalyticsFakedoorEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::launch(AnalyticsLaunchEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent
AnalyticsEvent::appTrackingTransparency(AnalyticsAppTrackingTransparencyEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::notification(AnalyticsNotificationEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::push(AnalyticsPushEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::consent(AnalyticsConsentEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::onboarding(AnalyticsOnboardingEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent
AnalyticsEvent::onboardingQuestionnaire(AnalyticsOnboardingQuestionnaireEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::quiz(AnalyticsQuizOnboardingEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::settings(AnalyticsSettingsEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::updateOldVersion(AnalyticsUpdateOldVersionEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::auth(AnalyticsAuthEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::symptoms(AnalyticsSymptomsEvent event) {
    return AnalyticsEvent(std::move(event));
}

AnalyticsEvent AnalyticsEvent::rateUs(AnalyticsRateUsEvent event) {
    return AnalyticsEvent(std::move(event));
}

// The one place where family_ is first filled from a family value; the static functions above all
// end here.
AnalyticsEvent::AnalyticsEvent(Family family) : family_(std::move(family)) {}
AnalyticsEvent::AnalyticsEvent(const AnalyticsEvent& other) = default;
// Moving leaves the source holding the same family with moved-from contents, so assign to it
// before reading it again. Being noexcept lets a std::vector move its events when it grows instead
// of copying them.
AnalyticsEvent::AnalyticsEvent(AnalyticsEvent&& other) noexcept = default;
AnalyticsEvent& AnalyticsEvent::operator=(const AnalyticsEvent& other) = default;
AnalyticsEvent& AnalyticsEvent::operator=(AnalyticsEvent&& other) noexcept = default;
AnalyticsEvent::~AnalyticsEvent() = default;

// The variant compares which family is held before it compares the contents. A survey tapped and a
// coach tapped are therefore unequal whatever their parameters, and two events of one family fall
// through to that family's own comparison.
bool AnalyticsEvent::operator==(const AnalyticsEvent& other) const {
    return family_ == other.family_;
}

// The generic lambda is compiled once for each alternative, so a family without a const name()
// returning a string stops the build here.
std::string AnalyticsEvent::name() const {
    return std::visit([](const auto& event) { return event.name(); }, family_);
}

// The written return type of the lambda is essential. Without it the lambda would return a copy,
// and this function would hand out a reference to a temporary that is already gone. As written,
// the reference leads into family_ and lasts as long as this event is neither destroyed nor
// assigned over.
const Backend::AnalyticsParameters& AnalyticsEvent::parameters() const {
    return std::visit(
        [](const auto& event) -> const Backend::AnalyticsParameters& { return event.parameters(); },
        family_);
}

std::ostream& operator<<(std::ostream& out, const AnalyticsEvent& event) {
    using Backend::operator<<; // the parameters' namespace is not found by argument lookup
    // Returns the stream so that further output can be chained. The temporary string from name()
    // lives until the whole statement ends.
    return out << event.name() << " params: " << event.parameters();
}
