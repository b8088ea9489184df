/*
 * Builds and lays out the stress test's result screen, then fills it from one configuration.
 * setupViews creates and styles the subviews, setup adds and constrains them and ends in bind, and
 * configure writes into the panels, so the three must run in that order. The scroll offset is the
 * state that links the parts: its inset is derived from the header's height, and bind compares the
 * offset with that same height to pick the header's style.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/StressTest+ResultView.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Reusable/GradientView.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Content/StressTest+ResultView+Graph+Gauge.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Content/StressTest+ResultView+Graph.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Content/StressTest+ResultView+HeartRateDrop.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Info/StressTest+ResultView+Info.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/StressTest+ResultView+Value.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestResultConfiguration.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIScrollView+Rx.hpp"
#include "UIKit/UIStackView.hpp"

#include <algorithm>

// Creates the subviews the header declares as empty pointers; contentBgView already exists as a
// const member and is only styled here. setup dereferences these pointers, so a view added to the
// screen has to be made here first.
void StressTestResultView::setupViews() {
    setBackgroundColor(UIColor::clearColor());
    backgroundImageView = make<GradientView>();
    backgroundImageView->setColors({UIColor::whiteColor(), StressTestStyle::color("#e4eff2")});
    backgroundImageView->updateGradient();
    headerView = make<StressTestResultHeaderView>();
    scrollView = Foundation::makeShared<OneTouchScrollView>();
    scrollView->setLayoutMargins(UIEdgeInsets::zero());
    // With automatic adjustment on, the system would add safe-area space to the inset below, and
    // the resting offset, which is read from contentInset alone, would no longer match the place
    // where the content settles.
    scrollView->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::never);
    // The scroll view starts at the top of the screen, behind the header, so the inset has to
    // clear the header's height plus the gap. With a header of 100 points the top inset is 120 and
    // the content rests at offset -120.
    scrollView->setContentInset({StressTestResultHeaderView::height() + contentTopGap, 0, 15, 0});
    // The content starts at rest below the header, where the inset puts its top.
    scrollView->setContentOffset({0, -scrollView->contentInset().top});
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setAlwaysBounceVertical(true);
    graphView = make<StressTestResultGraphView>();
    heartRateDropView = make<StressTestResultHeartRateDropView>();
    valueView = make<StressTestResultValueView>();
    stackView = Foundation::makeShared<UIStackView>(
        std::vector<std::shared_ptr<UIView>>{graphView, heartRateDropView, valueView});
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setDistribution(UIStackView::Distribution::equalSpacing);
    contentBgView->setBackgroundColor(UIColor::whiteColor());
    contentBgView->layer()->setCornerRadius(20);
    contentBgView->setClipsToBounds(true);
    saveRetakeView = make<StressTestResultSaveRetakeView>();
    infoView = make<StressTestResultInfoView>();
}

// The order of the addSubview calls is the stacking order: the header and the save bar come after
// the scroll view so that the card passes beneath them, and the info overlay comes last so that it
// covers the rest.
void StressTestResultView::setup() {
    AppView::setup();
    addSubview(backgroundImageView);
    addSubview(scrollView);
    addSubview(headerView);
    addSubview(saveRetakeView);
    addSubview(infoView);
    scrollView->addSubview(stackView);
    // Added as a plain subview, not an arranged one, so the stack gives it no slot among the
    // panels and it can be pinned to the stack's edges as their white background. Sending it to
    // the back keeps it from covering the panels.
    stackView->addSubview(contentBgView);
    stackView->sendSubviewToBack(contentBgView);

    backgroundImageView->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    headerView->makeConstraints(
        [](ConstraintMaker& make) { make.left().top().right().equalToSuperview(); });
    // The bottom edge reaches 13 points below the top of the save bar, so the content runs on
    // under the bar instead of ending at its edge.
    scrollView->makeConstraints([this](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
        make.bottom().equalTo(saveRetakeView->topAnchor()).offset(13);
    });
    saveRetakeView->makeConstraints(
        [](ConstraintMaker& make) { make.left().bottom().right().equalToSuperview(); });
    // Nothing ties the stack's bottom to the scroll view, so these constraints do not define the
    // scrollable height; layoutSubviews sets the content size by hand. In a scroll view 390 points
    // wide the card is 351 wide and centred.
    stackView->makeConstraints([this](ConstraintMaker& make) {
        make.top().centerX().equalToSuperview();
        make.width().equalTo(scrollView).multipliedBy(0.9);
    });
    contentBgView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    infoView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    bind();
}

// Takes the stack's height again on each layout pass, so the scroll range follows panels that grow
// once configure has filled them. A content width equal to the scroll view's own leaves nothing to
// scroll sideways.
void StressTestResultView::layoutSubviews() {
    AppView::layoutSubviews();
    // The card's height, across the scroll view's width.
    scrollView->setContentSize({scrollView->bounds().width(), stackView->frame().height()});
}

// Connects scrolling to the header's style and the info button to the overlay. The subscriptions
// are kept in the view's own disposeBag, so the handlers hold the view weakly; a strong capture
// would form a cycle and the view would never be freed.
void StressTestResultView::bind() {
    const auto weak = std::weak_ptr<StressTestResultView>(
        std::static_pointer_cast<StressTestResultView>(shared_from_this()));
    contentOffset(scrollView)
        .subscribe([weak](const CGPoint& offset) {
            const auto self = weak.lock();
            if (!self) return;
            using Style = StressTestResultHeaderView::Style;
            // The card's top touches the header's lower edge at an offset of minus the header's
            // height. With a header of 100 points and rest at -120, the first 20 points of
            // scrolling keep the default style, -100 still counts as default, and anything above
            // it switches to the scroll style.
            self->headerView->setStyle(offset.y <= -StressTestResultHeaderView::height()
                                           ? Style::default_
                                           : Style::scroll);
        })
        .disposed(disposeBag);
    tap(headerView->infoButton)
        .subscribe([weak](const std::monostate&) {
            if (const auto self = weak.lock()) self->infoView->show();
        })
        .disposed(disposeBag);
}

// Writes into panels that setupViews has made. The texts and the gauge target are overwritten by a
// further call, whereas the tiles would be added a second time.
void StressTestResultView::configure(const StressTestResultConfiguration& configuration) {
    graphView->titleLabel->setText(configuration.gradeShortText);
    // The gauge takes a fraction of 185 bpm, capped so that it never exceeds 1: 148 bpm gives 0.8,
    // and both 185 and 200 give 1. There is no lower clamp, so a rate of 0 gives 0.
    graphView->gaugeView->targetValue =
        static_cast<double>(std::min<std::int64_t>(configuration.activeHeartRate, 185)) / 185.0;
    heartRateDropView->configure(configuration);
    // Both entries deduce to the same pair type, because std::pair decays the two literals of
    // different length to const char*; that is what lets them share one braced list. The tiles are
    // appended in the order written here.
    for (const auto& [title, value] : {std::pair{"Ideal Drop", configuration.idealDropString},
                                       std::pair{"Active HR", configuration.activeHearRateString}})
        valueView->stackView->addArrangedSubview(make<StressTestResultValueItemView>(title, value));
}
