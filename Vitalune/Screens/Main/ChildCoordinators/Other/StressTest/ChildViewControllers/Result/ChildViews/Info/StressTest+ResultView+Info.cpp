/*
 * Runs an overlay whose visibility is tied to the scroll position of two stacked pages, an empty
 * one and one with the card. setupViews() builds the parts, setup() lays them out and ends with
 * bind(), which connects scrolling and the close button to the backdrop and the hidden state.
 * show() scrolls to the card's page, and both ways of closing return to offset zero. Hidden state
 * and touch handling are switched separately, so that touches can be off while an animation is
 * still visible.
 */
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/ChildViewControllers/Result/ChildViews/Info/StressTest+ResultView+Info.hpp"

#include "Foundation/Shared.hpp"
#include "Vitalune/Core/Async.hpp"
#include "Vitalune/Core/Device/Device.hpp"
#include "Vitalune/Extensions/UIKit/UIVisualEffectView+LightBlur.hpp"
#include "Vitalune/Reusable/OneTouchScrollView.hpp"
#include "Vitalune/Screens/Main/ChildCoordinators/Other/StressTest/StressTestStyle.hpp"

#include "QuartzCore/CALayer.hpp"
#include "UIKit/ConstraintMaker.hpp"
#include "UIKit/UIControl+Rx.hpp"
#include "UIKit/UIImage.hpp"
#include "UIKit/UIImageView.hpp"
#include "UIKit/UILabel.hpp"
#include "UIKit/UIScrollView+Rx.hpp"
#include "UIKit/UIStackView.hpp"
#include "UIKit/UIVisualEffectView.hpp"

#include <algorithm>
#include <vector>

namespace {

// Holds plain pointers to string literals, which live as long as the program, so nothing here
// needs freeing.
struct ResultInfoItem {
    const char* image;
    const char* title;
    const char* text;
};

// The items appear in the card in this order; a new entry needs no other change, since
// setupViews() loops over the whole array.
const ResultInfoItem resultInfoItems[] = {
    {"Stress/Result/ico_about", "About Stress Test",
     "A stress test measures the heart's ability to respond to external stress. We take two "
     "measurements: one during an active state, and another after a brief cooldown."},
    {"Stress/Result/ico_drop", "What is Ideal Drop?",
     "The ideal drop is the recommended value for your heart rate decreasing from active after a "
     "brief cooldown. The figure is based on medical research and your age bracket."},
    {"Stress/Result/ico_matters", "Why is matters?",
     "Your heart is a muscle. It's a sign of strong heart health for your heart to quickly return "
     "to a resting value after stress."},
};

// How long close waits for the card to page away before the overlay hides (seconds).
constexpr double closeDelay = 0.5;

} // namespace

// The item has no fixed height: the title is pinned to its top and the text to its bottom, so the
// wrapped text decides how tall it is in the stack. All four parts are added before the
// constraints are made, because these link the parts to each other and to the item.
std::shared_ptr<UIView> StressTestResultInfoView::makeItemView(std::shared_ptr<UIImage> image,
                                                               const std::string& title,
                                                               const std::string& text) {
    const auto item = Foundation::makeShared<UIView>();
    const auto imageView = Foundation::makeShared<UIImageView>(std::move(image));
    imageView->setContentMode(UIViewContentMode::scaleAspectFit);
    const auto titleLabel = Foundation::makeShared<UILabel>();
    titleLabel->setText(title);
    titleLabel->setFont(StressTestStyle::font("Poppins-SemiBold", 18));
    titleLabel->setTextColor(StressTestStyle::color("primary_medium_black"));
    const auto separator = Foundation::makeShared<UIView>();
    separator->setBackgroundColor(StressTestStyle::color("primary_gray").withAlphaComponent(0.2));
    const auto textLabel = Foundation::makeShared<UILabel>();
    textLabel->setText(text);
    textLabel->setFont(StressTestStyle::font("Poppins-Regular", 14));
    textLabel->setTextColor(StressTestStyle::color("primary_gray").withAlphaComponent(0.8));
    textLabel->setNumberOfLines(0);
    for (const auto& part :
         std::vector<std::shared_ptr<UIView>>{imageView, titleLabel, separator, textLabel})
        item->addSubview(part);
    imageView->makeConstraints([titleLabel](ConstraintMaker& make) {
        make.left().equalToSuperview();
        make.size().equalTo(CGSize{24, 24});
        make.centerY().equalTo(titleLabel->centerYAnchor());
    });
    // The title may end before the item's right edge but not pass it.
    titleLabel->makeConstraints([imageView](ConstraintMaker& make) {
        make.top().equalToSuperview();
        make.left().equalTo(imageView->rightAnchor()).offset(16);
        make.right().lessThanOrEqualToSuperview();
    });
    // Pinning both the left edge and the centre to the item also fixes the right edge, so the line
    // spans the full width.
    separator->makeConstraints([titleLabel](ConstraintMaker& make) {
        make.top().equalTo(titleLabel->bottomAnchor()).offset(17);
        make.centerX().left().equalToSuperview();
        make.height().equalTo(1);
    });
    textLabel->makeConstraints([separator](ConstraintMaker& make) {
        make.top().equalTo(separator->bottomAnchor()).offset(18);
        make.left().right().bottom().equalToSuperview();
    });
    return item;
}

// The view starts hidden and without touches, the same state that closing returns to. The blur,
// scroll view and stacks are created here, so this must run before setup() uses them.
void StressTestResultInfoView::setupViews() {
    setHidden(true);
    setUserInteractionEnabled(false);
    visualEffectView = makeTintedBlurView(UIColor::blackColor());
    scrollView = Foundation::makeShared<OneTouchScrollView>();
    scrollView->setLayoutMargins(UIEdgeInsets::zero());
    // With no automatic or own insets, offset 0 is exactly the empty page and one view height is
    // exactly the card's page. The test for y == 0 in bind() and the target in show() both rely on
    // this.
    scrollView->setContentInsetAdjustmentBehavior(
        UIScrollViewContentInsetAdjustmentBehavior::never);
    scrollView->setContentInset(UIEdgeInsets::zero());
    scrollView->setShowsVerticalScrollIndicator(false);
    scrollView->setShowsHorizontalScrollIndicator(false);
    scrollView->setBounces(true);
    scrollView->setPagingEnabled(true);
    stackView = Foundation::makeShared<UIStackView>(
        std::vector<std::shared_ptr<UIView>>{topView, contentView});
    stackView->setAxis(UILayoutConstraintAxis::vertical);
    containerView->setBackgroundColor(UIColor::whiteColor());
    containerView->layer()->setCornerRadius(20);
    containerView->setClipsToBounds(true);
    // Template rendering makes the icon take the tint colour set below; if the image is not found,
    // the button simply has none.
    if (const auto image = UIImage::named("Stress/ico_close"))
        closeButton->setImage(image->withRenderingMode(UIImage::RenderingMode::alwaysTemplate));
    closeButton->setTintColor(StressTestStyle::color("primary_medium_black"));
    closeButton->setAccessibilityIdentifier("stressTest.result.info.close");
    containerStackView = Foundation::makeShared<UIStackView>();
    containerStackView->setAxis(UILayoutConstraintAxis::vertical);
    containerStackView->setSpacing(35);
    for (const auto& item : resultInfoItems)
        containerStackView->addArrangedSubview(
            makeItemView(UIImage::named(item.image), item.title, item.text));
}

void StressTestResultInfoView::setup() {
    AppSubView::setup();
    addSubview(visualEffectView);
    addSubview(scrollView);
    scrollView->addSubview(stackView);
    contentView->addSubview(containerView);
    containerView->addSubview(closeButton);
    containerView->addSubview(containerStackView);
    visualEffectView->makeConstraints(
        [](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    scrollView->makeConstraints([](ConstraintMaker& make) { make.edges().equalToSuperview(); });
    // The stack is as wide as the scroll view, so there is no sideways scrolling. Its height comes
    // from the two pages, each as high as the scroll view: for a height of 800 it is 1600.
    stackView->makeConstraints([this](ConstraintMaker& make) {
        make.left().top().equalToSuperview();
        make.width().equalTo(scrollView);
    });
    for (const auto& page : {topView, contentView})
        page->makeConstraints([this](ConstraintMaker& make) { make.height().equalTo(scrollView); });
    // The card is twice as high as its page and runs past its end. At a height of 800 it starts at
    // 66 and ends at 1666 within the page, so its lower rounded corners stay out of sight and
    // pulling up past the end still shows white.
    containerView->makeConstraints([this](ConstraintMaker& make) {
        make.left().right().equalToSuperview();
        make.top().equalToSuperview().offset(66);
        make.height().equalTo(contentView).multipliedBy(2);
    });
    closeButton->makeConstraints([](ConstraintMaker& make) {
        make.top().equalToSuperview().offset(14);
        make.right().equalToSuperview().offset(-6);
        make.size().equalTo(CGSize{44, 44});
    });
    const CGFloat gap = Device::isSmallScreen() ? 0 : 20;
    containerStackView->makeConstraints([this, gap](ConstraintMaker& make) {
        make.left().equalToSuperview().offset(20);
        make.right().equalToSuperview().offset(-20);
        make.top().equalTo(closeButton->bottomAnchor()).offset(gap);
    });
    // Comes last, since the subscriptions use the views created and arranged before.
    bind();
}

// The stack is pinned only at its left and top, so the constraints give the scroll view no content
// size. It is copied from the stack's frame on each layout pass; without it there would be no
// second page to scroll to.
void StressTestResultInfoView::layoutSubviews() {
    AppSubView::layoutSubviews();
    scrollView->setContentSize(stackView->frame().size);
}

// The handlers hold the view weakly, so a subscription does not keep it alive. shared_from_this()
// requires that the view is already owned by a shared pointer.
void StressTestResultInfoView::bind() {
    const auto weak = std::weak_ptr<StressTestResultInfoView>(
        std::static_pointer_cast<StressTestResultInfoView>(shared_from_this()));
    contentOffset(scrollView)
        .subscribe([weak](const CGPoint& offset) {
            const auto self = weak.lock();
            if (!self) return;
            const CGFloat h = self->frame().height();
            // Before the first layout the height can be 0, which must not reach the division
            // below.
            if (h <= 0) return;
            // The backdrop's opacity is the scrolled share of one page, at most 1: with a height
            // of 800, an offset of 200 gives 200 × 100 / 800 / 100 = 0.25.
            self->visualEffectView->setAlpha(std::min<CGFloat>(1, offset.y * 100 / h / 100));
        })
        .disposed(disposeBag);
    // Handles a swipe by the user. A swipe that settles back on the card's page has a y other than
    // 0 and leaves the overlay open.
    didEndDecelerating(scrollView)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self || self->scrollView->contentOffset().y != 0) return;
            self->setUserInteractionEnabled(false);
            self->setHidden(true);
        })
        .disposed(disposeBag);
    // An animated setContentOffset() does not end in a deceleration event, so the handler above
    // would not hide the view. The delayed call does it instead, while touches are switched off at
    // once so that the closing card cannot be used.
    tap(closeButton)
        .subscribe([weak](const std::monostate&) {
            const auto self = weak.lock();
            if (!self) return;
            self->scrollView->setContentOffset({0, 0}, true);
            self->setUserInteractionEnabled(false);
            Async::main(closeDelay, [weak] {
                if (const auto self = weak.lock()) self->setHidden(true);
            });
        })
        .disposed(disposeBag);
}

// Needs a view that has been laid out, because the scroll target is its own height. It is unhidden
// first so that the animations can be seen, with the backdrop starting clear. Touches come on in
// the completion block, whether or not the fade ran to its end, so the card cannot be dragged or
// closed while it is appearing.
void StressTestResultInfoView::show() {
    setHidden(false);
    visualEffectView->setAlpha(0);
    scrollView->setContentOffset({0, frame().height()}, true);
    const auto weak = std::weak_ptr<StressTestResultInfoView>(
        std::static_pointer_cast<StressTestResultInfoView>(shared_from_this()));
    UIView::animate(
        0.5,
        [weak] {
            if (const auto self = weak.lock()) self->visualEffectView->setAlpha(1);
        },
        [weak](bool) {
            if (const auto self = weak.lock()) self->setUserInteractionEnabled(true);
        });
}
