/*
 * Builds the scrolling dashboard column that the designs share and turns its taps into subjects
 * for the owner. The constructor only makes the panels; setupViews() puts them in the hierarchy
 * and setup() constrains and binds them, which needs a finished object held by a shared_ptr.
 * Derived classes add their panels through virtual calls. Afterwards the configure functions
 * choose between alternative panels by hiding one of them, and the banner functions slide a
 * temporary view over the column. Subscriptions live in disposeBag and capture the view weakly, so
 * they do not keep it alive.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Unblock/Dashboard+UnblockContent.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/BloodPressure/Dashboard+BloodPressure+Info.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/BloodPressure/Dashboard+BloodPressure.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Calendar/Dashboard+Calendar.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+Challenge.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+ChallengeProgress.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Challenge/Dashboard+StartChallenge.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Comparison/Dashboard+Comparison.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Fakedoor/Dashboard+Fakedoor.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthInsights/Dashboard+HealthInsights.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthInsights/Dashboard+InsightCard.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthKitDevice/Dashboard+HealthKitDevice.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartHealthReport/Dashboard+HeartHealthReport.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartRisk/Dashboard+HeartRisk.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HeartScore/Dashboard+HeartScore.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView+Info.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView+ViewAll.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/LastMeasurement/OldMeasurementContent/Dashboard+OldLastMeasurementView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/NewBloodPressure/Dashboard+NewBloodPressure+Info.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/NewBloodPressure/Dashboard+NewBloodPressure.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/PersonalizedInsights/Dashboard+PersonalizedInsights.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Podcasts/Dashboard+PodcastCollection.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Readiness/Dashboard+ReadinessCard.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/ScreenTitle/Dashboard+ScreenTitle.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Survey/Dashboard+Survey.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/TotalMeasurements/Dashboard+TotalMeasurements.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/Trends/Dashboard+Trends.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/HealthKitMeasurementBanner/Dashboard+HealthKitMeasurementBanner.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Unblock/Dashboard+PersonalizedInsightsRow.hpp"
#include "Vitalune/Services/Analytics/AnalyticsMeasurementEvents.hpp"
#include "Vitalune/Services/Analytics/AnalyticsService.hpp"

#include "AVFoundation/AVPlayer.hpp"
#include "Foundation/DispatchQueue.hpp"
#include "Foundation/Locale.hpp"
#include "Rx/MainScheduler.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIColor.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIGestureRecognizer+Rx.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIPanGestureRecognizer.hpp"
#include "UIKit/UIRefreshControl.hpp"
#include "UIKit/UIScrollView+Rx.hpp"
#include "UIKit/UITapGestureRecognizer.hpp"

namespace DashboardView {

// Makes each shared panel up front, whether or not it will be visible. The height is only stored:
// the readiness card belongs to the derived class and does not exist yet, and a virtual call from
// here would not reach that class.
UnblockContentView::UnblockContentView(CGFloat readinessHeight)
    : headerView(make<HeaderView>()), scrollView(Foundation::makeShared<OneTouchScrollView>()),
      screenTitleView(make<ScreenTitleView>()), calendarView(make<CalendarView>()),
      challengeProgressView(make<ChallengeProgressView>()),
      oldLastMeasurentView(make<OldLastMeasurementView>()),
      personalizedInsightsView(make<PersonalizedInsightsView>(
          PersonalizedInsightsView::RowFactory(makePersonalizedInsightsRow))),
      fakedoorView(make<FakedoorView>()), challengeView(make<ChallengeView>()),
      startChallengeView(make<StartChallengeView>()), heartScoreView(make<HeartScoreView>()),
      newBpView(make<NewBloodPressureView>()), healthInsightsView(make<HealthInsightsView>()),
      trendsView(make<TrendsView>()), heartRiskView(make<HeartRiskView>()),
      bloodPressureView(make<BloodPressureView>()),
      healthKitDeviceView(make<HealthKitDeviceView>()),
      totalMeasurementsView(make<TotalMeasurementsView>()),
      podcastCollectionView(make<PodcastCollectionView>()), surveyView(make<SurveyView>()),
      comparisonView(make<ComparisonView>()), heartHealthReportView(make<HeartHealthReportView>()),
      readinessHeight_(readinessHeight) {
    dashboardScrollViewStyle(*scrollView);
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(spacing);
}

UnblockContentView::~UnblockContentView() = default;

// The column is pinned at top, left and width only, so no constraint tells the scroll view how
// tall its content is. Copying the size after layout does: a column of 390 by 5200 gives that
// content size, and showing or hiding a panel updates it on the next layout. Under a superview
// that is not a scroll view the cast yields null and nothing happens.
void ColumnStackView::layoutSubviews() {
    UIStackView::layoutSubviews();
    if (const auto scroll = std::dynamic_pointer_cast<UIScrollView>(superview()))
        scroll->setContentSize(frame().size);
}


void UnblockContentView::setupViews() {
    // White stands in if the colour string cannot be parsed.
    setBackgroundColor(UIColor::make("#ECF1F4").value_or(UIColor::whiteColor()));
    const auto language = Foundation::Locale::current().languageCode();
    // Shown for the language code "en" alone. A missing code is an empty optional, which compares
    // unequal, so the panel is hidden then too. The language is read once, here.
    personalizedInsightsView->setHidden(language != std::optional<std::string>("en"));
    refreshControl = Foundation::makeShared<UIRefreshControl>();
    // A clear tint makes the spinner invisible while pulling down still triggers the refresh.
    refreshControl->setTintColor(UIColor::clearColor());
    // This view owns the refresh control, and the control owns the handler. A strong capture would
    // close that loop and keep the dashboard alive.
    refreshControl->addTarget(UIControl::Event::valueChanged,
                              [weak = weak_from_this()] {
                                  if (const auto self = std::static_pointer_cast<UnblockContentView>(
                                          weak.lock()))
                                      self->refresh();
                              });
    scrollView->setRefreshControl(refreshControl);
    addSubview(scrollView);
    // Added after the scroll view so that the header is drawn over the content passing beneath it.
    addSubview(headerView);
    scrollView->addSubview(stackView);
    // The order of the list is the order on screen, from top to bottom.
    for (const auto& panel : arrangedPanels())
        stackView->addArrangedSubview(panel);
}

// The views have to be in the hierarchy before this runs, because the constraints refer to their
// superviews.
void UnblockContentView::setup() {
    AppSubView::setup();
    // The header starts at the very top of the view, while the scroll view below starts at the
    // safe area.
    headerView->makeConstraints(
        [](ConstraintMaker& make) { make.top().left().right().equalToSuperview(); });
    const auto guide = safeAreaLayoutGuide();
    scrollView->makeConstraints([guide](ConstraintMaker& make) {
        make.top().equalTo(guide->topAnchor());
        make.left().right().bottom().equalToSuperview();
    });
    const auto scroll = scrollView;
    // The column keeps its own height; the scroll view's content size follows it on layout.
    stackView->makeConstraints([scroll](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        // Tying the width to the scroll view leaves nothing to scroll sideways.
        make.width().equalTo(scroll);
    });
    // Goes through the virtual accessor, so each design's own card gets the height its class
    // passed in, 456 or 480.
    readinessCard()->makeConstraints(
        [height = readinessHeight_](ConstraintMaker& make) { make.height().equalTo(height); });
    bindOutputs();
}

// Each call adds a new recogniser to the view, so a view should be bound once per output. The
// result carries no gesture data, only the fact of a tap.
Rx::Observable<UnblockContentView::Void>
UnblockContentView::taps(const std::shared_ptr<UIView>& view) {
    const auto recognizer = Foundation::makeShared<UITapGestureRecognizer>();
    view->addGestureRecognizer(recognizer);
    return gestureEvents(recognizer)
        .filter([](const std::shared_ptr<UITapGestureRecognizer>& tap) {
            // A tap counts when it has been recognised; other states, such as cancelled, are
            // dropped.
            return tap->state() == UIGestureRecognizer::State::ended;
        })
        .map([](const std::shared_ptr<UITapGestureRecognizer>&) { return Void{}; });
}

// Gives the card's frame in window coordinates, or nullopt when the card has no superview.
std::optional<CGRect> UnblockContentView::windowFrame(const std::shared_ptr<UIView>& card) {
    // Pending layout is applied first; otherwise the frame could date from before the last change
    // to the column.
    layoutIfNeeded();
    const auto superview = card->superview();
    if (!superview) return std::nullopt;
    // A frame is expressed in its superview's coordinates, so the superview has to convert it; the
    // null target stands for the window. A card at y 40 in a superview whose top is at 300 in the
    // window gives 340.
    return superview->convert(card->frame(), nullptr);
}

// Meant to run once, from setup(). A second run would subscribe to the sync button again, and each
// press would then be tracked and sent twice.
void UnblockContentView::bindOutputs() {
    bindScrolling();
    bindDesignOutputs();
    gate(taps(heartScoreView->contentView), heartAgeTappedSubject);
    gate(taps(healthInsightsView->challengeView), openStartChallengeSubject);
    gate(taps(healthInsightsView->welcomeVideoView), openVideoSubject);
    gate(taps(trendsView->contentView), trendOpenSubject);
    gate(taps(comparisonView->comparisonCard), comparisonOpenSubject);
    gate(taps(heartRiskView->contentView), heartRiskTappedSubject);
    const std::weak_ptr<UnblockContentView> weak =
        std::static_pointer_cast<UnblockContentView>(shared_from_this());
    // Measures the card at the moment of the tap, not when it is bound, so scrolling in between is
    // accounted for. The two optionals differ in meaning: an empty outer one, when the dashboard
    // is gone, makes compactMap drop the tap, while an empty inner one, when the card has no
    // superview, is passed on. Listeners therefore have to handle a tap without a frame.
    const auto frames = [weak](const std::shared_ptr<UIView>& card) {
        return taps(card).compactMap(
            [weak, card](const Void&) -> std::optional<std::optional<CGRect>> {
                const auto self = weak.lock();
                if (!self) return std::nullopt;
                return self->windowFrame(card);
            });
    };
    gate(frames(healthInsightsView->insightsView), openInsightsSubject);
    gate(frames(healthInsightsView->measuringDeviceView), openMeasuringDeviceSubject);
    gate(frames(healthInsightsView->howToMeasureWatchView), openHowToMeasureWatchSubject);
    gate(taps(heartHealthReportView->contentView), openHeartHealthReportSubject);
    // configureBloodPressure() leaves one of the two cards visible, and both lead to the same
    // subject, so the owner need not know which is in use.
    gate(Rx::Observable<Void>::merge(
             {taps(bloodPressureView->contentView), taps(newBpView->contentView)}),
         openBloodPressureSubject);
    gate(taps(healthKitDeviceView->contentView), healthKitDeviceTappedSubject);
    // The header lies outside the scrolling column, and its button subscribes directly instead of
    // going through gate(). The "icon" label tells this trigger apart from the "pulldown" one in
    // refresh().
    tap(headerView->syncNavButton->button)
        .subscribe([weak](const Void&) {
            const auto self = weak.lock();
            if (!self) return;
            AnalyticsService::shared()->track(
                AnalyticsEvent::healthKit(AnalyticsHealthKitEvent::refreshTriggered("icon")));
            self->refreshHealthKitSubject.onNext({});
        })
        .disposed(disposeBag);
}

// Follows the offset to switch the column's touches and the header style, and to drive
// didScroll(). The second subscription gives the touches back when a motion ends.
void UnblockContentView::bindScrolling() {
    const std::weak_ptr<UnblockContentView> weak =
        std::static_pointer_cast<UnblockContentView>(shared_from_this());
    dragGate_.follow(scrollView, disposeBag);
    // The first offset is the one at subscription, not a scroll.
    contentOffset(scrollView)
        .subscribe([weak, first = Foundation::makeShared<bool>(true)](const CGPoint& offset) {
            const auto self = weak.lock();
            if (!self) return;
            // The first offset leaves touches and header style as they are but still reaches
            // didScroll(), so a design can check what is visible from the start. The flag sits
            // behind a shared pointer so that it can change inside the lambda and copies of the
            // lambda share it.
            if (!*first) {
                // Only a moving scroll (a drag, its coasting or an animation) holds the column's
                // touches until it ends; an offset set at once has no end to wait for.
                const auto& scroll = *self->scrollView;
                self->stackView->setUserInteractionEnabled(
                    !(scroll.isDragging() || scroll.isDecelerating() || scroll.isScrollAnimating()));
                // The limit is exclusive: an offset of 10 keeps the default style and 10.5
                // switches it. Pulling down gives negative offsets, which also keep the default.
                self->headerView->setStyle(offset.y > 10 ? HeaderView::Style::scroll
                                                         : HeaderView::Style::default_);
            }
            *first = false;
            self->didScroll();
        })
        .disposed(disposeBag);
    // One source for each kind of motion that can disable the touches above; without its end event
    // the column would stay unresponsive after that motion. The end of a drag also arrives when
    // coasting follows: touches return for a moment, and the next offset, with isDecelerating()
    // true, takes them away again.
    Rx::Observable<Void>::merge({didEndDragging(scrollView).map([](bool) { return Void{}; }),
                                 didEndDecelerating(scrollView),
                                 didEndScrollingAnimation(scrollView)})
        .subscribe([weak](const Void&) {
            if (const auto self = weak.lock()) self->stackView->setUserInteractionEnabled(true);
        })
        .disposed(disposeBag);
}

// The pull ends at once and does not wait for the health data, so the control is ready for another
// pull while the owner is still working on the first.
void UnblockContentView::refresh() {
    refreshHealthKitSubject.onNext({});
    refreshControl->endRefreshing();
    AnalyticsService::shared()->track(
        AnalyticsEvent::healthKit(AnalyticsHealthKitEvent::refreshTriggered("pulldown")));
}

// Chooses which last-measurement panel is visible: the shared older one when readiness is off, the
// design's own otherwise. Off also takes the readiness card out of the column.
void UnblockContentView::configure(ReadinessType readinessType) {
    if (readinessType == ReadinessType::off) {
        const auto card = readinessCard();
        stackView->removeArrangedSubview(card);
        // removeArrangedSubview() only ends the stack's layout of the card; it would remain a
        // subview and stay on screen without this call.
        card->removeFromSuperview();
        lastMeasurementPanel()->setHidden(true);
        oldLastMeasurentView->setHidden(false);
        return;
    }
    lastMeasurementPanel()->setHidden(false);
    oldLastMeasurentView->setHidden(true);
}

// With reset, a new calendar replaces the old one and starts at the current date; without it, the
// existing calendar only reloads. Either way isEnabled decides whether it is visible.
void UnblockContentView::configureCalendar(bool isEnabled, bool reset) {
    if (reset) {
        stackView->removeArrangedSubview(calendarView);
        calendarView->removeFromSuperview();
        calendarView = make<CalendarView>();
        // Position 1 is directly below the title, where column() placed the first calendar. The
        // two have to change together.
        stackView->insertArrangedSubview(calendarView, 1);
        // The new calendar has no subscriber yet; clearing the flag lets bindCalendar() run for it
        // below.
        configuratedCalendarInteractions = false;
    }
    calendarView->setHidden(!isEnabled);
    // Comes before bindCalendar(), so the new calendar already has its date when the subscription
    // is made.
    if (reset)
        calendarView->selectedDateChanged.accept(Foundation::Date::now());
    else
        calendarView->collectionView()->reloadData();
    // Allows one subscription per calendar. Without this guard each call would add another, and
    // one chosen date would be sent on several times.
    if (configuratedCalendarInteractions) return;
    configuratedCalendarInteractions = true;
    bindCalendar();
}

// Forwards chosen dates to selectedCalendarDateChanged, which stays in place when
// configureCalendar() swaps the calendar, so the owner need not subscribe again. The lambda
// captures that subject and not the view, so it does not keep the dashboard alive.
void UnblockContentView::bindCalendar() {
    const auto target = selectedCalendarDateChanged;
    calendarView->selectedDateChanged.asObservable()
        .subscribe([target](const Foundation::Date& date) { target.onNext(date); })
        .disposed(disposeBag);
}

// Shows one of the two cards and fills only that one; the hidden card keeps its earlier content.
void UnblockContentView::configureBloodPressure(
    const std::optional<BloodPressureMeasurement>& measurement, bool isNewCard) {
    newBpView->setHidden(!isNewCard);
    bloodPressureView->setHidden(isNewCard);
    if (isNewCard) {
        // The add button is offered only while there is no measurement; the info view is given the
        // empty optional as well.
        newBpView->addMeasurementButton->setHidden(measurement.has_value());
        newBpView->infoView->configure(measurement);
        return;
    }
    bloodPressureView->configure(measurement);
}

// The lighter counterpart of configureBloodPressure(): it makes the same choice of card but
// updates only the date.
void UnblockContentView::refreshBloodPressureDate(
    const std::optional<BloodPressureMeasurement>& measurement, bool isNewCard) {
    newBpView->setHidden(!isNewCard);
    bloodPressureView->setHidden(isNewCard);
    if (isNewCard) {
        newBpView->infoView->showDate(measurement);
        return;
    }
    // Without a measurement the older card keeps its date, whereas the new card above is handed
    // the empty optional.
    if (measurement) bloodPressureView->infoView->itemView->showDate(*measurement);
}

// The refresh control is only made transparent while the device panel is visible; it stays
// attached to the scroll view.
void UnblockContentView::configureHealthKitDevice(bool isVisible) {
    healthKitDeviceView->setHidden(!isVisible);
    refreshControl->setAlpha(isVisible ? 0 : 1);
    // The constraints are remade, not added to, because the two cases exclude each other: a
    // visible panel is as tall as its content through the bottom edge, a hidden one has height 0.
    // Keeping both would make them conflict after a switch.
    healthKitDeviceView->contentView->remakeConstraints([isVisible](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().right().equalToSuperview().inset(16);
        if (isVisible)
            make.bottom().equalToSuperview();
        else
            make.height().equalTo(0);
    });
}

void UnblockContentView::showHealthKitMeasurementBanner(int count) {
    // One banner at a time: while one is present, sliding out included, further calls are ignored
    // and the number it shows does not change. A count of 0 or less shows nothing.
    if (count < 1 || healthKitMeasurementBannerView) return;
    const auto banner = make<HealthKitMeasurementBannerView>();
    healthKitMeasurementBannerView = banner;
    banner->configure(count);
    addSubview(banner);
    // The distance from the top is 50 on the two 14 Pro models, 35 on other devices with a notch
    // and 19 on the rest. The model names are tested first, so these two get 50 whatever
    // hasNotch() returns.
    const auto marketing = Device::marketingName(Device::model());
    const CGFloat top = (marketing == "iPhone 14 Pro" || marketing == "iPhone 14 Pro Max") ? 50
                        : Device::hasNotch()                                               ? 35
                                                                                           : 19;
    banner->makeConstraints([top](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(top);
        make.left().equalToSuperview().offset(16);
        make.right().equalToSuperview().offset(-16);
    });
    const auto height = bounds().size.height;
    banner->setAlpha(0);
    // Moves the banner up by the whole dashboard height, out of sight, without touching its
    // constraints: at height 844, a banner placed at 19 starts at -825. Going back to the identity
    // transform then slides it to its constrained place.
    banner->setTransform(CGAffineTransform::translation(0, -height));
    const std::weak_ptr<UnblockContentView> weak =
        std::static_pointer_cast<UnblockContentView>(shared_from_this());
    // The completion waits on the banner's own layer: held weakly, so a banner still sliding in
    // when the dashboard goes does not keep itself alive.
    const std::weak_ptr<HealthKitMeasurementBannerView> weakBanner = banner;
    UIView::animate(
        0.5, 0, 0.7, 0.8, UIViewAnimationOptions{},
        [banner] {
            banner->setTransform(CGAffineTransform::identity());
            banner->setAlpha(1);
        },
        [weak, weakBanner](bool) {
            // The countdown starts when the slide-in is over, so the half second of movement does
            // not shorten the time the banner can be read.
            if (const auto banner = weakBanner.lock()) banner->scheduleAutoHide();
            if (const auto self = weak.lock()) self->headerView->syncNavButton->showSync();
        });
    // A tap both opens the list of measurements and dismisses the banner, without waiting for the
    // countdown.
    banner->tappedSubject.asObservable()
        .subscribe([weak](const Void&) {
            const auto self = weak.lock();
            if (!self) return;
            self->viewAllMeasurementSubject.onNext({});
            self->hideHealthKitMeasurementBanner();
        })
        .disposed(disposeBag);
    // The end of the countdown and a left swipe arrive on the same subject, so both dismiss the
    // banner in this one place.
    banner->timerFinishedSubject.asObservable()
        .subscribe([weak](const Void&) {
            if (const auto self = weak.lock()) self->hideHealthKitMeasurementBanner();
        })
        .disposed(disposeBag);
}

// Slides the banner out and removes it afterwards. Several events can lead here for the same
// banner, such as a tap followed by a swipe; with no banner present the call does nothing.
void UnblockContentView::hideHealthKitMeasurementBanner() {
    const auto banner = healthKitMeasurementBannerView;
    if (!banner) return;
    // Stops the countdown first, so that it cannot run out during the slide-out and start a second
    // one.
    banner->timerDisposeBag.reset();
    headerView->syncNavButton->showSync();
    const auto height = bounds().size.height;
    const std::weak_ptr<UnblockContentView> weak =
        std::static_pointer_cast<UnblockContentView>(shared_from_this());
    const std::weak_ptr<HealthKitMeasurementBannerView> weakBanner = banner;
    UIView::animate(
        0.35,
        [banner, height] {
            banner->setTransform(CGAffineTransform::translation(0, -height));
            banner->setAlpha(0);
        },
        [weak, weakBanner](bool) {
            // The completion holds the banner weakly; if it is already gone, there is nothing left
            // to remove.
            const auto banner = weakBanner.lock();
            if (!banner) return;
            banner->removeFromSuperview();
            const auto self = weak.lock();
            // Two dismissals give two completions. After the first has released the member, a new
            // banner may have taken its place, and the comparison keeps the late completion from
            // clearing that one. The member is released here and not at the start, so no new
            // banner appears while the old one is still leaving.
            if (self && self->healthKitMeasurementBannerView == banner)
                self->healthKitMeasurementBannerView.reset();
        });
}

// Restarts what should be moving on screen: the readiness card's video, if it has a player, and
// the older panel's background images. The images start only when that panel is visible, has an
// item and is not animating already, since starting again would jump back to the first image.
void UnblockContentView::resumeAnimations() {
    if (const auto& player = readinessCard()->backgroundVideoLayer->player()) player->play();
    const auto& info = oldLastMeasurentView->infoView;
    if (!oldLastMeasurentView->isHidden() && info->item && !info->bgImageView->isAnimating())
        info->bgImageView->startAnimating();
}

// Sets the full order of the column. The title is at 0 and the calendar at 1, a position
// configureCalendar() relies on; the design's panels follow from 2. With three of them the
// podcasts come at 5, and the column holds 23 panels, hidden ones included.
std::vector<std::shared_ptr<UIView>>
UnblockContentView::column(const std::vector<std::shared_ptr<UIView>>& designPanels) const {
    std::vector<std::shared_ptr<UIView>> panels{screenTitleView, calendarView};
    panels.insert(panels.end(), designPanels.begin(), designPanels.end());
    panels.insert(panels.end(),
                  {podcastCollectionView, personalizedInsightsView, fakedoorView, challengeView,
                   startChallengeView, challengeProgressView, surveyView, oldLastMeasurentView,
                   heartScoreView, newBpView, healthInsightsView, trendsView, comparisonView,
                   heartRiskView, bloodPressureView, heartHealthReportView, healthKitDeviceView,
                   totalMeasurementsView});
    return panels;
}

// Merges the outputs of the design's own measurement panel with those of the shared older one.
// configure() can then switch between the two panels without any rebinding, and the owner listens
// to the same three subjects in both cases.
void UnblockContentView::bindMeasurementPanel(const Rx::Observable<Void>& take,
                                              const Rx::Observable<Void>& viewAll,
                                              const Rx::Observable<HealthVariability>& open) {
    gate(Rx::Observable<Void>::merge(
             {take, oldLastMeasurentView->takeMeasurementSubject.asObservable()}),
         takeMeasurementSubject);
    // The older panel's "view all" part is bound as a plain view through taps(), while its other
    // two outputs are already subjects and are merged directly.
    gate(Rx::Observable<Void>::merge({viewAll, taps(oldLastMeasurentView->viewAll)}),
         viewAllMeasurementSubject);
    gate(Rx::Observable<HealthVariability>::merge(
             {open, oldLastMeasurentView->openLastMeasurementSubject.asObservable()}),
         openLastMeasurementSubject);
}

} // namespace DashboardView
