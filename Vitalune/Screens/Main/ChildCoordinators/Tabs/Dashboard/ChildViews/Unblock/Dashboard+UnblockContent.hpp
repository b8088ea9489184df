#pragma once
// What the dashboard's two content designs share: the header above a scroll view holding one
// column of panels (spacing 16), the panels both designs have, the gate that drops panel taps
// while the content scrolls (and for 100 ms after the finger lifts), the header style from the
// scroll offset, the HealthKit measurement banner and the operations the view controller calls on
// both designs alike. A design adds its readiness card, last-measurement and activity panels and
// the order of the column. Made with make<Design>(); main queue only.

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/UI/Views/AppSubView.hpp"
#include "Vitalune/Models/ReadinessType.hpp"
#include "Vitalune/Models/Storage/BloodPressureMeasurement.hpp"
#include "Vitalune/Models/Storage/HealthVariability.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Header/Dashboard+Header.hpp"
#include "Vitalune/Screens/Shared/Dashboard+ScrollViewStyle.hpp"

#include "Foundation/Date.hpp"
#include "Rx/Observable.hpp"
#include "Rx/PublishSubject.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIStackView.hpp"

#include <memory>
#include <optional>
#include <variant>
#include <vector>
#include "Vitalune/Extensions/UIKit/UIScrollView+DragTapGate.hpp"

class OneTouchScrollView;
class UIRefreshControl;
class UIScrollView;

namespace DashboardView {

class BloodPressureView;
class CalendarView;
class ChallengeProgressView;
class ChallengeView;
class FakedoorView;
class HealthInsightsView;
class HealthKitDeviceView;
class HealthKitMeasurementBannerView;
class HeartRiskView;
class HeartScoreView;
class NewBloodPressureView;
class OldLastMeasurementView;
class PodcastCollectionView;
class SurveyView;
class ComparisonView;
class HeartHealthReportView;
class PersonalizedInsightsView;
class ReadinessCardBase;
class ScreenTitleView;
class StartChallengeView;
class TotalMeasurementsView;
class TrendsView;
class ZoomInOutView;

// The column: on every layout it gives the scroll view holding it its own size as content size.
class ColumnStackView : public UIStackView {
public:
    void layoutSubviews() override;
};

class UnblockContentView : public AppSubView {
public:
    using Void = std::monostate;
    static constexpr CGFloat spacing = 16;

    ~UnblockContentView() override;

    Rx::PublishSubject<Foundation::Date> selectedCalendarDateChanged;
    Rx::PublishSubject<Void> refreshHealthKitSubject;
    Rx::PublishSubject<Void> takeMeasurementSubject;
    Rx::PublishSubject<bool> openReadinessSubject;
    Rx::PublishSubject<HealthVariability> openLastMeasurementSubject;
    Rx::PublishSubject<Void> viewAllMeasurementSubject;
    Rx::PublishSubject<Void> openLastSleepSubject;
    Rx::PublishSubject<Void> openLastWorkoutSubject;
    Rx::PublishSubject<Void> viewAllActivitySubject;
    Rx::PublishSubject<Void> requestPermissionActivitySubject;
    Rx::PublishSubject<Void> trendOpenSubject;
    Rx::PublishSubject<Void> comparisonOpenSubject;
    Rx::PublishSubject<std::optional<CGRect>> openMeasuringDeviceSubject;
    Rx::PublishSubject<std::optional<CGRect>> openHowToMeasureWatchSubject;
    Rx::PublishSubject<std::optional<CGRect>> openInsightsSubject;
    Rx::PublishSubject<Void> openHeartHealthReportSubject;
    Rx::PublishSubject<Void> openBloodPressureSubject;
    Rx::PublishSubject<Void> openStartChallengeSubject;
    Rx::PublishSubject<Void> openVideoSubject;
    Rx::PublishSubject<Void> heartAgeTappedSubject;
    Rx::PublishSubject<Void> heartRiskTappedSubject;
    Rx::PublishSubject<Void> healthKitDeviceTappedSubject;

    const std::shared_ptr<HeaderView> headerView;
    const std::shared_ptr<OneTouchScrollView> scrollView;
    // Pull to refresh on the scroll view; made by the set-up.
    std::shared_ptr<UIRefreshControl> refreshControl;
    const std::shared_ptr<UIStackView> stackView = Foundation::makeShared<ColumnStackView>();

    const std::shared_ptr<ScreenTitleView> screenTitleView;
    std::shared_ptr<CalendarView> calendarView;
    const std::shared_ptr<ChallengeProgressView> challengeProgressView;
    const std::shared_ptr<OldLastMeasurementView> oldLastMeasurentView;
    const std::shared_ptr<PersonalizedInsightsView> personalizedInsightsView;
    const std::shared_ptr<FakedoorView> fakedoorView;
    const std::shared_ptr<ChallengeView> challengeView;
    const std::shared_ptr<StartChallengeView> startChallengeView;
    const std::shared_ptr<HeartScoreView> heartScoreView;
    const std::shared_ptr<NewBloodPressureView> newBpView;
    const std::shared_ptr<HealthInsightsView> healthInsightsView;
    const std::shared_ptr<TrendsView> trendsView;
    const std::shared_ptr<HeartRiskView> heartRiskView;
    const std::shared_ptr<BloodPressureView> bloodPressureView;
    const std::shared_ptr<HealthKitDeviceView> healthKitDeviceView;
    const std::shared_ptr<TotalMeasurementsView> totalMeasurementsView;
    const std::shared_ptr<PodcastCollectionView> podcastCollectionView;
    const std::shared_ptr<SurveyView> surveyView;
    const std::shared_ptr<ComparisonView> comparisonView;
    const std::shared_ptr<HeartHealthReportView> heartHealthReportView;

    std::shared_ptr<HealthKitMeasurementBannerView> healthKitMeasurementBannerView;
    bool configuratedCalendarInteractions = false;

    // The design's readiness card (both designs' cards share their base).
    [[nodiscard]] virtual std::shared_ptr<ReadinessCardBase> readinessCard() const = 0;
    // The design's current last-measurement panel (hidden when readiness is off).
    [[nodiscard]] virtual std::shared_ptr<UIView> lastMeasurementPanel() const = 0;

    // `off` takes the readiness card out for good and shows the older last-measurement card in
    // place of the design's panel; `card` and `full` show the panel.
    void configure(ReadinessType readinessType);
    // Shows or hides the calendar strip; `reset` replaces it with a fresh one (second in the
    // column) set to now. The strip's date output is bound once per strip.
    void configureCalendar(bool isEnabled, bool reset);
    // Chooses the new or the older blood-pressure card and fills it.
    void configureBloodPressure(const std::optional<BloodPressureMeasurement>& measurement,
                                bool isNewCard);
    // The same choice; only the card's date line is written.
    void refreshBloodPressureDate(const std::optional<BloodPressureMeasurement>& measurement,
                                  bool isNewCard);
    // Shows or hides the HealthKit device card (hidden: zero height).
    void configureHealthKitDevice(bool isVisible);
    // Slides in the banner about `count` imported measurements; nothing below 1 or while a banner
    // is on screen.
    void showHealthKitMeasurementBanner(int count);
    // Slides the banner out and drops it; nothing without a banner.
    void hideHealthKitMeasurementBanner();
    // Restarts the readiness video and the older card's background animation.
    virtual void resumeAnimations();
    // The last-measurement panel and the older card's date line for the latest measurement.
    virtual void refreshLastMeasurement(const std::optional<HealthVariability>& measurement) = 0;
    // The pull-to-refresh action: asks for a HealthKit refresh, then reports the pull.
    void refresh();

    // Whether panel taps pass now (false while a finger drags the content and for 100 ms after).
    [[nodiscard]] bool isTapAllowed() const { return !dragGate_.isDragging(); }
    // Taps recognised on `view`.
    [[nodiscard]] static Rx::Observable<Void> taps(const std::shared_ptr<UIView>& view);

protected:
    explicit UnblockContentView(CGFloat readinessHeight);

    void setupViews() override;
    void setup() override;
    // The column, top to bottom.
    [[nodiscard]] virtual std::vector<std::shared_ptr<UIView>> arrangedPanels() const = 0;
    // Binds the design's own panels (readiness tap, last measurement, activity) through `gate`.
    virtual void bindDesignOutputs() = 0;
    // Runs on every scroll event, including the first.
    virtual void didScroll() {}

    // `source` passes into `target` only while taps are allowed.
    template <class T>
    void gate(const Rx::Observable<T>& source, const Rx::PublishSubject<T>& target);
    // The column with the design's panels (in the design's order) after the calendar.
    [[nodiscard]] std::vector<std::shared_ptr<UIView>>
    column(const std::vector<std::shared_ptr<UIView>>& designPanels) const;
    // Merges the design's last-measurement panel's actions with the older card's, through `gate`.
    void bindMeasurementPanel(const Rx::Observable<Void>& take, const Rx::Observable<Void>& viewAll,
                              const Rx::Observable<HealthVariability>& open);
    // Binds what both designs' own panels report: the readiness tap, the last-measurement and the
    // activity panels' actions, each through `gate`.
    template <class Readiness, class LastMeasurement, class Activity>
    void bindDesignPanels(const Readiness& readiness, const LastMeasurement& lastMeasurement,
                          const Activity& activity);
    // The card's frame in window coordinates, none without a superview.
    [[nodiscard]] std::optional<CGRect> windowFrame(const std::shared_ptr<UIView>& card);

private:
    void bindOutputs();
    void bindScrolling();
    void bindCalendar();
    std::shared_ptr<UIView> healthKitDeviceContent() const;

    const CGFloat readinessHeight_;
    DragTapGate dragGate_;
};

template <class T>
void UnblockContentView::gate(const Rx::Observable<T>& source,
                              const Rx::PublishSubject<T>& target) {
    const std::weak_ptr<UnblockContentView> weak =
        std::static_pointer_cast<UnblockContentView>(shared_from_this());
    source
        .subscribe([weak, target](const T& value) {
            const auto self = weak.lock();
            if (self && self->isTapAllowed()) target.onNext(value);
        })
        .disposed(disposeBag);
}

template <class Readiness, class LastMeasurement, class Activity>
void UnblockContentView::bindDesignPanels(const Readiness& readiness,
                                          const LastMeasurement& lastMeasurement,
                                          const Activity& activity) {
    gate(readiness->tapObservable(), openReadinessSubject);
    bindMeasurementPanel(lastMeasurement->takeMeasurementSubject.asObservable(),
                         tap(lastMeasurement->viewAllButton),
                         lastMeasurement->openLastMeasurementSubject.asObservable());
    gate(activity->openLastSleepSubject.asObservable(), openLastSleepSubject);
    gate(activity->openLastWorkoutSubject.asObservable(), openLastWorkoutSubject);
    gate(tap(activity->viewAllButton), viewAllActivitySubject);
}

} // namespace DashboardView
