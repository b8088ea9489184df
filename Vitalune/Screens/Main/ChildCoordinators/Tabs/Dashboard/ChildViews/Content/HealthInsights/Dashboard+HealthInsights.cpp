/*
 * Fills a horizontal row with five picture cards and decides which device card is visible.
 * setupViews gives four of them their picture and texts and stacks the five in display order;
 * setup fixes the row height and a single card width, from which the stack derives its own width.
 * layoutSubviews then hands the stack's size to the scroll view. configure hides or shows the two
 * device cards, and the stack leaves hidden cards out of its layout.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViews/Content/HealthInsights/Dashboard+HealthInsights.hpp"

#include "HealthKit/HKHealthStore.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "Vitalune/Screens/Shared/Dashboard+PanelText.hpp"

namespace DashboardView {

using PanelText::localized;

namespace {
constexpr CGFloat insightsRowHeight = 244;
constexpr CGFloat insightCardWidth = 311;
constexpr CGFloat insightsSideInset = 16;
} // namespace

HealthInsightsView::HealthInsightsView() : HealthInsightsView(CGRect::zero()) {}

HealthInsightsView::HealthInsightsView(const CGRect& frame)
    : AppSubView(frame), challengeView(make<InsightCardView>()),
      welcomeVideoView(make<InsightCardView>()), insightsView(make<InsightCardView>()),
      measuringDeviceView(make<InsightCardView>()), howToMeasureWatchView(make<InsightCardView>()) {}

void HealthInsightsView::setupViews() {
    titleLabel->setTextAlignment(NSTextAlignment::left);
    titleLabel->setTextColor(UIColor::named("primary_medium_black").value_or(UIColor::blackColor()));
    if (const auto font = UIFont::make("SFProDisplay-Semibold", 20)) titleLabel->setFont(*font);
    titleLabel->setText(localized("dashboard_recommended"));

    insightsScrollView->setLayoutMargins(UIEdgeInsets{});
    // Keeps the system from adding safe-area insets to the ones set by hand below.
    insightsScrollView->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::never);
    insightsScrollView->setContentInset({0, insightsSideInset, 0, insightsSideInset});
    // With a left inset of 16 the start position is -16, not 0; at 0 the first card would touch
    // the row's left edge.
    insightsScrollView->setContentOffset({-insightsSideInset, 0});
    insightsScrollView->setShowsHorizontalScrollIndicator(false);
    insightsScrollView->setShowsVerticalScrollIndicator(false);
    insightsScrollView->setAlwaysBounceHorizontal(true);

    insightsStackView->setAxis(UILayoutConstraintAxis::horizontal);
    insightsStackView->setSpacing(16);
    // Equal widths let the one width constraint in setup() size the whole row.
    insightsStackView->setDistribution(UIStackView::Distribution::fillEqually);

    // welcomeVideoView gets no show() call, because a new card already carries the welcome video's
    // picture, texts and play button.
    challengeView->show("Challenge/img_dashboard_chellenge_card", "5-Day Self-Care Challenge",
                        "Start your self-care week with Vitalune");
    measuringDeviceView->show("Dashboard/Insights/img_measuring_device",
                              localized("health_kit_measuring_with_device"),
                              localized("health_kit_how_connect"));
    howToMeasureWatchView->show("Dashboard/Insights/img_how_to_measure_watch",
                                localized("health_kit_how_measure"),
                                localized("health_kit_take_hrv_with_watch"));
    insightsView->show("Dashboard/Insights/img_insights", localized("dashboard_science_it"),
                       localized("dashboard_what_is_hrv"));

    addSubview(containerView);
    containerView->addSubview(titleLabel);
    containerView->addSubview(insightsScrollView);
    insightsScrollView->addSubview(insightsStackView);
    // This order is the order on screen; it differs from that of the members.
    for (const auto& card : {challengeView, measuringDeviceView, howToMeasureWatchView,
                             welcomeVideoView, insightsView}) {
        insightsStackView->addArrangedSubview(card);
    }
}

void HealthInsightsView::setup() {
    AppSubView::setup();
    containerView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    titleLabel->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(8);
        // Equal to insightsSideInset, so the title lines up with the first card at the start
        // position.
        make.left().equalToSuperview().offset(16);
    });
    insightsScrollView->makeConstraints([&](ConstraintMaker& make) {
        make.height().equalTo(insightsRowHeight);
        make.top().equalTo(titleLabel->bottomAnchor()).offset(12);
        make.left().bottom().right().equalToSuperview();
    });
    insightsStackView->makeConstraints([](ConstraintMaker& make) {
        // There is no right pin, so the stack grows with its visible cards: four of them give 4 *
        // 311 + 3 * 16 = 1292 points. Its height equals the scroll view's, which leaves nothing to
        // scroll vertically.
        make.top().left().equalToSuperview();
        make.height().equalTo(insightsRowHeight);
    });
    // Set on a card that this class never hides; fillEqually gives the other cards the same 311
    // points.
    welcomeVideoView->makeConstraints([](ConstraintMaker& make) { make.width().equalTo(insightCardWidth); });
}

void HealthInsightsView::layoutSubviews() {
    AppSubView::layoutSubviews();
    // The row is as wide as its shown cards; the scroll view scrolls over that width.
    insightsScrollView->setContentSize(insightsStackView->frame().size);
}

void HealthInsightsView::configure(bool anyBeatsOnceRead) {
    const bool available = HKHealthStore::isHealthDataAvailable();
    // With health data available, configure(true) gives false || true here, so the measuring card
    // hides, and false || false below, so the watch card shows. Until the first call neither card
    // is hidden.
    measuringDeviceView->setHidden(!available || anyBeatsOnceRead);
    howToMeasureWatchView->setHidden(!available || !anyBeatsOnceRead);
}

} // namespace DashboardView
