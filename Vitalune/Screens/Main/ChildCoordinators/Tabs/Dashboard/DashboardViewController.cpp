/*
 * Fills the dashboard's cards from health data, remote settings and user defaults, and keeps them
 * current while the screen lives. bindViewModel is the entry point: it picks the design, sets the
 * first state of the cards and then subscribes to later changes. New content from the view model
 * passes through showContent and then updateHeartScore, while a return to the foreground or a
 * change of day refreshes smaller parts. Challenge cards follow the stored start date and are
 * checked again at each appearance. Subscriptions hold the controller weakly and end with
 * disposeBag, except the calendar's roll-over, which has its own bag so that it can be replaced.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"

#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Models/HeartRisk/HeartRiskEstimate.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+Challenge.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+ChallengeProgress.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Comparison/Dashboard+Comparison.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Fakedoor/Dashboard+Fakedoor.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthInsights/Dashboard+HealthInsights.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/PersonalizedInsights/Dashboard+PersonalizedInsights.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Readiness/Dashboard+ReadinessCard.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Survey/Dashboard+Survey.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Trends/Dashboard+Trends.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/HealthMonitor/UserDefaults+AccuracyInfo.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Rx/Foundation+Rx.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"

namespace dashboard_controller {

using Void = std::monostate;
using DashboardView::UnblockContentView;

std::shared_ptr<Foundation::UserDefaults> standard() {
    return Foundation::UserDefaults::standard();
}

// Drops the notification itself so that the result can be merged with other Void streams. The
// routes source declares this function by hand instead of through a header, so a changed signature
// has to be changed there too.
Rx::Observable<Void> applicationEvents(const char* name) {
    return Rx::notification(Foundation::NotificationCenter::defaultCenter(), name)
        .map([](const Foundation::Notification&) { return Void{}; });
}

// Reduces the service's readinesses to the date and value that the readiness cards take, in the
// order the service gives them. Without readinesses the list is empty.
std::vector<ReadinessEntry> readinessEntries(const HealthMonitor::Service& service) {
    std::vector<ReadinessEntry> entries;
    for (const auto& item : service.readinesses())
        entries.push_back({item.date, item.readiness});
    return entries;
}

// The profile's age for the panels that need one: 40 without a profile or age.
std::int64_t userAge(const std::optional<VitaluneUser>& user) {
    constexpr std::int64_t defaultAge = 40;
    return user ? user->age.value_or(defaultAge) : defaultAge;
}

// Reads the stored profile, not the published one, so it can answer at once during a refresh.
// Without a user service or a stored profile, userAge receives nullopt and returns its default.
std::int64_t storedUserAge(const DashboardViewModel& model) {
    const auto stored = model.userService ? model.userService->storedUserObject() : std::nullopt;
    return userAge(stored ? std::optional(VitaluneUser(*stored)) : std::nullopt);
}

} // namespace dashboard_controller

// Gives the seconds from now to the next local midnight: at 23:30:00 that is 1800. The end is
// found by adding one calendar day to the start of today, not 86400 seconds, so days of 23 or 25
// hours around a clock change come out right. If the calendar gives no date, the period falls to
// the minimum of one second.
Foundation::TimeInterval DashboardViewController::calendarRollOverPeriod(Foundation::Date now) {
    const auto calendar = Foundation::Calendar::current();
    const auto tomorrow =
        calendar.date(Foundation::Calendar::Component::day, 1, calendar.startOfDay(now));
    const auto seconds = tomorrow ? roundedInt(tomorrow->timeIntervalSince(now)) : 0;
    // A zero period would make the repeating interval fire without letting time pass.
    return static_cast<Foundation::TimeInterval>(std::max<std::int64_t>(seconds, 1));
}

// Without a remote value, readiness is off; the calendar and the new blood pressure card below
// likewise default to false.
ReadinessType DashboardViewController::readinessType() const {
    return settings()._readinessFeature.value_or(ReadinessType::off);
}

bool DashboardViewController::isCalendarEnabled() const {
    return settings()._isDashboardCalendarEnabled.value_or(false);
}

bool DashboardViewController::isNewBloodPressureCard() const {
    return settings()._bpNewCard.value_or(false);
}

// The challenge cards are worked out again at each appearance because the day of the challenge can
// move on while the screen is out of sight.
void DashboardViewController::viewWillAppear(bool animated) {
    AppViewController::viewWillAppear(animated);
    updateChallengeCards();
}

NavigationBarStyle DashboardViewController::navigationBarStyle() const {
    NavigationBarStyle style;
    style.title = NavigationTitle::text("", false);
    style.backgroundColor = UIColor::clearColor();
    // Black is used if the named colour cannot be found.
    style.foregroundColor = UIColor::named("primary_medium_black").value_or(UIColor::blackColor());
    style.keepsDefaultScrollEdgeAppearance = false;
    return style;
}

// Drops the animated flag, which bindContent does not need: it pairs this stream with the content
// to decide when animations may resume.
Rx::Observable<dashboard_controller::Void> DashboardViewController::didAppear() const {
    return viewDidAppearInvoked()
        .map([](const bool&) { return dashboard_controller::Void{}; })
        .subscribeOn(Rx::MainScheduler::instance());
}

// Needs a view model, which the steps below dereference without a check. It should run once per
// controller, since another call would add a second set of subscriptions and each event would then
// be handled twice.
void DashboardViewController::bindViewModel() {
    const auto root = rootView();
    // This comes first because later steps read visibleDesign() and keep working with the design
    // they got; choosing the design afterwards would leave them bound to the wrong one.
    root->setDesign(settings()._dashboardNewActivityMeasurementStyle.value_or(false));
    updateHeartScore();
    updateSurveyCard();
    observeDayChangeWithoutCalendar();
    armCalendarRollOver();
    // Goes over all designs, not just the visible one, so each has its calendar and readiness type
    // set.
    for (const auto& design : root->designs()) {
        design->configureCalendar(isCalendarEnabled(), false);
        design->configure(readinessType());
    }
    applyCardVisibility();
    bindContent();
    bindCards();
    bindTabBarRestore();
    bindHealthKit();
    bindRoutes();
}

// Shows the survey only when it is enabled, there are measurements on three days, and the session
// checks pass too. Without a session service those cannot be made and the card stays hidden.
void DashboardViewController::updateSurveyCard() {
    const auto& model = *viewModel();
    bool shown = model.isSurveyEnabled && model.hasMeasurementsOnThreeDays();
    if (shown && model.sessionService) {
        const auto& defaults = *model.sessionService->userDefaults;
        const auto calendar = Foundation::Calendar::current();
        // Counts whole days elapsed, not calendar dates crossed: an install on Monday at 10:00
        // gives 1 on Wednesday at 09:00 and 2 an hour later.
        const auto days = calendar
                              .dateComponents({Foundation::Calendar::Component::day},
                                              model.sessionService->installDate(),
                                              Foundation::Date::now())
                              .day;
        // A missing session number counts as 0 and a missing day count as 0, so unknown values
        // hide the card. Session 3 on the second full day after install passes unless the survey
        // was closed; session 2 does not, however old the install is.
        shown = defaults.optionalInt(SessionService::sessionNumberKey).value_or(0) >= 3 &&
                days.value_or(0) >= 2 && !defaults.boolForKey("isSurveyClosed");
    } else {
        shown = false;
    }
    rootView()->visibleDesign()->surveyView->setHidden(!shown);
}

// Covers the screen without a calendar; armCalendarRollOver covers the other case, and each
// returns early when the other applies. The day is checked when the app becomes active, against
// the moment of binding.
void DashboardViewController::observeDayChangeWithoutCalendar() {
    if (isCalendarEnabled()) return;
    const auto since = Foundation::Date::now();
    const auto weak = weakSelf();
    dashboard_controller::applicationEvents(UIApplicationLifecycle::didBecomeActiveNotification)
        .filter([since](const dashboard_controller::Void&) { return isNewDay(since); })
        .observeOn(Rx::MainScheduler::instance())
        .subscribe([weak](const dashboard_controller::Void&) {
            if (const auto self = weak.lock()) self->resetReadinessDate();
        })
        .disposed(disposeBag);
}

// Sets the first visibility of the optional cards from the view model's switches and the stored
// flags. bindCards then applies later changes of those flags.
void DashboardViewController::applyCardVisibility() {
    const auto& model = *viewModel();
    const auto design = rootView()->visibleDesign();
    // Either reason is enough to hide the card: the user default that marks it hidden, or the
    // feature being off.
    design->fakedoorView->setHidden(
        dashboard_controller::standard()->boolForKey(DashboardViewModel::isFakedoorHiddenKey) ||
        !model.isFakedoorEnabled);
    design->challengeView->setHidden(!model.isChallengeEnabled || model.isChallengeTopCardHidden());
    // A stored start date keeps this view visible even with the feature off, so a challenge
    // already begun does not disappear from the insights.
    design->healthInsightsView->challengeView->setHidden(
        !model.isChallengeEnabled &&
        !dashboard_controller::standard()->optionalDate("challengeStartDate"));
    // Can only hide the panel; when insights are enabled, its visibility is left as it is.
    if (!model.isPersonalizedInsightsEnabled()) design->personalizedInsightsView->setHidden(true);
}

void DashboardViewController::bindContent() {
    const auto weak = weakSelf();
    const auto& model = *viewModel();
    const auto main = Rx::MainScheduler::instance();
    // Each published profile: the comparison takes its age band at once (the profile questions
    // after the first measurement answer after the card was filled), and until a heart-risk test
    // result is stored, both heart-risk panels show its estimate.
    if (model.userService) {
        // Held weakly so that the subscription does not extend the life of the session's
        // configuration. Without a session service the pointer is empty from the start.
        const std::weak_ptr<SessionHeartRiskTestResultConfig> results =
            model.sessionService ? model.sessionService->heartRiskTestResultConfig : nullptr;
        model.userService->user()
            .observeOn(main)
            .subscribe([weak, results](const VitaluneUser& user) {
                const auto self = weak.lock();
                if (!self || !self->viewModel()) return;
                const auto recent = self->viewModel()->last7Measurements();
                for (const auto& design : self->rootView()->designs())
                    design->comparisonView->configure(recent, dashboard_controller::userAge(user));
                const auto stored = results.lock();
                // An estimate must not replace a real test result. If the configuration is gone or
                // was never there, it is unknown whether a result exists, so the panels are left
                // alone.
                if (!stored || stored->heartRiskTestResult()) return;
                const auto estimate = estimateOptimalHeartRisk(user);
                for (const auto& design : self->rootView()->designs())
                    design->heartRiskView->configure(estimate);
            })
            .disposed(disposeBag);
    }
    if (model.sessionService) {
        // A saved test result overwrites any estimate on both panels. Later profiles then stop at
        // the check above, provided the configuration reports the result as stored.
        model.sessionService->heartRiskTestResultConfig->savedSubject.asObservable()
            .observeOn(main)
            .subscribe([weak](const HeartRiskTestResult& result) {
                const auto self = weak.lock();
                if (!self) return;
                for (const auto& design : self->rootView()->designs())
                    design->heartRiskView->configure(static_cast<int>(result.riskFactorCount),
                                                     result.userRiskPercentage,
                                                     result.optimalRiskPercentage);
            })
            .disposed(disposeBag);
    }
    bindPodcastCollection();
    model.refreshWithContentSubject.asObservable()
        .observeOn(main)
        .subscribe([weak](const DashboardViewModel::Content& content) {
            const auto self = weak.lock();
            if (!self) return;
            const auto& [last, recent, bloodPressure, changed] = content;
            // updateHeartScore runs second and fills the comparison again from
            // last7Measurements(), so its values are the ones that remain on that card.
            self->showContent(last, recent, bloodPressure, changed);
            self->updateHeartScore();
        })
        .disposed(disposeBag);
    // combineLatest gives nothing until both content and an appearance have occurred, and then
    // reacts to each new one of either. Animations therefore wait for a screen that has appeared
    // with data. Becoming active is merged in separately and resumes them without that condition.
    Rx::Observable<dashboard_controller::Void>::merge(
        {Rx::combineLatest(model.refreshWithContentSubject.asObservable(), didAppear())
             .map([](const auto&) { return dashboard_controller::Void{}; }),
         dashboard_controller::applicationEvents(
             UIApplicationLifecycle::didBecomeActiveNotification)})
        .observeOn(main)
        .subscribe([weak](const dashboard_controller::Void&) {
            const auto self = weak.lock();
            // With the new activity and measurement style, animations are not resumed from here.
            if (!self || self->rootView()->dashboardNewActivityMeasurementStyle) return;
            for (const auto& design : self->rootView()->designs())
                design->resumeAnimations();
        })
        .disposed(disposeBag);
    dashboard_controller::applicationEvents(UIApplicationLifecycle::willEnterForegroundNotification)
        .observeOn(main)
        .subscribe([weak](const dashboard_controller::Void&) {
            if (const auto self = weak.lock()) self->foregroundRefresh();
        })
        .disposed(disposeBag);
}

// Passes the same entries to both unblocked designs. The selected date is used only with the
// calendar enabled; otherwise it is nullopt, even if the service still holds one. Callers check
// first that the readiness type is card or full.
void DashboardViewController::configureReadiness() {
    const auto& service = viewModel()->healthMonitorService;
    if (!service) return;
    const auto entries = dashboard_controller::readinessEntries(*service);
    const auto selected = isCalendarEnabled() ? service->readinessesSelectedDate() : std::nullopt;
    rootView()->unblockedView->readinessView->configure(entries, selected);
    rootView()->unblockedBlackView->readinessView->configure(entries, selected);
}

// Spreads one content update over the readiness, last measurement, trends, comparison and blood
// pressure cards. The measurements arrive as arguments, while readiness is read from the service
// and the age from the stored profile.
void DashboardViewController::showContent(
    const std::optional<HealthVariability>& lastMeasurement,
    const std::vector<HealthVariability>& recentMeasurements,
    const std::optional<BloodPressureMeasurement>& lastBloodPressure, bool isNewMeasurement) {
    const auto& model = *viewModel();
    const auto root = rootView();
    const auto type = readinessType();
    if ((type == ReadinessType::card || type == ReadinessType::full) &&
        model.healthMonitorService) {
        const auto readinesses = model.healthMonitorService->readinesses();
        if (!readinesses.empty()) {
            std::optional<AccuracyInfo> accuracy;
            // Reading the stored accuracy can throw. The failure is treated like missing data, so
            // it costs only the analytics event and the cards below are still filled.
            try {
                accuracy =
                    accuracyInfo(*dashboard_controller::standard(), AccuracyInfo::userDefaultsKey);
            } catch (const std::exception&) {
                accuracy.reset();
            }
            // The accuracy is only a condition here and its content is not sent. The event carries
            // the date of the first readiness, which exists because the list was checked for being
            // empty.
            if (accuracy)
                AnalyticsService::shared()->track(
                    AnalyticsEvent::readiness(AnalyticsReadinessEvent::readinessCalculated(
                        readinesses.front().date, ReadinessCalculatingType::stressEnergy)));
        }
        configureReadiness();
    }
    root->configureLastMeasurement(lastMeasurement, model.interpreter, isNewMeasurement);
    const auto age = dashboard_controller::storedUserAge(model);
    for (const auto& design : root->designs()) {
        design->trendsView->configure(recentMeasurements);
        design->comparisonView->configure(recentMeasurements, age);
        design->configureBloodPressure(lastBloodPressure, isNewBloodPressureCard());
    }
}

// Refreshes the heart score card and, with it, the comparison. It runs during the first setup and
// again after each content update, so it collects its inputs itself instead of taking them from
// showContent.
void DashboardViewController::updateHeartScore() {
    const auto& model = *viewModel();
    std::vector<int> scores;
    if (model.healthMonitorService) {
        const auto all = model.healthMonitorService->updateHeartScores();
        // Keeps at most the last two scores in their order: five scores give the fourth and fifth,
        // while one or two are taken whole. The size check keeps the iterator from moving before
        // the beginning of a shorter list.
        const auto first = all.size() > 2 ? all.end() - 2 : all.begin();
        for (auto it = first; it != all.end(); ++it)
            scores.push_back(static_cast<int>(it->heartScore));
    }
    // One score is enough to unlock the detail screen. Without a health monitor service the list
    // is empty and the screen is locked again.
    heartAgeDetailScreenUnlocked = !scores.empty();
    const auto endDate = dashboard_controller::standard()->optionalDate(
        DashboardViewModel::heartAgeCalculatingEndDateKey);
    // The required number comes from the user defaults, with the view model's default where no
    // value is found.
    const auto required =
        SessionHeartAgeConfig::seededInt(*dashboard_controller::standard(),
                                         DashboardViewModel::heartAgeMeasurementCountKey)
            .value_or(DashboardViewModel::defaultHeartAgeMeasurementCount);
    // Every stored measurement counts towards the required number, not only the seven newest.
    const auto count = static_cast<int>(model.storedMeasurementCount());
    const auto recent = model.last7Measurements();
    const auto age = dashboard_controller::storedUserAge(model);
    for (const auto& design : rootView()->designs()) {
        design->heartScoreView->configure(scores, endDate, static_cast<int>(required), count);
        design->comparisonView->configure(recent, age);
    }
}

// A lighter refresh than showContent: it updates readiness, the last measurement and the blood
// pressure date, but leaves trends, comparison and heart score alone.
void DashboardViewController::foregroundRefresh() {
    const auto type = readinessType();
    if (type == ReadinessType::card || type == ReadinessType::full) configureReadiness();
    const auto recent = viewModel()->last7Measurements();
    // Takes the front element as the newest, so it relies on last7Measurements() listing the
    // newest first. An empty list gives nullopt, as front() would be undefined there.
    const auto newest = recent.empty() ? std::nullopt : std::optional(recent.front());
    const auto& service = viewModel()->healthMonitorService;
    const auto bloodPressure =
        service ? service->storageService()->lastBloodPressureItem() : std::nullopt;
    for (const auto& design : rootView()->designs()) {
        design->refreshLastMeasurement(newest);
        design->refreshBloodPressureDate(bloodPressure, isNewBloodPressureCard());
    }
}

// Arms one roll-over of the calendar to the next day. When it fires, it updates the calendars and
// arms itself again for the following midnight, with a freshly computed period and start of day.
void DashboardViewController::armCalendarRollOver() {
    if (!isCalendarEnabled()) return;
    // Replacing the bag disposes the previous timer and notification subscription, so only one
    // roll-over is armed at a time.
    calendarNextDayDisposeBag.emplace();
    const auto now = Foundation::Date::now();
    const auto main = Rx::MainScheduler::instance();
    const auto startOfNow = Foundation::Calendar::current().startOfDay(now);
    // Complements the timer, which does not run while the app is suspended. Start of day is
    // compared with start of day, so going from 23:50 to 00:10 counts as a change, while going
    // from 08:00 to 22:00 does not.
    const auto dayChanged = dashboard_controller::applicationEvents(
                                UIApplicationLifecycle::didBecomeActiveNotification)
                                .filter([startOfNow](const dashboard_controller::Void&) {
                                    return Foundation::Calendar::current().startOfDay(
                                               Foundation::Date::now()) > startOfNow;
                                });
    const auto interval =
        Rx::Observable<std::int64_t>::interval(calendarRollOverPeriod(now), main)
            .map([](const std::int64_t&) { return dashboard_controller::Void{}; });
    const auto weak = weakSelf();
    Rx::Observable<dashboard_controller::Void>::merge({interval, dayChanged})
        .observeOn(main)
        .subscribe([weak](const dashboard_controller::Void&) {
            const auto self = weak.lock();
            if (!self) return;
            for (const auto& design : self->rootView()->designs())
                design->configureCalendar(self->isCalendarEnabled(), true);
            // Arming again replaces the bag that holds this very subscription, so it is put off
            // until the event has been handled. The delay also covers rounding: with 10.4 seconds
            // left the period is 10, the timer fires 0.4 seconds before midnight, and one second
            // later the new period is already measured from the next day.
            Foundation::DispatchQueue::main().asyncAfter(1, [weak] {
                if (const auto again = weak.lock()) again->armCalendarRollOver();
            });
        })
        .disposed(*calendarNextDayDisposeBag);
}

void DashboardViewController::bindCards() {
    const auto weak = weakSelf();
    // Only the presence of a date matters here, and a stored value of another type counts as none.
    // Since equal results are filtered out, replacing one start date with another causes no
    // update; setting or removing the date does.
    Rx::observe(dashboard_controller::standard(), "challengeStartDate")
        .map([](const std::optional<Foundation::PropertyListValue>& value) {
            return value && value->is<Foundation::Date>();
        })
        .distinctUntilChanged()
        .subscribe([weak](const bool& hasDate) {
            const auto self = weak.lock();
            if (!self) return;
            const auto& model = *self->viewModel();
            const auto design = self->rootView()->visibleDesign();
            design->healthInsightsView->challengeView->setHidden(!hasDate &&
                                                                 !model.isChallengeEnabled);
            // The invitation needs all three: no challenge begun, the feature on and the card not
            // dismissed. With a start date stored it stays hidden whatever the other two say.
            const bool invitation =
                !hasDate && model.isChallengeEnabled &&
                !dashboard_controller::standard()->boolForKey("isChallengeTopCardHidden");
            design->challengeView->setHidden(!invitation);
            design->challengeProgressView->setHidden(invitation || model.isChallengeEnabled);
        })
        .disposed(disposeBag);
    // A missing value or one that is not a bool is skipped instead of being read as false, so
    // removing the key leaves the card as it was.
    Rx::observe(dashboard_controller::standard(), DashboardViewModel::isFakedoorHiddenKey)
        .compactMap(
            [](const std::optional<Foundation::PropertyListValue>& value) -> std::optional<bool> {
                const bool* flag = value ? value->getIf<bool>() : nullptr;
                if (!flag) return std::nullopt;
                return *flag;
            })
        .distinctUntilChanged()
        .observeOn(Rx::MainScheduler::instance())
        .subscribe([weak](const bool& hidden) {
            const auto self = weak.lock();
            if (!self) return;
            // The enabled switch is checked again here, so clearing the hidden flag cannot bring
            // up a card whose feature is off.
            self->rootView()->visibleDesign()->fakedoorView->setHidden(
                hidden || !self->viewModel()->isFakedoorEnabled);
        })
        .disposed(disposeBag);
}

// Chooses the challenge card from the view model's switch, the stored start date and the day
// reached. The decision is made at once, but the changes are posted to the main queue and run
// after the current call, in the order posted.
void DashboardViewController::updateChallengeCards() {
    const auto weak = weakSelf();
    const auto post = [weak](void (DashboardViewController::*change)()) {
        // The controller is looked up only when the block runs, so a change posted just before the
        // controller goes away is dropped.
        Foundation::DispatchQueue::main().async([weak, change] {
            if (const auto self = weak.lock()) ((*self).*change)();
        });
    };
    const auto& model = *viewModel();
    if (model.isChallengeEnabled) {
        post(&DashboardViewController::hideStartChallengeCard);
        return;
    }
    post(&DashboardViewController::hideInsightsChallengeCard);
    const auto day = model.challengeDay();
    const bool welcomeSeen = dashboard_controller::standard()->boolForKey("isWelcomeMessageSeen");
    // Completion needs the welcome message to have been seen. If daysCount() were 7, day 7 with
    // the message unseen would pass on to the progress card and set the flag below, and the next
    // call would show completion.
    if (welcomeSeen && day >= ChallengeConfig::daysCount()) {
        post(&DashboardViewController::showChallengeCompleted);
        return;
    }
    if (!dashboard_controller::standard()->optionalDate("challengeStartDate")) {
        post(&DashboardViewController::showStartChallengeCard);
        return;
    }
    // The message is marked as seen only from day 1 on, so day 0 shows progress and leaves the
    // flag unset.
    if (!welcomeSeen && day > 0)
        dashboard_controller::standard()->set(true, "isWelcomeMessageSeen");
    post(&DashboardViewController::showChallengeProgress);
}
