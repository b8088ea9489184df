/*
 * Builds a vertically scrolling page from the blocks a subclass supplies and fades a header band
 * in and out with the scroll offset. setup() assembles the tree, lays it out and then subscribes
 * to the offset; the subscription learns the resting offset and passes later comparisons to
 * setScrollHeaderShown(), which runs the fade. The content size is set by hand on layout, and each
 * draw ends in the subclass's didDraw().
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/Activity/ActivityPageView.hpp"

#include "Foundation/Shared.hpp"
#include "Rx/Rx.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UILayoutGuide.hpp"
#include "UIKit/UIScrollView+Rx.hpp"
#include "UIKit/UIStackView.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Reusable/GradientView.hpp"

ActivityPageView::ScrollHeaderView::ScrollHeaderView(const UIColor& top, const UIColor& bottom,
                                                     CGFloat lineAlpha)
    : AppSubView(CGRect::zero()), gradientView(make<GradientView>()), top_(top), bottom_(bottom),
      lineAlpha_(lineAlpha) {}

void ActivityPageView::ScrollHeaderView::setup() {
    AppSubView::setup();
    setUserInteractionEnabled(false);
    gradientView->setColors({top_, bottom_});
    gradientView->setLocations(std::vector<float>{0, 1});
    lineView->setBackgroundColor(UIColor::whiteColor().withAlphaComponent(lineAlpha_));
    addSubview(gradientView);
    addSubview(lineView);
    gradientView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    lineView->makeConstraints([](ConstraintMaker& make) {
        make.left().bottom().right().equalToSuperview();
        make.height().equalTo(1);
    });
}

ActivityPageView::ActivityPageView(const CGRect& frame, const UIColor& headerTop,
                                   const UIColor& headerBottom, CGFloat headerLineAlpha)
    : AppView(frame),
      scrollHeaderView(make<ScrollHeaderView>(headerTop, headerBottom, headerLineAlpha)) {
    // Matches the initial false of scrollHeaderShow_; the two must agree, or the first call to
    // setScrollHeaderShown() could be dropped as no change.
    scrollHeaderView->setAlpha(0);
}

ActivityPageView::~ActivityPageView() = default;

const std::shared_ptr<UIStackView>& ActivityPageView::stackView() {
    // Built on first use because initialBlocks() is pure virtual and cannot be reached from this
    // class's constructor. Later calls return the same stack.
    if (!stackView_) {
        stackView_ = Foundation::makeShared<UIStackView>(initialBlocks());
        stackView_->setAxis(UILayoutConstraintAxis::vertical);
        stackView_->setSpacing(16);
    }
    return stackView_;
}

void ActivityPageView::setup() {
    AppView::setup();
    setBackgroundColor(UIColor::make("#ECF1F4").value_or(UIColor::whiteColor()));
    scrollView->setContentInsetAdjustmentBehavior(UIScrollViewContentInsetAdjustmentBehavior::always);
    scrollView->setContentInset({0, 0, Device::hasNotch() ? 70.0 : 20.0, 0});
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setAlwaysBounceVertical(true);
    addSubview(scrollView);
    // Added after the scroll view so that the band covers the content passing under it.
    addSubview(scrollHeaderView);
    scrollView->addSubview(stackView());
    scrollHeaderView->makeConstraints([this](ConstraintMaker& make) {
        make.left().top().right().equalToSuperview();
        make.bottom().equalTo(safeAreaLayoutGuide()->topAnchor());
    });
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The stack's bottom is not tied to the scroll view, so these constraints give no content
    // height; layoutSubviews() supplies it from the stack's frame.
    stackView()->makeConstraints([this](ConstraintMaker& make) {
        make.top().left().equalToSuperview();
        make.width().equalTo(scrollView);
    });
    // Lays out before subscribing, so offset changes made by this pass are not counted among the
    // values bindScrollHeader() skips.
    layoutIfNeeded();
    bindScrollHeader();
}

void ActivityPageView::layoutSubviews() {
    AppView::layoutSubviews();
    scrollView->setContentSize({scrollView->bounds().width(), stackView()->frame().height()});
}

void ActivityPageView::draw(const CGRect& rect) {
    AppView::draw(rect);
    didDraw();
}

void ActivityPageView::bindScrollHeader() {
    // The subscriptions live in this view's own bag, so a strong capture would keep the view alive
    // for ever. shared_from_this() also needs the view to be owned by a shared_ptr already.
    const std::weak_ptr<ActivityPageView> weak =
        std::static_pointer_cast<ActivityPageView>(shared_from_this());
    // Replaying the last value gives the second subscription what the first has already received,
    // so their skip counts refer to the same values.
    const auto offsets =
        contentOffset(scrollView).map([](const CGPoint& offset) { return offset.y; }).share(1);
    const auto resting = Foundation::makeShared<CGFloat>(0);
    offsets.skip(1).take(1)
        .subscribe([resting](const CGFloat& y) { *resting = y; })
        .disposed(disposeBag);
    offsets.skip(2)
        .subscribe([weak, resting](const CGFloat& y) {
            // With a resting offset of -90, -60 shows the header, while -90 itself and a pull to
            // -120 hide it.
            if (const auto self = weak.lock()) self->setScrollHeaderShown(*resting < y);
        })
        .disposed(disposeBag);
}

void ActivityPageView::setScrollHeaderShown(bool show) {
    // Offsets arrive continuously during a scroll; without this check each one would restart the
    // fade.
    if (scrollHeaderShow_ == show) return;
    scrollHeaderShow_ = show;
    if (scrollHeaderAnimator_) {
        // Stopping without finishing leaves the alpha at its current value, so the opposite fade
        // starts there without a jump.
        scrollHeaderAnimator_->stopAnimation(true);
        scrollHeaderAnimator_.reset();
    }
    const std::weak_ptr<ActivityPageView> weak =
        std::static_pointer_cast<ActivityPageView>(shared_from_this());
    scrollHeaderAnimator_ = Foundation::makeShared<UIViewPropertyAnimator>(
        show ? 0.2 : 0.1, UIViewAnimationCurve::easeInOut, [weak, show] {
            if (const auto self = weak.lock()) self->scrollHeaderView->setAlpha(show ? 1 : 0);
        });
    scrollHeaderAnimator_->startAnimation();
}
