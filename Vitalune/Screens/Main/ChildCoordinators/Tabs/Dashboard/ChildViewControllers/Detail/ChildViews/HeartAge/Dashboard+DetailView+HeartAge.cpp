/*
 * Assembles the heart-score page and passes data down to its cards and taps up from them. The
 * constructor makes the cards and sets up scrolling, setupViews puts them in one stack, and setup
 * adds the constraints and then the bindings. Each layout pass copies the stack's size to the
 * scroll view, which makes the column scrollable. The panning flag is shared between the scroll
 * tracking and the link handler.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge.hpp"

#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/Dashboard+DetailView+ScrollGuards.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge+Comparison.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge+Disclamer.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge+Info.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Tabs/Dashboard/ChildViewControllers/Detail/ChildViews/HeartAge/Dashboard+DetailView+HeartAge+Trend.hpp"

namespace DashboardView::DetailView {

HeartScoreView::HeartScoreView() : HeartScoreView(CGRect::zero()) {}

HeartScoreView::HeartScoreView(const CGRect& frame)
    : AppSubView(frame), infoView(make<InfoView>()), trendView(make<TrendView>()),
      comparisonView(make<ComparisonView>()), disclamerView(make<DisclamerView>()) {
    scrollView->setLayoutMargins({0, 0, 0, 0});
    // With `always`, the scroll view adds the safe area to the inset set below.
    scrollView->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::always);
    scrollView->setContentInset({16, 0, Device::hasNotch() ? 105.0 : 100.0, 0});
    // At rest the column starts below the top inset.
    scrollView->setContentOffset({0, -16});
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setAlwaysBounceVertical(true);
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    stackView->setSpacing(16);
}

void HeartScoreView::setupViews() {
    setBackgroundColor(UIColor::make("#ECF1F4"));
    addSubview(scrollView);
    scrollView->addSubview(stackView);
    for (const auto& card :
         std::vector<std::shared_ptr<UIView>>{infoView, trendView, comparisonView, disclamerView})
        stackView->addArrangedSubview(card);
}

void HeartScoreView::setup() {
    AppSubView::setup();
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The stack is pinned at the top and the content size follows it (layoutSubviews).
    stackView->makeConstraints([&](ConstraintMaker& make) {
        // The width comes from the scroll view's own frame, so the cards fill the page and do not
        // widen the scrolled content.
        make.top().left().right().equalToSuperview();
        make.width().equalTo(scrollView);
    });
    setupBindings();
}

void HeartScoreView::layoutSubviews() {
    AppSubView::layoutSubviews();
    // The size leaves out the insets, which the scroll view adds itself: a stack 1200 points tall
    // with insets of 16 and 100 scrolls over 1316.
    scrollView->setContentSize(stackView->frame().size);
}

void HeartScoreView::setupBindings() {
    // The subscriptions go into this view's own disposeBag, so their closures hold it weakly; a
    // strong pointer would keep the page alive through its own bag.
    const auto weak = std::weak_ptr(std::static_pointer_cast<HeartScoreView>(shared_from_this()));
    guardTouchesWhileScrolling(scrollView, stackView, 3, disposeBag);
    trackPanning(scrollView, panning_, disposeBag);
    // Copies the pointer and not the bool, so the link handler reads the flag as it is at the time
    // of the tap. A link tap during a pan is dropped, not sent later.
    const auto flag = panning_;

    disclamerView->openLinkSubject.asObservable()
        .subscribe([weak, flag](std::monostate) {
            const auto self = weak.lock();
            if (self && !*flag) self->openLinkSubject.onNext({});
        })
        .disposed(disposeBag);
    // Share taps are forwarded without a look at the panning flag, unlike link taps.
    tap(infoView->shareButton)
        .subscribe([weak](std::monostate) {
            if (const auto self = weak.lock()) self->shareButtonTapSubject.onNext({});
        })
        .disposed(disposeBag);
}

void HeartScoreView::configure(const VitaluneUser& user, const std::vector<HeartAgePoint>& points) {
    std::vector<InfoView::Score> recent;
    // Stepping back two from the end is valid only with at least two points. Five points give the
    // fourth and fifth; two, one or none are taken whole from begin().
    const auto first = points.size() > 2 ? points.end() - 2 : points.begin();
    for (auto it = first; it != points.end(); ++it)
        recent.emplace_back(it->date, it->heartScore);
    infoView->configure(recent);
    trendView->configure(points);
    // back() needs a non-empty list, so no points become nullopt here.
    comparisonView->configure(user, recent.empty() ? std::nullopt
                                                   : std::optional<int>(recent.back().second));
}

} // namespace DashboardView::DetailView
