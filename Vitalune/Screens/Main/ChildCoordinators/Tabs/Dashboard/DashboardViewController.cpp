#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/DashboardViewController.hpp"

#include "Vitalune/Extensions/Double+Rounding.hpp"
#include "Vitalune/Models/User/VitaluneUser.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+Challenge.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+ChallengeProgress.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+StartChallenge.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Fakedoor/Dashboard+Fakedoor.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthInsights/Dashboard+HealthInsights.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthInsights/Dashboard+InsightCard.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/PersonalizedInsights/Dashboard+PersonalizedInsights.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Readiness/Dashboard+ReadinessCard.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Trends/Dashboard+Trends.hpp"
#include "Vitalune/Services/Analytics/AnalyticsEvent.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"
#include "Vitalune/Services/Challenge/ChallengeConfig.hpp"
#include "Vitalune/Services/HealthKit/HealthKitService.hpp"
#include "Vitalune/Services/HealthMonitor/HealthMonitor+Service.hpp"
#include "Vitalune/Services/HealthMonitor/UserDefaults+AccuracyInfo.hpp"
#include "Vitalune/Services/Session/SessionHeartRiskTestResultConfig.hpp"
#include "Vitalune/Services/Session/SessionService.hpp"
#include "Vitalune/Services/Storage/HealthMonitor+Private+StorageSystemService.hpp"
#include "Vitalune/Services/User/UserService.hpp"

#include "Foundation/Calendar.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/NotificationCenter.hpp"
#include "Foundation/UserDefaults.hpp"
#include "Rx/Foundation+Rx.hpp"
#include "Rx/MainScheduler.hpp"
#include "Rx/Operators/Combining.hpp"
#include "UIKit/UIApplication+Lifecycle.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"

#include <algorithm>

namespace dashboard_controller {

using Void = std::monostate;
using DashboardView::UnblockContentView;

std::shared_ptr<Foundation::UserDefaults> standard() {
    return Foundation::UserDefaults::standard();
}

Rx::Observable<Void> applicationEvents(const char* name) {
    return Rx::notification(Foundation::NotificationCenter::defaultCenter(), name)
        .map([](const Foundation::Notification&) { return Void{}; });
}

std::vector<ReadinessEntry> readinessEntries(const HealthMonitor::Service& service) {
    std::vector<ReadinessEntry> entries;
    for (const auto& item : service.readinesses())
        entries.push_back({item.date, item.readiness});
    return entries;
}

} // namespace dashboard_controller

using namespace dashboard_controller;

Foundation::TimeInterval DashboardViewController::calendarRollOverPeriod(Foundation::Date now) {
    const auto calendar = Foundation::Calendar::current();
    const auto tomorrow =
        calendar.date(Foundation::Calendar::Component::day, 1, calendar.startOfDay(now));
    const auto seconds = tomorrow ? roundedInt(tomorrow->timeIntervalSince(now)) : 0;
    // A zero period would make the repeating interval fire without letting time pass.
    return static_cast<Foundation::TimeInterval>(std::max<std::int64_t>(seconds, 1));
}

ReadinessType DashboardViewController::readinessType() const {
    return settings()._readinessFeature.value_or(ReadinessType::off);
}

bool DashboardViewController::isCalendarEnabled() const {
    return settings()._isDashboardCalendarEnabled.value_or(false);
}

bool DashboardViewController::isNewBloodPressureCard() const {
    return settings()._bpNewCard.value_or(false);
}

void DashboardViewController::viewWillAppear(bool animated) {
    AppViewController::viewWillAppear(animated);
    updateChallengeCards();
}

void DashboardViewController::bindViewModel() {
    const auto root = rootView();
    root->setDesign(settings()._dashboardNewActivityMeasurementStyle.value_or(false));
    updateHeartScore();
    armCalendarRollOver();
    for (const auto& design : root->designs()) {
        design->configureCalendar(isCalendarEnabled(), false);
        design->configure(readinessType());
    }
    applyCardVisibility();
    bindContent();
    bindCards();
    bindHealthKit();
    bindRoutes();
}

void DashboardViewController::applyCardVisibility() {
    const auto& model = *viewModel();
    const auto design = rootView()->visibleDesign();
    design->fakedoorView->setHidden(
        standard()->boolForKey(DashboardViewModel::isFakedoorHiddenKey) ||
        !model.isFakedoorEnabled);
    design->challengeView->setHidden(!model.isChallengeEnabled || model.isChallengeTopCardHidden());
    design->healthInsightsView->challengeView->setHidden(
        !model.isChallengeEnabled && !standard()->optionalDate("challengeStartDate"));
    if (!model.isPersonalizedInsightsEnabled()) design->personalizedInsightsView->setHidden(true);
}

void DashboardViewController::bindContent() {
    const auto weak =
        std::weak_ptr(std::static_pointer_cast<DashboardViewController>(shared_from_this()));
    const auto& model = *viewModel();
    const auto main = Rx::MainScheduler::instance();
    if (model.sessionService) {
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
    model.refreshWithContentSubject.asObservable()
        .observeOn(main)
        .subscribe([weak](const DashboardViewModel::Content& content) {
            const auto self = weak.lock();
            if (!self) return;
            const auto& [last, recent, bloodPressure, changed] = content;
            self->showContent(last, recent, bloodPressure, changed);
            self->updateHeartScore();
        })
        .disposed(disposeBag);
    Rx::Observable<Void>::merge(
        {viewDidAppearInvoked().map([](bool) { return Void{}; }),
         applicationEvents(UIApplicationLifecycle::didBecomeActiveNotification)})
        .observeOn(main)
        .subscribe([weak](const Void&) {
            const auto self = weak.lock();
            if (!self || self->rootView()->dashboardNewActivityMeasurementStyle) return;
            for (const auto& design : self->rootView()->designs())
                design->resumeAnimations();
        })
        .disposed(disposeBag);
    applicationEvents(UIApplicationLifecycle::willEnterForegroundNotification)
        .observeOn(main)
        .subscribe([weak](const Void&) {
            if (const auto self = weak.lock()) self->foregroundRefresh();
        })
        .disposed(disposeBag);
}

void DashboardViewController::configureReadiness() {
    const auto& service = viewModel()->healthMonitorService;
    if (!service) return;
    const auto entries = readinessEntries(*service);
    const auto selected = isCalendarEnabled() ? service->readinessesSelectedDate() : std::nullopt;
    rootView()->unblockedView->readinessView->configure(entries, selected);
    rootView()->unblockedBlackView->readinessView->configure(entries, selected);
}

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
            try {
                accuracy = accuracyInfo(*standard(), AccuracyInfo::userDefaultsKey);
            } catch (const std::exception&) {
                accuracy.reset();
            }
            if (accuracy)
                AnalyticsService::shared()->track(
                    AnalyticsEvent::readiness(AnalyticsReadinessEvent::readinessCalculated(
                        readinesses.front().date, ReadinessCalculatingType::stressEnergy)));
        }
        configureReadiness();
    }
    root->configureLastMeasurement(lastMeasurement, model.interpreter, isNewMeasurement);
    for (const auto& design : root->designs()) {
        design->trendsView->configure(recentMeasurements);
        design->configureBloodPressure(lastBloodPressure, isNewBloodPressureCard());
    }
}

void DashboardViewController::updateHeartScore() {
    const auto& model = *viewModel();
    std::vector<int> scores;
    if (model.healthMonitorService) {
        const auto all = model.healthMonitorService->updateHeartScores();
        const auto first = all.size() > 2 ? all.end() - 2 : all.begin();
        for (auto it = first; it != all.end(); ++it)
            scores.push_back(static_cast<int>(it->heartScore));
    }
    heartAgeDetailScreenUnlocked = !scores.empty();
    const auto endDate =
        standard()->optionalDate(DashboardViewModel::heartAgeCalculatingEndDateKey);
    const auto required = standard()
                              ->optionalInt(DashboardViewModel::heartAgeMeasurementCountKey)
                              .value_or(DashboardViewModel::defaultHeartAgeMeasurementCount);
    // Every stored measurement counts towards the required number, not only the seven newest.
    const auto count = static_cast<int>(model.storedMeasurementCount());
    for (const auto& design : rootView()->designs())
        design->heartScoreView->configure(scores, endDate, static_cast<int>(required), count);
}

void DashboardViewController::foregroundRefresh() {
    const auto type = readinessType();
    if (type == ReadinessType::card || type == ReadinessType::full) configureReadiness();
    const auto recent = viewModel()->last7Measurements();
    const auto newest = recent.empty() ? std::nullopt : std::optional(recent.front());
    const auto& service = viewModel()->healthMonitorService;
    const auto bloodPressure =
        service ? service->storageService()->lastBloodPressureItem() : std::nullopt;
    for (const auto& design : rootView()->designs()) {
        design->refreshLastMeasurement(newest);
        design->refreshBloodPressureDate(bloodPressure, isNewBloodPressureCard());
    }
}

void DashboardViewController::armCalendarRollOver() {
    if (!isCalendarEnabled()) return;
    calendarNextDayDisposeBag.emplace();
    const auto now = Foundation::Date::now();
    const auto main = Rx::MainScheduler::instance();
    const auto startOfNow = Foundation::Calendar::current().startOfDay(now);
    const auto dayChanged = applicationEvents(UIApplicationLifecycle::didBecomeActiveNotification)
                                .filter([startOfNow](const Void&) {
                                    return Foundation::Calendar::current().startOfDay(
                                               Foundation::Date::now()) > startOfNow;
                                });
    const auto interval = Rx::Observable<std::int64_t>::interval(calendarRollOverPeriod(now), main)
                              .map([](const std::int64_t&) { return Void{}; });
    const auto weak =
        std::weak_ptr(std::static_pointer_cast<DashboardViewController>(shared_from_this()));
    Rx::Observable<Void>::merge({interval, dayChanged})
        .observeOn(main)
        .subscribe([weak](const Void&) {
            const auto self = weak.lock();
            if (!self) return;
            for (const auto& design : self->rootView()->designs())
                design->configureCalendar(self->isCalendarEnabled(), true);
            Foundation::DispatchQueue::main().asyncAfter(1, [weak] {
                if (const auto again = weak.lock()) again->armCalendarRollOver();
            });
        })
        .disposed(*calendarNextDayDisposeBag);
}

void DashboardViewController::bindCards() {
    const auto weak =
        std::weak_ptr(std::static_pointer_cast<DashboardViewController>(shared_from_this()));
    Rx::observe(standard(), "challengeStartDate")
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
            const bool invitation = !hasDate && model.isChallengeEnabled &&
                                    !standard()->boolForKey("isChallengeTopCardHidden");
            design->challengeView->setHidden(!invitation);
            design->challengeProgressView->setHidden(invitation || model.isChallengeEnabled);
        })
        .disposed(disposeBag);
    Rx::observe(standard(), DashboardViewModel::isFakedoorHiddenKey)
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
            self->rootView()->visibleDesign()->fakedoorView->setHidden(
                hidden || !self->viewModel()->isFakedoorEnabled);
        })
        .disposed(disposeBag);
}

void DashboardViewController::updateChallengeCards() {
    const auto weak =
        std::weak_ptr(std::static_pointer_cast<DashboardViewController>(shared_from_this()));
    const auto post = [weak](std::function<void(DashboardViewController&)> change) {
        Foundation::DispatchQueue::main().async([weak, change = std::move(change)] {
            if (const auto self = weak.lock()) change(*self);
        });
    };
    const auto& model = *viewModel();
    if (model.isChallengeEnabled) {
        post([](auto& self) {
            self.rootView()->visibleDesign()->startChallengeView->setHidden(true);
        });
        return;
    }
    post([](auto& self) {
        self.rootView()->visibleDesign()->healthInsightsView->challengeView->setHidden(true);
    });
    const auto day = model.challengeDay();
    const bool welcomeSeen = standard()->boolForKey("isWelcomeMessageSeen");
    if (welcomeSeen && day >= ChallengeConfig::daysCount()) {
        post([](auto& self) {
            const auto design = self.rootView()->visibleDesign();
            design->startChallengeView->setHidden(true);
            design->challengeProgressView->showCompletedState();
        });
        return;
    }
    if (!standard()->optionalDate("challengeStartDate")) {
        post([](auto& self) {
            const auto design = self.rootView()->visibleDesign();
            design->startChallengeView->setHidden(false);
            design->challengeProgressView->setHidden(true);
        });
        return;
    }
    if (!welcomeSeen && day > 0) standard()->set(true, "isWelcomeMessageSeen");
    const int daysLeft = day >= 2 ? ChallengeConfig::daysCount() - static_cast<int>(day) : 1;
    post([daysLeft](auto& self) {
        const auto design = self.rootView()->visibleDesign();
        design->startChallengeView->setHidden(true);
        design->challengeProgressView->setHidden(false);
        design->challengeProgressView->configure(std::max(daysLeft, 1), false);
    });
}

void DashboardViewController::bindHealthKit() {
    const auto& model = *viewModel();
    if (!model.healthKitService) return;
    const auto weak =
        std::weak_ptr(std::static_pointer_cast<DashboardViewController>(shared_from_this()));
    const auto main = Rx::MainScheduler::instance();
    model.healthKitService->permissionSubject.asObservable()
        .observeOn(main)
        .subscribe([weak](const HealthKitPermission& permission) {
            if (const auto self = weak.lock())
                self->rootView()->updateHealthKitState(permission !=
                                                       HealthKitPermission::authorized);
        })
        .disposed(disposeBag);
    model.healthKitService->syncSubject.asObservable()
        .observeOn(main)
        .subscribe([weak](const HealthKitBeatsState& state) {
            const auto self = weak.lock();
            if (!self) return;
            const bool accepted =
                self->viewModel()->healthKitService->userDefaults->boolForKey("acceptedPermission");
            self->rootView()->setSyncState(state == HealthKitBeatsState::sync && !accepted
                                               ? HealthKitBeatsState::nothing
                                               : state);
        })
        .disposed(disposeBag);
    model.startRefreshingHealthKitSubject.asObservable()
        .observeOn(main)
        .subscribe([weak](const Void&) {
            if (const auto self = weak.lock()) self->rootView()->startSyncLoading();
        })
        .disposed(disposeBag);
    model.endRefreshingHealthKitSubject.asObservable()
        .observeOn(main)
        .subscribe([weak](const Void&) {
            const auto self = weak.lock();
            if (!self) return;
            for (const auto& design : self->rootView()->designs())
                design->headerView->syncNavButton->showSync();
        })
        .disposed(disposeBag);
    model.healthKitSyncWithCount.asObservable()
        .observeOn(main)
        .subscribe([weak](const std::int64_t& count) {
            const auto self = weak.lock();
            if (!self) return;
            for (const auto& design : self->rootView()->designs())
                design->showHealthKitMeasurementBanner(static_cast<int>(count));
        })
        .disposed(disposeBag);
}

void DashboardViewController::bindRoutes() {
    bindViewModelRoutes();
    const auto& model = *viewModel();
    const auto design = rootView()->visibleDesign();
    UnblockContentView::taps(design->startChallengeView)
        .bind(model.openStartChallengeSubject)
        .disposed(disposeBag);
    UnblockContentView::taps(design->challengeProgressView)
        .bind(model.openChallengeProgressSubject)
        .disposed(disposeBag);
    UnblockContentView::taps(design->challengeView)
        .bind(model.openStartChallengeSubject)
        .disposed(disposeBag);
    UnblockContentView::taps(design->fakedoorView)
        .bind(model.openFakedoorScreen)
        .disposed(disposeBag);
    const auto weak =
        std::weak_ptr(std::static_pointer_cast<DashboardViewController>(shared_from_this()));
    Rx::Observable<Void>::merge(
        {applicationEvents(UIApplicationLifecycle::willEnterForegroundNotification),
         model.refreshChallengeProgressSubject.asObservable(), model.healthDataChanged()})
        .subscribe([weak](const Void&) {
            Foundation::DispatchQueue::main().async([weak] {
                if (const auto self = weak.lock()) self->updateChallengeCards();
            });
        })
        .disposed(disposeBag);
}

void DashboardViewController::bindViewModelRoutes() {
    const auto root = rootView();
    const auto& model = *viewModel();
    root->settingsTapped().bind(model.settingsButtonTappedSubject).disposed(disposeBag);
    root->refreshHealthKit().bind(model.refreshHealthKitSubject).disposed(disposeBag);
    root->takeMeasurement().bind(model.takeMeasurementSubject).disposed(disposeBag);
    root->openReadiness().bind(model.openReadinessSubject).disposed(disposeBag);
    root->openLastMeasurement().bind(model.openLastMeasurementSubject).disposed(disposeBag);
    root->heartAgeTapped().bind(model.heartAgeTappedSubject).disposed(disposeBag);
    root->openStartChallenge()
        .bind(model.openStartChallengeFromInsightCardSubject)
        .disposed(disposeBag);
    root->openVideo().bind(model.openVideoSubject).disposed(disposeBag);
    root->heartRiskTapped().bind(model.heartRiskTappedSubject).disposed(disposeBag);
    root->healthKitDeviceTapped().bind(model.healthKitDeviceTappedSubject).disposed(disposeBag);
    root->openHeartHealthReport().bind(model.openHeartHealthReportSubject).disposed(disposeBag);
    root->comparisonOpen().bind(model.comparisonOpenSubject).disposed(disposeBag);
    root->requestPermissionActivity()
        .bind(model.requestPermissionActivitySubject)
        .disposed(disposeBag);
    root->openLastSleep().bind(model.openLastSleepSubject).disposed(disposeBag);
    root->openLastWorkout().bind(model.openLastWorkoutSubject).disposed(disposeBag);
    root->fakeMeasurementTapped().bind(model.fakeMeasurementButtonTapped).disposed(disposeBag);
}
